// The row window and Compare with Radio, driven as a dealer drives them, against a row of
// simulated radios on a pseudo-terminal behind the machine's serial port.

#include "RadioCodeplug.h"
#include "RadioTestSupport.h"

#include "core/app/Globals.h"
#include "core/base/ShowMessage.h"
#include "core/base/TALL.h"
#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/Codeplug.h"
#include "core/codeplug/CodeplugComparison.h"
#include "core/i18n/LanguageTexts.h"
#include "core/i18n/TLanguage.h"
#include "core/interchange/DataFile.h"
#include "core/radio/PortNames.h"
#include "core/values/TFun.h"
#include "gui/app/ProgramMenu.h"
#include "gui/app/TfMainFrm.h"
#include "gui/codeplug/TfCompare.h"
#include "gui/radio/RadioCommands.h"
#include "gui/radio/TfReadRadio.h"
#include "gui/radio/TfWriteSeveral.h"
#include "gui/widgets/TitledTable.h"
#include "support/CoreFixture.h"
#include "support/DocumentEdits.h"
#include "support/DocumentFiles.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// The log's radio lines, without the title line.
QList<QStringList> logRadios(const QString &path)
{
    QList<QStringList> lines = RowLogLines(path);
    if (!lines.isEmpty())
        lines.removeFirst();
    return lines;
}

enum LogColumn { Time, Radio, Label, Port, Model, File, Sha, Unsaved, Result, Verify, Differences, Message };

class WriteSeveral : public CoreFixture
{
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZQ_SOURCE_DATA_DIR "/English.Ini"), ALL->AppDir + QStringLiteral("English.Ini")));
        ALL->LanguageName = QStringLiteral("English");
        ALL->LanguageIndex = 0;
        LoadLanguageTexts(ALL->LanguageName);
        ALL->VerifyAfterWrite = true;
        TestCodeplug::Programmed().load();
        logPath = pathOf(QStringLiteral("bench log.csv"));
    }
    void TearDown() override
    {
        Ports->setConfigured({});
        CoreFixture::TearDown();
    }

    // The row of simulated radios behind COM201.
    std::unique_ptr<SimulatedRadio> row(const QStringList &options)
    {
        auto radios = std::make_unique<SimulatedRadio>(options);
        EXPECT_TRUE(radios->started());
        Ports->setConfigured({{201, radios->device()}});
        ALL->PortName = QStringLiteral("COM201");
        return radios;
    }

    // The window shown with its port open, the log where the test reads it.
    std::unique_ptr<TfWriteSeveral> open()
    {
        auto window = std::make_unique<TfWriteSeveral>();
        window->show();
        EXPECT_TRUE(WaitFor([&] { return window->state() == TfWriteSeveral::State::Waiting; }))
            << messages.texts().join(QLatin1Char('\n')).toStdString();
        window->edLog->setText(QDir::toNativeSeparators(logPath));
        return window;
    }

    // Writes the next radio (its label typed first when given) and waits until it is done.
    static void writeRadio(TfWriteSeveral &window, const QString &label = QString())
    {
        if (!label.isNull())
            window.edLabel->setText(label);
        QTest::keyClick(&window, Qt::Key_Space);
        EXPECT_EQ(window.state(), TfWriteSeveral::State::Writing);
        EXPECT_TRUE(WaitFor([&] { return window.state() != TfWriteSeveral::State::Writing; }, 40000));
    }

    static QStringList tableRow(const TfWriteSeveral &window, int row)
    {
        QStringList texts;
        for (int col = 0; col < window.gvRadios->columnCount(); ++col)
            texts << (window.gvRadios->item(row, col) ? window.gvRadios->item(row, col)->text() : QString());
        return texts;
    }

    static QString counts(const TfWriteSeveral &window)
    {
        return window.stWritten->text() + QLatin1Char('/') + window.stVerified->text() + QLatin1Char('/')
               + window.stFailed->text();
    }

    QString logPath;
};

