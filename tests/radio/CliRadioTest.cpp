// The command-line tool's radio commands against the simulated radio.

#include "RadioCodeplug.h"
#include "RadioTestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "support/CoreFixture.h"

#include <gtest/gtest.h>

namespace {

// CliRun holds the result of one finished run of the tool, with its two output streams kept apart
// because progress and notes go to standard error while listings go to standard output.
struct CliRun
{
    // Stays -1 when the process did not exit normally, for example after a crash, so no test
    // expecting 0, 1 or 2 can pass on a stray code.
    int exitCode = -1;
    QString errors;
    QString output;
};

// Runs the tool once and blocks for up to 30 seconds. The result of waitForFinished is not
// checked, so a run that outlasts the wait returns whatever the process had written by then.
CliRun cli(const QStringList &args)
{
    QProcess p;
    // The tool is looked up beside the running test binary, so both must be built into the same
    // folder.
    p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/zq410-cli"), args);
    p.waitForFinished(30000);
    // Both streams are read only after the wait, as UTF-8, so messages with characters such as "…"
    // or "→" compare as written.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError()),
            QString::fromUtf8(p.readAllStandardOutput())};
}

// Adds nothing to CoreFixture. It groups the command tests and is the base of the parameterised
// suite below, which gets the same setup through it.
class CliRadio : public CoreFixture
{
};

// Round trip: read a simulated radio holding the test codeplug into a file, list that file, then
// write the file back to the same radio.
TEST_F(CliRadio, ReadThenWriteBackOverADevicePath)
{
    QTemporaryDir dir;
    SimulatedRadio radio({}, TestCodeplug().memory().bytes);
    ASSERT_TRUE(radio.started());
    const QString file = dir.filePath(QStringLiteral("radio.dat"));
    // read names its file with -o, while write further down takes the file as its first plain
    // argument.
    const CliRun read = cli({QStringLiteral("read"), QStringLiteral("--port"), radio.device(), QStringLiteral("-o"), file});
    ASSERT_EQ(read.exitCode, 0) << read.errors.toStdString();
    EXPECT_TRUE(read.errors.contains(QStringLiteral("read 22/22"))) << "progress on standard error";
    // Not a terminal: a line at each quarter, none repeated.
    const QStringList progress = read.errors.split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("^read ")));
    // Progress has 22 steps and is shown at each quarter. The quarter marks 5.5, 11 and 16.5
    // appear as 6, 11 and 17, with 0 and 22 at the ends.
    EXPECT_EQ(progress, (QStringList {QStringLiteral("read 0/22"), QStringLiteral("read 6/22"), QStringLiteral("read 11/22"),
                                      QStringLiteral("read 17/22"), QStringLiteral("read 22/22")}))
        << read.errors.toStdString();
    // The expected size of a saved data file. The band byte patched in the next test lies inside
    // it.
    EXPECT_EQ(QFile(file).size(), 992);

    const CliRun dump = cli({QStringLiteral("dump"), file});
    // The band text shows that the identity read from the radio reached the saved file.
    EXPECT_TRUE(dump.output.contains(QStringLiteral("400 - 420MHz"))) << dump.output.toStdString();

    const CliRun write = cli({QStringLiteral("write"), file, QStringLiteral("--port"), radio.device()});
    EXPECT_EQ(write.exitCode, 0) << write.errors.toStdString();
}

