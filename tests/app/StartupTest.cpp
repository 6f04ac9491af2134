/*
 * Tests what the program sets up at start. It covers the TALL settings and an empty Codeplug, and
 * the TfMaindb data module that creates the global singletons and sets them back to null. It also
 * covers the first model made current under the fixture, command-line parsing, and the built
 * program run as a separate process. TfMaindb instances nest: the newest is current and its
 * globals are the ones seen until it is destroyed. The process tests start the program at
 * ZQ_PROGRAM_PATH and expect the version text to hold ZQ_TEST_VERSION.
 */
#include "core/app/Globals.h"
#include "core/app/ProgramArguments.h"
#include "core/app/TfMaindb.h"
#include "core/base/TALL.h"
#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/Codeplug.h"
#include "core/values/TEnMsg.h"
#include "core/values/TFun.h"
#include "core/values/TMacList.h"
#include "core/values/TTestFre.h"
#include "support/CoreFixture.h"
#include "support/DocumentEdits.h"

#include <QLocale>
#include <QProcess>
#include <QTemporaryFile>

#include <gtest/gtest.h>

namespace {

TEST(TALL, StartsZeroEmptyAndFalse)
{
    const TALL all;
    EXPECT_TRUE(all.LanguageName.isEmpty());
    EXPECT_EQ(all.LanguageIndex, 0);
    EXPECT_TRUE(all.PortName.isEmpty());
    EXPECT_EQ(all.PictureIndex, 0);
    EXPECT_FALSE(all.Relabeling);
    // The model and band start the same way, in the codeplug document.
    const Codeplug document;
    EXPECT_EQ(document.modelBand().ChannelCount, 0);
    EXPECT_EQ(document.modelBand().ModelFreqLimitA, 0.0);
    EXPECT_EQ(document.modelBand().BandLow, 0.0);
    EXPECT_EQ(document.modelBand().CurrentModel, nullptr);
    EXPECT_EQ(document.channelCount(), 0);
    EXPECT_FALSE(document.modified());
}

TEST(DataModule, CreatesEverySingletonAndForgetsThemWhenDestroyed)
{
    // A French default locale would use a comma; the check below expects a point once the data
    // module exists.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    {
        // The path given here comes back as ALL->AppDir with a trailing slash, as checked below.
        TfMaindb db(QStringLiteral("/tmp/zq410-startup"));
        ASSERT_NE(MacList, nullptr);
        ASSERT_NE(ALL, nullptr);
        ASSERT_NE(TestFre, nullptr);
        ASSERT_NE(EnMsg, nullptr);
        ASSERT_NE(Fun, nullptr);
        ASSERT_NE(FrqList, nullptr);
        ASSERT_NE(Language, nullptr);
        ASSERT_NE(Channels, nullptr);
        ASSERT_NE(Document, nullptr);
        EXPECT_FALSE(Document->modified()) << "a new codeplug has no unsaved changes";
        // The table is cut to two empty channels, then channel 2 is set to 46005000, which the
        // channel rows show as 460.05000.
        Document->clearChannels(2);
        Document->setChannel(2, Channel{46005000});
        EXPECT_EQ(Channels->rowCount(), 2) << "the channel rows follow the document";
        EXPECT_EQ(Channels->shownText(2, ColRx), QStringLiteral("460.05000"));
        EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral("."));
        EXPECT_EQ(ALL->AppDir, QStringLiteral("/tmp/zq410-startup/"));
        EXPECT_EQ(ALL->ProductTitle, QStringLiteral("ZQ-410"));
        EXPECT_EQ(MacList->count(), 2);
        EXPECT_EQ(*Fun, TFun());
        EXPECT_TRUE(EnMsg->Line1.isEmpty());
        EXPECT_EQ(TestFre->RxFreq[1], QStringLiteral("460.05000"));
        EXPECT_FALSE(ALL->Relabeling);
        // The model is made current by the main window, not by the data module.
        EXPECT_EQ(Document->modelBand().CurrentModel, nullptr);
    }
    // Once the only module is destroyed, the globals are null again.
    EXPECT_EQ(ALL, nullptr);
    EXPECT_EQ(Channels, nullptr);
    EXPECT_EQ(Document, nullptr);
}