// Five radios with a label each: a good one, one of the other model, one that falls silent in
// the middle of the write, one that stores a byte wrongly, and a good one. Each failure is
// named in the status, the table and the log, and the row goes on after a Skip.
TEST_F(WriteSeveral, RowWithOneOfEachFaultIsTabledCountedAndLogged)
{
    auto radios = row({QStringLiteral("--then"), QStringLiteral("code=5918"), QStringLiteral("--then"),
                       QStringLiteral("silent-after=20"), QStringLiteral("--then"), QStringLiteral("corrupt-write=0x10:0x30"),
                       QStringLiteral("--then"), QString()});
    // The codeplug came from a file and has an edit not saved in it since.
    const QString file = pathOf(QStringLiteral("fleet.dat"));
    ASSERT_TRUE(SaveDocument(file));
    Document->setFileName(file);
    Document->setModified(true);
    auto window = open();
    EXPECT_EQ(window->stFile->text(), QDir::toNativeSeparators(file) + QStringLiteral(" *"));
    window->chLabel->setChecked(true);
    EXPECT_EQ(window->stStatus->text(), QStringLiteral("Connect radio 1, type its label and press Enter"));

    struct Case
    {
        const char *label;
        TfWriteSeveral::State after;
        const char *result, *verify;
        const char *status; // what the status line begins with
        const char *counts;
    };
    const Case cases[] = {
        {"A-1", TfWriteSeveral::State::Waiting, "written", "verified", "Radio 1 done: disconnect it\nConnect radio 2", "1/1/0"},
        {"B-2", TfWriteSeveral::State::Failed, "not written", "", "Radio 2 failed: The radio reports ZQ-410(VHF)", "1/1/1"},
        {"C-3", TfWriteSeveral::State::Failed, "partly written", "", "Radio 3 failed: ", "1/1/2"},
        {"D-4", TfWriteSeveral::State::Failed, "written", "differs", "Radio 4 failed: ", "2/1/3"},
        {"E-5", TfWriteSeveral::State::Waiting, "written", "verified", "Radio 5 done: disconnect it\nConnect radio 6", "3/2/3"},
    };
    for (int i = 0; i < 5; ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.label);
        if (i > 0) {
            if (window->state() == TfWriteSeveral::State::Failed) {
                EXPECT_TRUE(window->stStatus->text().contains(
                    QStringLiteral("Press Space to write radio %1 again, or Skip to go on with radio %2").arg(i).arg(i + 1)));
                window->btnSkip->click();
            }
            ASSERT_TRUE(radios->nextRadio());
        }
        writeRadio(*window, QString::fromLatin1(c.label));
        EXPECT_EQ(window->state(), c.after);
        EXPECT_TRUE(window->stStatus->text().startsWith(QString::fromUtf8(c.status))) << window->stStatus->text().toStdString();
        EXPECT_EQ(counts(*window), QLatin1String(c.counts));
        ASSERT_EQ(window->gvRadios->rowCount(), i + 1);
        const QStringList cells = tableRow(*window, i);
        EXPECT_EQ(cells[0], QString::number(i + 1));
        EXPECT_EQ(cells[1], QLatin1String(c.label));
        EXPECT_EQ(cells[4], QLatin1String(c.result));
        EXPECT_EQ(cells[5], QLatin1String(c.verify));
        // The line is in the log before the dealer is asked for the next radio.
        const QList<QStringList> lines = logRadios(logPath);
        ASSERT_EQ(lines.size(), i + 1);
        const QStringList &f = lines.last();
        ASSERT_EQ(f.size(), 12) << f.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(f[Radio], QString::number(i + 1));
        EXPECT_EQ(f[Label], QLatin1String(c.label));
        EXPECT_EQ(f[Port], QStringLiteral("COM201 (%1)").arg(radios->device()));
        EXPECT_EQ(f[File], QDir::toNativeSeparators(file));
        EXPECT_EQ(f[Unsaved], QStringLiteral("yes"));
        EXPECT_EQ(f[Result], QLatin1String(c.result));
        EXPECT_EQ(f[Verify], QLatin1String(c.verify));
        EXPECT_EQ(f[Sha], lines.first()[Sha]);
        EXPECT_EQ(f[Message].isEmpty(), c.after == TfWriteSeveral::State::Waiting) << f[Message].toStdString();
        EXPECT_EQ(cells[6].isEmpty(), c.after == TfWriteSeveral::State::Waiting) << cells[6].toStdString();
        EXPECT_TRUE(window->edLabel->text().isEmpty()) << "the next radio's label is typed anew";
    }
    EXPECT_EQ(tableRow(*window, 1)[3], QStringLiteral("ZQ-410(VHF)"));
    EXPECT_EQ(logRadios(logPath)[1][Model], QStringLiteral("ZQ-410(VHF)"));
    EXPECT_TRUE(logRadios(logPath)[3][Differences].startsWith(QStringLiteral("Channel 1:")))
        << logRadios(logPath)[3][Differences].toStdString();
    // The row's choices are fixed once its first radio has started.
    EXPECT_FALSE(window->chVerify->isEnabled());
    EXPECT_FALSE(window->chOtherModels->isEnabled());
    EXPECT_FALSE(window->edLog->isEnabled());

    window->btnStop->click();
    EXPECT_EQ(window->state(), TfWriteSeveral::State::Ended);
    EXPECT_EQ(window->stStatus->text(), QStringLiteral("The row has ended: 3 written, 2 verified, 3 failed"));
    EXPECT_FALSE(window->btnStart->isEnabled());
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
}