// A blank radio reads as the model that answered, with its default band, and says so on
// standard error; a file whose identity names the other model's band is written with the
// model's default band, said the same way.
TEST_F(CliRadio, DefaultBandInsteadOfAForeignOneIsNotedOnStandardError)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("blank.dat"));
    // A default RadioMemory serves as the blank radio. With no options the simulator answers as
    // the model that the note below names.
    SimulatedRadio blank({}, RadioMemory().bytes);
    ASSERT_TRUE(blank.started());
    const CliRun read = cli({QStringLiteral("read"), QStringLiteral("--port"), blank.device(), QStringLiteral("-o"), file});
    ASSERT_EQ(read.exitCode, 0) << read.errors.toStdString();
    EXPECT_TRUE(read.errors.contains(QStringLiteral("ZQ-410(UHF)")) && read.errors.contains(QStringLiteral("450 - 470MHz")))
        << read.errors.toStdString();
    const CliRun dump = cli({QStringLiteral("dump"), file});
    ASSERT_EQ(dump.exitCode, 0) << dump.errors.toStdString();
    // The dump must show the model code and band stored in the file itself. That is why no note is
    // expected on its standard error.
    EXPECT_TRUE(dump.output.contains(QStringLiteral("5917")) && dump.output.contains(QStringLiteral("450 - 470MHz")))
        << dump.output.toStdString();
    EXPECT_TRUE(dump.errors.isEmpty()) << "the saved file needs no note: " << dump.errors.toStdString();

    QFile f(file);
    // Opened read-write so one byte can be patched in place. The length stays the same, so writing
    // everything back from offset 0 replaces the whole content.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    ASSERT_EQ(bytes.size(), 992);
    bytes[0x3D2] = char(0xF0); // 150 - 174MHz, a VHF band
    f.seek(0);
    f.write(bytes);
    f.close();
    // A second radio with default memory and options receives the patched file.
    SimulatedRadio radio;
    ASSERT_TRUE(radio.started());
    const CliRun write = cli({QStringLiteral("write"), file, QStringLiteral("--port"), radio.device()});
    ASSERT_EQ(write.exitCode, 0) << write.errors.toStdString();
    EXPECT_TRUE(write.errors.contains(QStringLiteral("450 - 470MHz"))) << write.errors.toStdString();
    // The simulator is stopped before its image or log is read, as in every test here.
    radio.stop();
    // QByteArray::at returns char, which may be signed, so it is cast to quint8 before the compare
    // with 0xF4.
    EXPECT_EQ(quint8(radio.image().at(0x3D2)), 0xF4) << "the radio gets the model's default band";
}

// A file made by new, written to a radio answering with code 5918: refused with exit code 1, then
// accepted once --force is added to the same arguments.
TEST_F(CliRadio, OtherModelIsWrittenOnlyWhenForced)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("new.dat"));
    ASSERT_EQ(cli({QStringLiteral("new"), QStringLiteral("-o"), file}).exitCode, 0);
    SimulatedRadio radio({QStringLiteral("--code"), QStringLiteral("5918")});
    ASSERT_TRUE(radio.started());
    const QStringList args {QStringLiteral("write"), file, QStringLiteral("--port"), radio.device()};
    EXPECT_EQ(cli(args).exitCode, 1);
    EXPECT_EQ(cli(args + QStringList {QStringLiteral("--force")}).exitCode, 0);
}

// One row of the parameterised suite.
struct SilentCase
{
    // True runs write on a file made by new. False runs read, which must leave no file behind.
    bool write;
    // Passed unchanged as text to the simulator's --silent-after and also used in the test name.
    const char *silentAfter; // commands answered before the radio falls silent
};

class CliSilentRadio : public CliRadio, public ::testing::WithParamInterface<SilentCase>
{
};

// A radio that falls silent at an acknowledge exchange ends the command with a failure, well
// before a user would give up on it.
TEST_P(CliSilentRadio, AtAnAcknowledgeFailsWithinItsBound)
{
    const SilentCase c = GetParam();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("radio.dat"));
    // Only write needs an input file. A read must produce none.
    if (c.write)
        ASSERT_EQ(cli({QStringLiteral("new"), QStringLiteral("-o"), file}).exitCode, 0);
    SimulatedRadio radio({QStringLiteral("--silent-after"), QString::fromLatin1(c.silentAfter)});
    ASSERT_TRUE(radio.started());
    const QStringList args = c.write ? QStringList {QStringLiteral("write"), file, QStringLiteral("--port"), radio.device()}
                                     : QStringList {QStringLiteral("read"), QStringLiteral("--port"), radio.device(),
                                                    QStringLiteral("-o"), file};
    // The clock covers the whole run, including process start.
    QElapsedTimer clock;
    clock.start();
    const CliRun run = cli(args);
    // The 10 second bound lies well inside cli's 30 second wait, so a tool that hangs fails here
    // rather than being cut off by the wait.
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_EQ(run.exitCode, 1) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(c.write ? QStringLiteral("was not written") : QStringLiteral("was not read")))
        << run.errors.toStdString();
    if (!c.write)
        EXPECT_FALSE(QFile::exists(file));
    radio.stop();
    // The simulator's log must end with the frame the radio left unanswered.
    EXPECT_EQ(radio.log().last(), QStringLiteral("06")) << "the unanswered frame was an acknowledge";
}