TEST(DataModule, EachInstanceStartsFromFreshState)
{
    {
        TfMaindb db(QStringLiteral("/tmp"));
        SetFun(&TFun::SquelchLevel, 9);
        SetMessage(&TEnMsg::Line1, QStringLiteral("changed"));
        Document->setModified(true);
    }
    TfMaindb db(QStringLiteral("/tmp"));
    EXPECT_EQ(Fun->SquelchLevel, 5);
    EXPECT_TRUE(EnMsg->Line1.isEmpty());
    EXPECT_FALSE(Document->modified());
}

// A context made while another exists is the current one until it goes; then the first one is
// current again, with its own state untouched.
TEST(DataModule, AContextMadeInsideAnotherGivesItBackWhenGone)
{
    TfMaindb outer(QStringLiteral("/tmp"));
    SetFun(&TFun::SquelchLevel, 9);
    // The outer pointer is kept to show that the inner module swaps in its own Codeplug and that
    // the outer one comes back afterwards.
    const Codeplug *outerDocument = Document;
    {
        TfMaindb inner(QStringLiteral("/tmp"));
        EXPECT_EQ(TfMaindb::current(), &inner);
        EXPECT_NE(static_cast<const Codeplug *>(Document), outerDocument);
        EXPECT_EQ(Fun->SquelchLevel, 5);
        // This 3 goes with the inner module; the outer one still reads 9 after it is gone.
        SetFun(&TFun::SquelchLevel, 3);
    }
    EXPECT_EQ(TfMaindb::current(), &outer);
    EXPECT_EQ(static_cast<const Codeplug *>(Document), outerDocument);
    EXPECT_EQ(Fun->SquelchLevel, 9);
}

class StartupState : public CoreFixture
{
};

// Here CurrentModel is MacList's first model, while the bare data module above left it null. The
// band, the frequency limits and the channel count come with that model.
TEST_F(StartupState, FirstModelWithItsDefaultBand)
{
    EXPECT_EQ(Document->modelBand().ModelName, QStringLiteral("ZQ-410(UHF)"));
    EXPECT_EQ(Document->modelBand().ModelCode, QStringLiteral("5917"));
    EXPECT_EQ(Document->modelBand().BandText, QStringLiteral("450 - 470MHz"));
    EXPECT_EQ(Document->modelBand().BandLow, 450.0);
    EXPECT_EQ(Document->modelBand().BandHigh, 470.0);
    EXPECT_EQ(Document->modelBand().ModelFreqLimitB, 300.0);
    EXPECT_EQ(Document->modelBand().ModelFreqLimitA, 650.0);
    EXPECT_EQ(Document->modelBand().ChannelCount, 16);
    EXPECT_FALSE(Document->modified());
    EXPECT_EQ(Document->modelBand().CurrentModel, MacList->ModelAt(0));
}

} // namespace