// A radio that failed is written again under its number when the dealer presses Space; with
// "Also write radios that report another or an unknown model" a radio of the other model is
// written without a question.
TEST_F(WriteSeveral, FailedRadioIsWrittenAgainAndTheRowsChoiceAnswersForOtherModels)
{
    auto radios = row({QStringLiteral("--silent-after"), QStringLiteral("0"), QStringLiteral("--then"), QStringLiteral("code=5918"),
                       QStringLiteral("--then"), QStringLiteral("code=4711")});
    auto window = open();
    window->chOtherModels->setChecked(true);
    window->chVerify->setChecked(false);
    writeRadio(*window);
    ASSERT_EQ(window->state(), TfWriteSeveral::State::Failed);
    EXPECT_EQ(tableRow(*window, 0)[4], QStringLiteral("not written"));
    ASSERT_TRUE(radios->nextRadio());
    writeRadio(*window);
    ASSERT_EQ(window->state(), TfWriteSeveral::State::Waiting);
    ASSERT_TRUE(radios->nextRadio());
    writeRadio(*window);
    window->btnStop->click();

    const QList<QStringList> lines = logRadios(logPath);
    ASSERT_EQ(lines.size(), 3);
    const char *const expected[][4] = {{"1", "", "not written", ""}, {"1", "ZQ-410(VHF)", "written", "off"}, {"2", "4711", "written", "off"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i][Radio], QLatin1String(expected[i][0]));
        EXPECT_EQ(lines[i][Model], QLatin1String(expected[i][1]));
        EXPECT_EQ(lines[i][Result], QLatin1String(expected[i][2]));
        EXPECT_EQ(lines[i][Verify], QLatin1String(expected[i][3]));
    }
    EXPECT_EQ(counts(*window), QStringLiteral("2/0/1"));
    EXPECT_TRUE(messages.texts().isEmpty()) << "no Modforce question: " << messages.texts().join(QLatin1Char('\n')).toStdString();
}

// Stop while a radio is written waits for its write and verify, then ends the row.
TEST_F(WriteSeveral, StopLetsTheRadioBeingWrittenFinish)
{
    auto radios = row({QStringLiteral("--line-timing"), QStringLiteral("--row"), QStringLiteral("2")});
    auto window = open();
    QTest::keyClick(window.get(), Qt::Key_Space);
    ASSERT_TRUE(WaitFor([&] { return window->pBar->value() >= 3; }));
    window->btnStop->click();
    EXPECT_EQ(window->state(), TfWriteSeveral::State::Writing);
    EXPECT_EQ(window->stStatus->text(), QStringLiteral("The row stops once radio 1 is finished"));
    EXPECT_FALSE(window->btnStop->isEnabled());
    ASSERT_TRUE(WaitFor([&] { return window->state() != TfWriteSeveral::State::Writing; }, 40000));
    EXPECT_EQ(window->state(), TfWriteSeveral::State::Ended);
    const QList<QStringList> lines = logRadios(logPath);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0][Result], QStringLiteral("written"));
    EXPECT_EQ(lines[0][Verify], QStringLiteral("verified"));
    EXPECT_TRUE(window->stStatus->text().endsWith(QStringLiteral("The row has ended: 1 written, 1 verified, 0 failed")))
        << window->stStatus->text().toStdString();
}