// Three cases: read silent after 2 and after 4, and write silent after 2. The name generator gives
// Read2, Read4 and Write2, which are unique, plain names as gtest needs.
INSTANTIATE_TEST_SUITE_P(Acknowledges, CliSilentRadio,
                         ::testing::Values(SilentCase {false, "2"}, SilentCase {false, "4"}, SilentCase {true, "2"}),
                         [](const auto &info) {
                             return std::string(info.param.write ? "Write" : "Read") + info.param.silentAfter;
                         });

// Exit codes checked here: 1 for a port that cannot be used, 2 for a usage error, 0 for the ports
// listing.
TEST_F(CliRadio, PortThatCannotBeOpenedOrUsageErrorsFail)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("out.dat"));
    // COMx is refused before any file is made. The message quotes it upper-cased as "COMX", so the
    // name is upper-cased before it is checked.
    const CliRun bad = cli({QStringLiteral("read"), QStringLiteral("--port"), QStringLiteral("COMx"), QStringLiteral("-o"), file});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(bad.errors.contains(QStringLiteral("\"COMX\" is not a port name"))) << bad.errors.toStdString();
    // The port, its device and the reason.
    const QString missing = QStringLiteral("/dev/none-such-tty");
    // The write fails with 1, and nothing beyond the code is asserted, because its input file was
    // never created by the failed read above.
    const CliRun gone = cli({QStringLiteral("write"), file, QStringLiteral("--port"), missing});
    EXPECT_EQ(gone.exitCode, 1);
    const CliRun absent = cli({QStringLiteral("read"), QStringLiteral("--port"), missing, QStringLiteral("-o"), file});
    EXPECT_EQ(absent.exitCode, 1);
    EXPECT_TRUE(absent.errors.contains(QStringLiteral("Unable to open the port!"))) << absent.errors.toStdString();
    EXPECT_TRUE(absent.errors.contains(QStringLiteral("(") + missing + QStringLiteral("): the device does not exist")))
        << absent.errors.toStdString();
    // Usage errors give exit code 2: read without --port, and write without a data file.
    EXPECT_EQ(cli({QStringLiteral("read"), QStringLiteral("-o"), file}).exitCode, 2);
    EXPECT_EQ(cli({QStringLiteral("write"), QStringLiteral("--port"), QStringLiteral("COM1")}).exitCode, 2);
    // Only the exit code is checked, since the ports listed depend on the machine running the
    // test.
    const CliRun ports = cli({QStringLiteral("ports")});
    EXPECT_EQ(ports.exitCode, 0);
}

// A new data file with some of its bytes replaced (offset -> bytes).
QString spoiledFile(const QTemporaryDir &dir, const QString &name, const QList<QPair<int, QByteArray>> &patches)
{
    // Returns an empty string when the file cannot be made or opened, so callers check both files
    // with a single assert on isEmpty.
    const QString file = dir.filePath(name);
    if (cli({QStringLiteral("new"), QStringLiteral("-o"), file}).exitCode != 0)
        return QString();
    QFile f(file);
    if (!f.open(QIODevice::ReadWrite))
        return QString();
    // Patches are written in list order, so where two overlap, the later one wins.
    for (const auto &p : patches) {
        f.seek(p.first);
        f.write(p.second);
    }
    return file;
}

// Encodes a channel through the same encoder the tool uses, into a value-initialised Record, and
// copies the record's bytes for patching into a file.
QByteArray channelBytes(const Channel &channel)
{
    Record r {};
    TBWriteRead::EncodeChannel(r, channel);
    return QByteArray(reinterpret_cast<const char *>(r.data()), int(r.size()));
}