namespace {

using Action = ProgramArguments::Action;

TEST(ProgramCommandLine, IsReadWholeAndRefusedWithTheReason)
{
    QTemporaryFile device;
    ASSERT_TRUE(device.open());
    const QString present = device.fileName();
    // Each case gives the action expected and a piece of the message. A port must name a path that
    // exists, so the device used is the temporary file just made. In "help wins", help is shown
    // even though a file and an unknown option are also given.
    const struct
    {
        const char *what;
        QStringList arguments;
        Action action;
        QString file;
        QString simulatedPort;
        bool quitWhenShown;
        QString textHas;
    } cases[] = {
        {"nothing", {}, Action::Run, {}, {}, false, {}},
        {"a file", {"codeplug.dat"}, Action::Run, "codeplug.dat", {}, false, {}},
        {"a file named like an option after --", {"--", "-odd.dat"}, Action::Run, "-odd.dat", {}, false, {}},
        {"device as the next argument", {"--simulated-port", present, "a.dat"}, Action::Run, "a.dat", present, false, {}},
        {"device after =", {"--simulated-port=" + present}, Action::Run, {}, present, false, {}},
        {"start-up timing", {"--quit-when-shown"}, Action::Run, {}, {}, true, {}},
        {"help wins", {"a.dat", "--help", "--bogus"}, Action::ShowHelp, {}, {}, false, "Usage: zq410"},
        {"short help", {"-h"}, Action::ShowHelp, {}, {}, false, "--simulated-port DEVICE"},
        {"version", {"--version"}, Action::ShowVersion, {}, {}, false, "zq410 " ZQ_TEST_VERSION},
        {"device that does not exist", {"--simulated-port", "/dev/pts/no-such"}, Action::Fail, {}, {}, false,
         "\"/dev/pts/no-such\" does not exist"},
        {"device missing", {"--simulated-port"}, Action::Fail, {}, {}, false, "needs the simulated radio's device"},
        {"device empty after =", {"--simulated-port="}, Action::Fail, {}, {}, false, "needs the simulated radio's device"},
        {"unknown option", {"--colour"}, Action::Fail, {}, {}, false, "unknown option \"--colour\""},
        {"two files", {"a.dat", "b.dat"}, Action::Fail, {}, {}, false, "\"b.dat\" is a second one"},
    };
    for (const auto &c : cases) {
        const ProgramArguments got = ParseProgramArguments(c.arguments);
        EXPECT_EQ(got.action, c.action) << c.what;
        EXPECT_TRUE(got.text.contains(c.textHas)) << c.what << ": " << got.text.toStdString();
        // For help, version and refusal, only the action and the text are checked.
        if (c.action != Action::Run)
            continue;
        EXPECT_EQ(got.file, c.file) << c.what;
        EXPECT_EQ(got.simulatedPort, c.simulatedPort) << c.what;
        EXPECT_EQ(got.quitWhenShown, c.quitWhenShown) << c.what;
    }
}

// The real program, with no display at all: help and version still work, and a wrong command
// line ends with exit code 2 before any window system is needed.
TEST(ProgramCommandLine, HelpVersionAndRefusalNeedNoDisplay)
{
    // All three variables are removed, so nothing tells Qt which display to use. Help, version and
    // the refusal must still give their exit codes and texts.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    const struct
    {
        QStringList arguments;
        int exitCode;
        QString stdoutHas;
        QString stderrHas;
    } cases[] = {
        {{"--help"}, 0, "Exit codes:", {}},
        {{"--version"}, 0, "zq410 " ZQ_TEST_VERSION, {}},
        {{"--simulated-port", "/dev/pts/no-such"}, 2, {}, "does not exist"},
    };
    for (const auto &c : cases) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(ZQ_PROGRAM_PATH), c.arguments);
        // The wait gives up after 30 seconds. Standard error is added to the exit-code failure
        // message so that a refusal's reason shows.
        ASSERT_TRUE(program.waitForFinished(30000)) << c.arguments.join(' ').toStdString();
        const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), c.exitCode) << c.arguments.join(' ').toStdString() << err.toStdString();
        EXPECT_TRUE(out.contains(c.stdoutHas)) << out.toStdString();
        EXPECT_TRUE(err.contains(c.stderrHas)) << err.toStdString();
    }
}

// The program itself, offscreen: it shows its main window with everything its start does on other
// threads (the port list, the font database) and, asked to, quits at once and says when it was shown.
TEST(ProgramStart, ShowsTheMainWindowAndQuitsWhenAsked)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the window show without a display. With --quit-when-shown the
    // program is expected to print a line starting with shown-at-ns and exit with 0.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ZQ_PROGRAM_PATH), {QStringLiteral("--quit-when-shown")});
    ASSERT_TRUE(program.waitForFinished(60000));
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    EXPECT_TRUE(out.startsWith(QStringLiteral("shown-at-ns "))) << out.toStdString();
}

} // namespace