// Closing the window while records go to a radio asks first, as Cancel during a write does: No
// lets the radio finish, Yes stops it and logs it as partly written.
TEST_F(WriteSeveral, ClosingDuringARadioAsksAndLogsAStoppedRadio)
{
    const struct
    {
        int answer;
        bool closes;
        const char *result;
    } cases[] = {{ResultNo, false, "written"}, {ResultYes, true, "partly written"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.result);
        messages.clear();
        QFile::remove(logPath);
        auto radios = row({QStringLiteral("--line-timing")});
        auto window = open();
        window->chVerify->setChecked(false);
        QTest::keyClick(window.get(), Qt::Key_Space);
        ASSERT_TRUE(WaitFor([&] { return window->pBar->value() >= 3; }));
        messages.answer({c.answer});
        window->close();
        ASSERT_EQ(messages.texts(), QStringList {Language->WriteCancel});
        EXPECT_EQ(window->isVisible(), !c.closes);
        if (!c.closes)
            ASSERT_TRUE(WaitFor([&] { return window->state() != TfWriteSeveral::State::Writing; }, 40000));
        const QList<QStringList> lines = logRadios(logPath);
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines[0][Result], QLatin1String(c.result));
        window.reset();
        radios->stop();
    }
}

// The dealer never programs a radio the log does not record: a log that cannot be opened keeps
// the row from starting, one that fails later ends it with a message.
TEST_F(WriteSeveral, LogThatCannotBeWrittenStopsTheRow)
{
    auto radios = row({QStringLiteral("--row"), QStringLiteral("3")});
    auto window = open();
    window->chVerify->setChecked(false);
    const QString folder = pathOf(QStringLiteral("a folder.csv"));
    ASSERT_TRUE(QDir().mkpath(folder));
    window->edLog->setText(QDir::toNativeSeparators(folder));
    QTest::keyClick(window.get(), Qt::Key_Space);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.texts()[0].contains(folder) && messages.texts()[0].endsWith(Language->RowLogFailed))
        << messages.texts()[0].toStdString();
    EXPECT_EQ(window->state(), TfWriteSeveral::State::Waiting);
    EXPECT_EQ(window->Row(), nullptr);
    EXPECT_TRUE(window->edLog->isEnabled()) << "another log can be chosen";

    messages.clear();
    window->edLog->setText(QDir::toNativeSeparators(logPath));
    writeRadio(*window);
    ASSERT_EQ(logRadios(logPath).size(), 1);
    ASSERT_TRUE(QFile::remove(logPath));
    ASSERT_TRUE(QDir().mkpath(logPath));
    ASSERT_TRUE(radios->nextRadio());
    writeRadio(*window);
    EXPECT_EQ(window->state(), TfWriteSeveral::State::Ended);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.texts()[0].endsWith(Language->RowLogFailed)) << messages.texts()[0].toStdString();
    EXPECT_TRUE(window->stStatus->text().contains(Language->RowLogFailed));
    EXPECT_EQ(window->gvRadios->rowCount(), 2) << "the radio written is still shown";
    EXPECT_FALSE(window->btnStart->isEnabled());
}

// The check runs once, before the window opens: a codeplug the radio cannot take opens no
// window; settings out of range are brought into range only when the dealer agrees.
TEST_F(WriteSeveral, CheckBeforeTheRowDecidesWhetherTheWindowOpens)
{
    auto radios = row({});
    const struct
    {
        const char *what;
        bool badFrequency;
        int answer;
        int asked;
        bool opens;
        int squelch;
    } cases[] = {
        {"a frequency the radio cannot take", true, 0, MsgInformation, false, 12},
        {"settings out of range, declined", false, ResultNo, MsgYesNo, false, 12},
        {"settings out of range, brought into range", false, ResultYes, MsgYesNo, true, 5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TestCodeplug::Programmed().load();
        SetFun(&TFun::SquelchLevel, 12);
        if (c.badFrequency) {
            Channel far = Document->channel(2).value();
            far.rx = 70000000;
            Document->setChannel(2, far);
        }
        messages.clear();
        if (c.asked == MsgYesNo)
            messages.answer({c.answer});
        bool opened = false;
        QTimer::singleShot(0, [&] {
            if (auto *window = qobject_cast<TfWriteSeveral *>(QApplication::activeModalWidget())) {
                opened = true;
                window->reject();
            }
        });
        EXPECT_EQ(RunWriteSeveral(nullptr), c.opens);
        EXPECT_EQ(opened, c.opens);
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.asked().first().type, c.asked);
        EXPECT_EQ(Fun->SquelchLevel, c.squelch);
    }
    radios->stop();
    EXPECT_TRUE(radios->log().isEmpty()) << "no radio was written";
}