// Squelch level 12 (settings record A, byte 1) and an alarm byte of 2 (settings record B, byte 8).
const QList<QPair<int, QByteArray>> BadSettings = {{0x3C1, QByteArray(1, '\x0C')}, {0x378, QByteArray(1, '\x02')}};
// Channel 2 at 700 MHz, channel 5 with the decode tone bytes 89 80 ("D089N": 8 is not octal).
const QList<QPair<int, QByteArray>> BadChannels = {
    {0x20, channelBytes({70000000, 70000000, Tone(), Tone(), 1, 0, 1, 1, 1})},
    {0x50, channelBytes({46000000, 46000000, Tone::dcs(0x023, false), Tone(), 1, 0, 1, 1, 1})},
    {0x58, QByteArray("\x89\x80", 2)}};

// check prints one line per value the radio cannot take, on standard output. A clean file prints
// nothing and exits 0, a bad one exits 1, a missing argument 2 and a missing file 1.
TEST_F(CliRadio, CheckNamesEveryValueTheRadioCannotTake)
{
    QTemporaryDir dir;
    const QString clean = spoiledFile(dir, QStringLiteral("clean.dat"), {});
    const QString bad = spoiledFile(dir, QStringLiteral("bad.dat"), BadSettings + BadChannels);
    ASSERT_FALSE(clean.isEmpty() || bad.isEmpty());

    const CliRun ok = cli({QStringLiteral("check"), clean});
    EXPECT_EQ(ok.exitCode, 0) << ok.output.toStdString() << ok.errors.toStdString();
    EXPECT_TRUE(ok.output.isEmpty());

    const CliRun refused = cli({QStringLiteral("check"), bad});
    EXPECT_EQ(refused.exitCode, 1);
    // The expected order: settings first, then channels by number. An out-of-range frequency is
    // reported once for RX and once for TX.
    EXPECT_EQ(refused.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts),
              (QStringList {QStringLiteral("Squelch level: stored value 12 is none of the 10 choices 0, 1 … 9"),
                            QStringLiteral("Incept Alarm: stored value 2 is none of the 2 choices Off, On"),
                            QStringLiteral("Channel 2, RX Frequency: 700.00000 is outside 300.00000 .. 650.00000"),
                            QStringLiteral("Channel 2, TX Frequency: 700.00000 is outside 300.00000 .. 650.00000"),
                            QStringLiteral("Channel 5, QT/DQT Dec: D089N is not a CTCSS tone 30.0 .. 290.0 or a DCS "
                                           "code D000N .. D777I")}));
    EXPECT_EQ(cli({QStringLiteral("check")}).exitCode, 2);
    EXPECT_EQ(cli({QStringLiteral("check"), dir.filePath(QStringLiteral("missing.dat"))}).exitCode, 1);
}

// Settings out of range are refused unless --normalize is given. Bad frequencies and tones are
// refused either way, and a refusal happens before the radio is contacted.
TEST_F(CliRadio, WriteRefusesWhatTheRadioCannotTakeUnlessSettingsMayBeNormalised)
{
    QTemporaryDir dir;
    const QString badSettings = spoiledFile(dir, QStringLiteral("settings.dat"), BadSettings);
    const QString badChannels = spoiledFile(dir, QStringLiteral("channels.dat"), BadSettings + BadChannels);
    ASSERT_FALSE(badSettings.isEmpty() || badChannels.isEmpty());
    SimulatedRadio radio;
    ASSERT_TRUE(radio.started());
    const QStringList port {QStringLiteral("--port"), radio.device()};
    const QString normalize = QStringLiteral("--normalize");

    const CliRun refused = cli(QStringList {QStringLiteral("write"), badSettings} + port);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.errors.contains(QStringLiteral("Squelch level: stored value 12 is none of the 10 choices")))
        << refused.errors.toStdString();
    // The refusal names the --normalize option as the way to proceed.
    EXPECT_TRUE(refused.errors.contains(normalize));
    // Bad frequencies and tones are refused even with --normalize.
    const CliRun stillRefused = cli(QStringList {QStringLiteral("write"), badChannels, normalize} + port);
    EXPECT_EQ(stillRefused.exitCode, 1);
    EXPECT_TRUE(stillRefused.errors.contains(QStringLiteral("Channel 2, RX Frequency: 700.00000")));
    EXPECT_FALSE(stillRefused.errors.contains(QStringLiteral("Squelch level"))) << "the settings were normalised";

    radio.stop();
    const QByteArray untouched = radio.image();
    // Covers both refused runs: neither of them sent anything to the simulator.
    EXPECT_TRUE(radio.log().isEmpty()) << "nothing reached the radio";

    // A fresh simulator starts from the image the refused runs left, so the accepted write starts
    // from the same memory.
    SimulatedRadio again({}, untouched);
    ASSERT_TRUE(again.started());
    const CliRun written =
        cli({QStringLiteral("write"), badSettings, normalize, QStringLiteral("--port"), again.device()});
    EXPECT_EQ(written.exitCode, 0) << written.errors.toStdString();
    // With --normalize each changed setting is still reported on standard error, prefixed with
    // "normalised".
    EXPECT_TRUE(written.errors.contains(QStringLiteral("normalised Squelch level: stored value 12 is none of the 10 choices")));
    again.stop();
    const QByteArray image = again.image();
    ASSERT_EQ(image.size(), 1024);
    EXPECT_EQ(quint8(image[0x3C1]), 5) << "squelch level brought to its fallback";
    // The alarm is checked at 0x2B8 in the radio image, not at the file offset 0x378 where it was
    // patched. Its stored 2 is binary 10, so keeping only the lowest bit gives 0.
    EXPECT_EQ(quint8(image[0x2B8]), 0) << "alarm keeps its lowest bit";
}