class CompareWithRadio : public WriteSeveral
{
protected:
    // The main window with the radio commands, its port on the radio given.
    static std::unique_ptr<TfMainFrm> mainWindowOn(const SimulatedRadio &radio)
    {
        Ports->setConfigured({{201, radio.device()}});
        ALL->PortName = QStringLiteral("COM201");
        auto main = std::make_unique<TfMainFrm>();
        WireRadioCommands(*main);
        main->show();
        return main;
    }

    // Program > Compare with Radio, the read dialog started as the dealer starts it.
    TfCompare *compare(TfMainFrm &main)
    {
        QTimer::singleShot(0, [this] {
            QPointer<TfReadRadio> read = qobject_cast<TfReadRadio *>(QApplication::activeModalWidget());
            if (!read)
                return;
            WaitFor([&] { return read->portOpen(); });
            read->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
            // A failed read leaves the dialog open for another try: the dealer closes it.
            WaitFor([&] { return !read || !read->isVisible() || messages.count() > 0; }, 30000);
            if (read && read->isVisible())
                read->reject();
        });
        main.findChild<QAction *>(QStringLiteral("nCompareWithRadio"))->trigger();
        return main.findChild<TfCompare *>();
    }
};

// The radio's differences from the open codeplug; nothing changes until the dealer takes the
// radio's codeplug, which is then one step of the edit history.
TEST_F(CompareWithRadio, ShowsTheRadiosDifferencesAndTakesItsCodeplug)
{
    TestCodeplug inRadio = TestCodeplug::Programmed();
    inRadio.fun.SquelchLevel = 6;
    inRadio.channels.remove(16);
    SimulatedRadio radio({}, inRadio.memory().bytes);
    ASSERT_TRUE(radio.started());
    const auto main = mainWindowOn(radio);
    TestCodeplug::Programmed().load();
    const MemorySnapshot before = MemorySnapshot::take();

    TfCompare *window = compare(*main);
    ASSERT_NE(window, nullptr) << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(messages.texts(), QStringList {Language->ReadOk});
    EXPECT_EQ(window->stOther->text(), QStringLiteral("the radio on COM201"));
    QStringList rows;
    for (int r = 0; r < window->gvDifferences->rowCount(); ++r)
        rows << window->gvDifferences->item(r, 0)->text() + QLatin1Char('|') + window->gvDifferences->item(r, 1)->text() + QLatin1Char('|') + window->gvDifferences->item(r, 2)->text();
    ASSERT_EQ(window->gvDifferences->rowCount(), 2) << rows.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(window->gvDifferences->item(0, 0)->text().startsWith(QStringLiteral("Channel 16")));
    EXPECT_EQ(MemorySnapshot::take(), before) << "the read changed nothing in memory";
    ASSERT_TRUE(window->btnTakeOther->isVisible());

    window->btnTakeOther->click();
    EXPECT_EQ(Fun->SquelchLevel, 6);
    EXPECT_FALSE(Document->channel(16).has_value());
    EXPECT_FALSE(window->btnTakeOther->isVisible()) << "taken once";
    ASSERT_TRUE(WaitFor([&] { return window->lSame->isVisible(); }, 3000)) << "the open codeplug is now the radio's";
    Document->undoStack().undo();
    EXPECT_EQ(MemorySnapshot::take(), before);

    // A comparison with a file offers nothing to take.
    window->SetOther(CodeplugImageOf(*Document), QStringLiteral("file"));
    EXPECT_FALSE(window->btnTakeOther->isVisible());
}

// A radio that does not answer: the read dialog names the failure and no comparison opens.
TEST_F(CompareWithRadio, SilentRadioOpensNoComparison)
{
    SimulatedRadio radio({QStringLiteral("--silent-after"), QStringLiteral("0")});
    ASSERT_TRUE(radio.started());
    const auto main = mainWindowOn(radio);
    EXPECT_EQ(compare(*main), nullptr);
    EXPECT_FALSE(messages.texts().isEmpty()) << "the failure is named";
    EXPECT_FALSE(messages.texts().contains(Language->ReadOk));
}

} // namespace