TEST_F(CliRadio, WriteVerifiesUnlessToldNot)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("radio.dat"));
    {
        // Scoped so the source simulator is gone before the writes below.
        SimulatedRadio source({}, TestCodeplug::Programmed().memory().bytes);
        ASSERT_TRUE(source.started());
        const QStringList read {QStringLiteral("read"), QStringLiteral("--port"), source.device(), QStringLiteral("-o"), file};
        ASSERT_EQ(cli(read).exitCode, 0);
    }
    const QStringList write {QStringLiteral("write"), file, QStringLiteral("--port")};

    // Writing with no option and with --verify must behave alike, because verifying is the
    // default.
    for (const QStringList &option : {QStringList {}, QStringList {QStringLiteral("--verify")}}) {
        SimulatedRadio clean;
        ASSERT_TRUE(clean.started());
        // The write arguments end with --port, so the device is appended right after it, and the
        // option after that.
        const CliRun ok = cli(write + QStringList {clean.device()} + option);
        EXPECT_EQ(ok.exitCode, 0) << ok.errors.toStdString();
        EXPECT_TRUE(ok.errors.contains(QStringLiteral("verify 24/24"))) << ok.errors.toStdString();
        EXPECT_TRUE(ok.errors.contains(QStringLiteral("Writing finished!\nVerified: the radio holds what was written.")))
            << ok.errors.toStdString();
        clean.stop();
        EXPECT_EQ(clean.log().size(), 52 + 100) << "the write, then a read of every record";
    }

    // This radio stores a byte wrongly during the write. The read-back reports it as channel 1's
    // RX frequency: 462.56250 written, 462.56260 read back.
    SimulatedRadio faulty({QStringLiteral("--corrupt-write"), QStringLiteral("0x10:0x30")});
    ASSERT_TRUE(faulty.started());
    const CliRun bad = cli(write + QStringList {faulty.device()});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_TRUE(bad.errors.contains(QStringLiteral("Channel 1: RX frequency 462.56250 written, 462.56260 read back")))
        << bad.errors.toStdString();

    SimulatedRadio unchecked({QStringLiteral("--corrupt-write"), QStringLiteral("0x10:0x30")});
    ASSERT_TRUE(unchecked.started());
    // --no-verify accepts the same faulty radio with exit 0 and prints no verify progress.
    const CliRun skipped = cli(write + QStringList {unchecked.device(), QStringLiteral("--no-verify")});
    EXPECT_EQ(skipped.exitCode, 0) << skipped.errors.toStdString();
    EXPECT_FALSE(skipped.errors.contains(QStringLiteral("verify"))) << skipped.errors.toStdString();
    unchecked.stop();
    EXPECT_TRUE(unchecked.log().filter(QRegularExpression(QStringLiteral("^52 "))).isEmpty()) << "nothing was read back";
}

} // namespace
