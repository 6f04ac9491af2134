// The command-line tool programming and reading a row of simulated radios, as a dealer drives
// it from the terminal: one line per radio, the radios swapped on the simulator in between.

#include "RadioCodeplug.h"
#include "RadioTestSupport.h"
#include "support/DocumentFiles.h"

#include "core/app/Globals.h"
#include "core/codec/MemoryMap.h"
#include "core/interchange/DataFile.h"
#include "core/values/TMacList.h"
#include "support/CoreFixture.h"
#include "support/FullDisk.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// zq410-cli answering on its standard input, its prompts and progress read as they come.
class Dealer
{
public:
    // Starts the tool with stdin left open for answers. The result of waitForStarted is not
    // checked; a tool that fails to start makes the first wait return false instead.
    explicit Dealer(const QStringList &args)
    {
        m_process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/zq410-cli"), args);
        m_process.waitForStarted(5000);
    }
    // Kills a tool still running, so a test that returns early through a failed ASSERT does not
    // leave it waiting on its standard input.
    ~Dealer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }

    // Waits until standard error holds the text (after what was seen before).
    bool waitForError(const QString &text, int ms = 20000)
    {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            // Both streams are collected on every pass, so errors() and outputLines() hold
            // everything read so far, even when the text is never found.
            m_errors += QString::fromUtf8(m_process.readAllStandardError());
            m_output += QString::fromUtf8(m_process.readAllStandardOutput());
            // The search starts past the previous match. For example, after "Connect radio 4" has
            // been matched once, waiting for it again needs a new prompt.
            const qsizetype at = m_errors.indexOf(text, m_seen);
            if (at >= 0) {
                // Only text up to the end of the match counts as seen. Text after it stays
                // searchable for the next wait.
                m_seen = at + text.size();
                return true;
            }
            // The timeout and exit checks come after the search, so text written just before the
            // tool exits is still found.
            if (clock.elapsed() > ms || m_process.state() == QProcess::NotRunning)
                return false;
            // Waits up to 20 ms for more output before the next pass.
            m_process.waitForReadyRead(20);
        }
    }
    // Waits for the prompt that asks for radio N. In these tests an empty answer accepts it, and
    // "q" or "Q" ends the row.
    bool prompt(int radio) { return waitForError(QStringLiteral("Connect radio %1").arg(radio)); }
    void answer(const QString &line)
    {
        // Each answer is one line ending in a newline, as typed at the terminal.
        m_process.write((line + QLatin1Char('\n')).toUtf8());
        m_process.waitForBytesWritten(3000);
    }
    // Sends SIGINT, as Ctrl+C would. It needs POSIX kill and pid_t.
    void interrupt() { ::kill(pid_t(m_process.processId()), SIGINT); }
    int finish()
    {
        // Closing stdin lets a tool that still waits at a prompt see the end of input instead of
        // blocking for the whole 30 second wait.
        m_process.closeWriteChannel();
        m_process.waitForFinished(30000);
        m_errors += QString::fromUtf8(m_process.readAllStandardError());
        m_output += QString::fromUtf8(m_process.readAllStandardOutput());
        // -1 when the tool crashed or was killed, as in cli of the other test file.
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }

    QString errors() const { return m_errors; }
    // Empty lines are dropped, so the line counts in the tests count only lines with text.
    QStringList outputLines() const { return m_output.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

private:
    QProcess m_process;
    QString m_errors;
    QString m_output;
    // Offset in m_errors just past the last matched text.
    qsizetype m_seen = 0;
};

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    // An empty array when the file cannot be opened, so comparisons fail rather than throw.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The SHA-256 of what a radio holds at the places a write fills, in the order it fills them.
QString digestOfRadio(const QByteArray &image)
{
    // Hashes, in write order, one RecordLength slice of the image at each address the map writes.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The map of model 5917 is used for every image, including those of radios that answered as
    // another model.
    const MemoryMap map(*MacList->FindByCode(QStringLiteral("5917")));
    for (const MapRecord &place : map.Write())
        hash.addData(image.mid(place.address, MemoryMap::RecordLength));
    return QString::fromLatin1(hash.result().toHex());
}

// Indexes into a split log line, in the order of the twelve-column title checked below.
enum Column { Time, Radio, Label, Port, Model, File, Sha, Unsaved, Result, Verify, Differences, Message };

class CliRow : public CoreFixture
{
protected:
    // The test codeplug as a data file.
    QString codeplugFile()
    {
        // Loads the programmed codeplug as the current document and saves it. EXPECT is used
        // rather than ASSERT because this function returns a value.
        TestCodeplug::Programmed().load();
        const QString path = dir.filePath(QStringLiteral("fleet.dat"));
        EXPECT_TRUE(SaveDocument(path));
        return path;
    }
    // The simulator is told through image= to keep radio N's memory at this path, so each radio
    // can be examined after the row.
    QString imagePath(int radio) const { return dir.filePath(QStringLiteral("radio%1.img").arg(radio)); }
};

// Five radios, one of each fault between two good ones: a radio of the other model, one that
// falls silent in the middle of the write, one that stores a byte wrongly. Each gets its line
// on standard output and in the log as it finishes; the row goes on after every failure.
TEST_F(CliRow, WritesARowWithOneOfEachFaultAndLogsEveryRadio)
{
    const QString file = codeplugFile();
    const QString log = dir.filePath(QStringLiteral("row log.csv"));
    // The first radio keeps its memory where the simulated radio keeps it.
    SimulatedRadio radios({QStringLiteral("--then"), QStringLiteral("code=5918,image=") + imagePath(2),
                           QStringLiteral("--then"), QStringLiteral("silent-after=20"), QStringLiteral("--then"),
                           QStringLiteral("corrupt-write=0x10:0x30,image=") + imagePath(4), QStringLiteral("--then"),
                           QStringLiteral("image=") + imagePath(5)});
    // The four --then entries set up radios 2 to 5 in turn. nextRadio switches to the next one.
    ASSERT_TRUE(radios.started());
    // --repeat programs radio after radio, --label asks for a label before each one, and --log
    // appends one CSV line per radio.
    Dealer dealer({QStringLiteral("write"), file, QStringLiteral("--port"), radios.device(), QStringLiteral("--repeat"),
                   QStringLiteral("--label"), QStringLiteral("--log"), log});
    // The second label holds a comma and quotes, so the CSV quoting must round-trip through
    // RowLogLines.
    const QStringList labels {QStringLiteral("A-1"), QStringLiteral("B, \"2\""), QStringLiteral("C-3"), QStringLiteral("D-4"),
                              QStringLiteral("E-5")};
    for (int radio = 1; radio <= 5; ++radio) {
        ASSERT_TRUE(dealer.prompt(radio)) << dealer.errors().toStdString();
        // The radio before has its line in the log before the next one is asked for.
        EXPECT_EQ(RowLogLines(log).size(), radio) << "title and " << radio - 1 << " radios";
        // The simulator is switched only after the prompt, so the radio before it has finished.
        if (radio > 1)
            ASSERT_TRUE(radios.nextRadio());
        dealer.answer(labels[radio - 1]);
    }
    // After five radios, the sixth prompt is answered with q to end the row.
    ASSERT_TRUE(dealer.prompt(6)) << dealer.errors().toStdString();
    dealer.answer(QStringLiteral("q"));
    EXPECT_EQ(dealer.finish(), 1) << "radios failed";
    radios.stop();

    const QStringList out = dealer.outputLines();
    // Five radio lines, one indented difference line under radio 4, and the summary.
    ASSERT_EQ(out.size(), 7) << dealer.errors().toStdString(); // five radios, one difference, the summary
    EXPECT_EQ(out[0], QStringLiteral("radio 1 (A-1): written, verified"));
    EXPECT_TRUE(out[1].startsWith(QStringLiteral("radio 2 (B, \"2\"): not written: ")) && out[1].contains(QStringLiteral("ZQ-410(VHF)")))
        << out[1].toStdString();
    EXPECT_TRUE(out[2].startsWith(QStringLiteral("radio 3 (C-3): partly written: "))) << out[2].toStdString();
    EXPECT_TRUE(out[3].startsWith(QStringLiteral("radio 4 (D-4): written, differs"))) << out[3].toStdString();
    EXPECT_TRUE(out[4].startsWith(QStringLiteral("  Channel 1:"))) << out[4].toStdString();
    EXPECT_EQ(out[5], QStringLiteral("radio 5 (E-5): written, verified"));
    // Radios 1, 4 and 5 were written and 1 and 5 verified. Radios 2, 3 and 4 failed; radio 4
    // counts as failed because its read-back differs.
    EXPECT_EQ(out[6], QStringLiteral("3 written, 2 verified, 3 failed"));

    const QList<QStringList> lines = RowLogLines(log);
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0].join(QLatin1Char(',')),
              QStringLiteral("time,radio,label,port,model,file,sha256,unsaved,result,verify,differences,message"));
    // radios.image() is the first radio's memory, and each log line's sha256 must match its
    // digest.
    const QString digest = digestOfRadio(radios.image());
    struct Expected
    {
        const char *model, *result, *verify;
        bool differences, message;
    };
    // Expected columns for radios 1 to 5. The differences and message flags say only whether the
    // field is filled.
    const Expected expected[] = {{"ZQ-410(UHF)", "written", "verified", false, false},
                                 {"ZQ-410(VHF)", "not written", "", false, true},
                                 {"ZQ-410(UHF)", "partly written", "", false, true},
                                 {"ZQ-410(UHF)", "written", "differs", true, true},
                                 {"ZQ-410(UHF)", "written", "verified", false, false}};
    for (int radio = 1; radio <= 5; ++radio) {
        const QStringList &f = lines[radio];
        const Expected &e = expected[radio - 1];
        // Tags each failure inside the loop with the radio number.
        SCOPED_TRACE(radio);
        ASSERT_EQ(f.size(), 12) << f.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(QDateTime::fromString(f[Time], QStringLiteral("yyyy-MM-dd HH:mm:ss")).isValid()) << f[Time].toStdString();
        EXPECT_EQ(f[Radio], QString::number(radio));
        EXPECT_EQ(f[Label], labels[radio - 1]);
        EXPECT_TRUE(f[Port].contains(radios.device())) << f[Port].toStdString();
        EXPECT_EQ(f[Model], QLatin1String(e.model));
        // The file column holds the path with the platform's separators.
        EXPECT_EQ(f[File], QDir::toNativeSeparators(file));
        EXPECT_EQ(f[Sha], digest) << "what the first radio holds is what every radio was sent";
        // The codeplug was saved before the row began, so no radio was sent unsaved changes.
        EXPECT_EQ(f[Unsaved], QStringLiteral("no"));
        EXPECT_EQ(f[Result], QLatin1String(e.result));
        EXPECT_EQ(f[Verify], QLatin1String(e.verify));
        EXPECT_EQ(!f[Differences].isEmpty(), e.differences) << f[Differences].toStdString();
        EXPECT_EQ(!f[Message].isEmpty(), e.message) << f[Message].toStdString();
    }
    EXPECT_TRUE(lines[4][Differences].startsWith(QStringLiteral("Channel 1: RX frequency 462.56250 written, 462.56260 read back")))
        << lines[4][Differences].toStdString();
    // The last good radio holds the same bytes as the first at every place a write fills.
    EXPECT_EQ(digestOfRadio(fileBytes(imagePath(5))), digest);
    // The 0x100 bytes from 0x10 in the other model's image must all still be 0xFF.
    EXPECT_EQ(fileBytes(imagePath(2)).mid(0x10, 0x100), QByteArray(0x100, char(0xFF)))
        << "the radio of the other model was never written";
}

// With --force, radios reporting the other model or a code no model has are written with the
// codeplug's model; without verify the log says so.
TEST_F(CliRow, ForceWritesOtherAndUnknownModelsOfTheRow)
{
    const QString file = codeplugFile();
    const QString log = dir.filePath(QStringLiteral("forced.csv"));
    // Radio 1 answers with code 5918, and radio 2 with 4711, which no model has.
    SimulatedRadio radios({QStringLiteral("--code"), QStringLiteral("5918"), QStringLiteral("--then"),
                           QStringLiteral("code=4711,image=") + imagePath(2)});
    ASSERT_TRUE(radios.started());
    Dealer dealer({QStringLiteral("write"), file, QStringLiteral("--port"), radios.device(), QStringLiteral("--repeat"),
                   QStringLiteral("--force"), QStringLiteral("--no-verify"), QStringLiteral("--log"), log});
    ASSERT_TRUE(dealer.prompt(1));
    // The empty answer starts radio 1. The text given for radio 2 counts only as a go-ahead,
    // because --label was not given.
    dealer.answer(QString());
    ASSERT_TRUE(dealer.prompt(2)) << dealer.errors().toStdString();
    ASSERT_TRUE(radios.nextRadio());
    dealer.answer(QStringLiteral("ignored without --label"));
    ASSERT_TRUE(dealer.prompt(3));
    // Upper-case Q ends the row as well.
    dealer.answer(QStringLiteral("Q"));
    // Exit 0, since with --force neither radio failed.
    EXPECT_EQ(dealer.finish(), 0) << dealer.errors().toStdString();
    radios.stop();

    EXPECT_EQ(dealer.outputLines(), (QStringList {QStringLiteral("radio 1: written, not asked for"),
                                                  QStringLiteral("radio 2: written, not asked for"),
                                                  QStringLiteral("2 written, 0 verified, 0 failed")}));
    const QList<QStringList> lines = RowLogLines(log);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1][Model], QStringLiteral("ZQ-410(VHF)"));
    // A code that no model has is logged as the bare code.
    EXPECT_EQ(lines[2][Model], QStringLiteral("4711"));
    for (int radio = 1; radio <= 2; ++radio) {
        EXPECT_EQ(lines[radio][Label], QString());
        EXPECT_EQ(lines[radio][Result], QStringLiteral("written"));
        // With --no-verify the verify column holds "off", while standard output says "not asked
        // for".
        EXPECT_EQ(lines[radio][Verify], QStringLiteral("off"));
        // The identity record carries the codeplug's model now.
        EXPECT_EQ((radio == 1 ? radios.image() : fileBytes(imagePath(radio))).mid(0x3D3, 5), QByteArray("7195P")) << radio;
    }
}

// The dealer must never program a radio the log does not record: a log that cannot take its
// first line keeps every radio untouched, one that fails later ends the row at once.
TEST_F(CliRow, LogThatCannotBeWrittenStopsTheRow)
{
    const QString file = codeplugFile();
    // Runs the body once for each full disk the helper sets up under the temporary folder.
    ForEachFullDisk(dir.path() + QLatin1Char('/'), 40, [&](const FullDisk &disk) {
        SimulatedRadio radio;
        ASSERT_TRUE(radio.started());
        int exitCode = -1;
        QString errors;
        disk.whileFull([&] {
            // The dealer gives no answer. finish closes stdin at once, so a tool that wrongly
            // prompts sees the end of input rather than hanging the test.
            Dealer dealer({QStringLiteral("write"), file, QStringLiteral("--port"), radio.device(), QStringLiteral("--repeat"),
                           QStringLiteral("--log"), disk.filePath(QStringLiteral("full.csv"))});
            exitCode = dealer.finish();
            errors = dealer.errors();
        });
        EXPECT_EQ(exitCode, 1);
        EXPECT_TRUE(errors.contains(QStringLiteral("full.csv")) && errors.contains(QStringLiteral("no radio was written")))
            << errors.toStdString();
        EXPECT_FALSE(errors.contains(QStringLiteral("Connect radio"))) << "no radio is asked for";
        radio.stop();
        EXPECT_TRUE(radio.log().isEmpty()) << "nothing reached the radio";
    });

    // After the first radio the log's place is taken by a folder: the second radio is written,
    // its line cannot be, and the row ends there.
    const QString log = dir.filePath(QStringLiteral("taken.csv"));
    // A row of three radios that need no per-radio setup.
    SimulatedRadio radios({QStringLiteral("--row"), QStringLiteral("3")});
    ASSERT_TRUE(radios.started());
    Dealer dealer({QStringLiteral("write"), file, QStringLiteral("--port"), radios.device(), QStringLiteral("--repeat"),
                   QStringLiteral("--no-verify"), QStringLiteral("--log"), log});
    ASSERT_TRUE(dealer.prompt(1));
    dealer.answer(QString());
    ASSERT_TRUE(dealer.prompt(2));
    // Between radio 2's prompt and its answer, the log file is replaced by a folder of the same
    // name, so radio 2's line cannot be appended.
    ASSERT_TRUE(QFile::remove(log));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.csv")));
    ASSERT_TRUE(radios.nextRadio());
    dealer.answer(QString());
    EXPECT_EQ(dealer.finish(), 1);
    EXPECT_TRUE(dealer.errors().contains(QStringLiteral("taken.csv"))) << dealer.errors().toStdString();
    // The row ends after radio 2, so the third radio is never asked for.
    EXPECT_FALSE(dealer.errors().contains(QStringLiteral("Connect radio 3"))) << dealer.errors().toStdString();
    EXPECT_TRUE(dealer.outputLines().contains(QStringLiteral("radio 2: written, not asked for")))
        << "the radio's result is still shown";
}

// Ctrl+C in the middle of a radio stops its write; the log records it as partly written.
TEST_F(CliRow, InterruptedRadioIsLoggedAsPartlyWritten)
{
    const QString file = codeplugFile();
    const QString log = dir.filePath(QStringLiteral("stopped.csv"));
    // The simulator runs with --line-timing, and the interrupt comes once progress shows 6 of 22
    // steps, in the middle of the write.
    SimulatedRadio radio({QStringLiteral("--line-timing")});
    ASSERT_TRUE(radio.started());
    Dealer dealer({QStringLiteral("write"), file, QStringLiteral("--port"), radio.device(), QStringLiteral("--repeat"),
                   QStringLiteral("--log"), log});
    ASSERT_TRUE(dealer.prompt(1));
    dealer.answer(QString());
    ASSERT_TRUE(dealer.waitForError(QStringLiteral("write 6/22")));
    dealer.interrupt();
    EXPECT_EQ(dealer.finish(), 1);
    const QList<QStringList> lines = RowLogLines(log);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1][Result], QStringLiteral("partly written"));
    EXPECT_FALSE(lines[1][Message].isEmpty());
    // The interrupted radio counts only as failed: it was neither written nor verified.
    EXPECT_EQ(dealer.outputLines().last(), QStringLiteral("0 written, 0 verified, 1 failed"));
}

// A fleet read into numbered files: the numbering goes on past files that exist, which stay as
// they were; a radio that does not answer gets no file, and its number goes to the next one.
TEST_F(CliRow, ReadRepeatNumbersFilesPastThoseThatExist)
{
    QTemporaryDir out;
    // radio-1.dat and radio-2.dat exist holding "keep", so the first prompt must be for radio 3.
    for (int n : {1, 2}) {
        QFile f(out.filePath(QStringLiteral("radio-%1.dat").arg(n)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep");
    }
    // Three radios from the programmed codeplug's memory: a normal one, one that falls silent at
    // once, and one answering with code 5918.
    SimulatedRadio radios({QStringLiteral("--then"), QStringLiteral("silent-after=0"), QStringLiteral("--then"),
                           QStringLiteral("code=5918")},
                          TestCodeplug::Programmed().memory().bytes);
    ASSERT_TRUE(radios.started());
    const QString pattern = out.filePath(QStringLiteral("radio-{n}.dat"));
    Dealer dealer({QStringLiteral("read"), QStringLiteral("--port"), radios.device(), QStringLiteral("--repeat"),
                   QStringLiteral("-o"), pattern});
    ASSERT_TRUE(dealer.prompt(3));
    dealer.answer(QString());
    ASSERT_TRUE(dealer.prompt(4)) << dealer.errors().toStdString();
    ASSERT_TRUE(radios.nextRadio());
    dealer.answer(QString());
    // The silent radio got no file, so its number 4 is offered again.
    ASSERT_TRUE(dealer.prompt(4)) << "the silent radio got no file: " << dealer.errors().toStdString();
    ASSERT_TRUE(radios.nextRadio());
    dealer.answer(QString());
    ASSERT_TRUE(dealer.prompt(5));
    dealer.answer(QStringLiteral("q"));
    // Exit 1 because one radio was not read.
    EXPECT_EQ(dealer.finish(), 1) << "one radio was not read";

    const QStringList lines = dealer.outputLines();
    ASSERT_EQ(lines.size(), 4) << dealer.errors().toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("radio 3: read into ")) && lines[0].contains(QStringLiteral("ZQ-410(UHF)")))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("radio 4: not read: "))) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("radio 4: read into ")) && lines[2].contains(QStringLiteral("ZQ-410(VHF)")))
        << lines[2].toStdString();
    EXPECT_EQ(lines[3], QStringLiteral("2 read, 1 failed"));
    EXPECT_EQ(fileBytes(out.filePath(QStringLiteral("radio-1.dat"))), QByteArray("keep"));
    EXPECT_EQ(fileBytes(out.filePath(QStringLiteral("radio-2.dat"))), QByteArray("keep"));
    // The first load must succeed before its contents are trusted. The second load supplies the
    // data checked below.
    ASSERT_EQ(LoadDataFile(out.filePath(QStringLiteral("radio-3.dat")), *Catalogue, *Language).result, ReadDataFileResult::Ok);
    const DataFileContents third = LoadDataFile(out.filePath(QStringLiteral("radio-3.dat")), *Catalogue, *Language);
    EXPECT_EQ(third.image.message.Line1, TestCodeplug::Programmed().message.Line1);
    // The fourth file records the 5918 model the last radio reported.
    EXPECT_EQ(LoadDataFile(out.filePath(QStringLiteral("radio-4.dat")), *Catalogue, *Language).image.model->Code, QStringLiteral("5918"));
}

TEST_F(CliRow, RowUsageErrors)
{
    const QString file = codeplugFile();
    struct Case
    {
        QStringList args;
        const char *says;
    };
    // Each case must exit 2 and name its problem: a --repeat read whose -o has no {n}, --log
    // without --repeat, --log with no value, and compare given two files together with --port.
    const Case cases[] = {
        {{QStringLiteral("read"), QStringLiteral("--port"), QStringLiteral("COM1"), QStringLiteral("--repeat"), QStringLiteral("-o"),
          QStringLiteral("radio.dat")},
         "{n}"},
        {{QStringLiteral("write"), file, QStringLiteral("--port"), QStringLiteral("COM1"), QStringLiteral("--log"), QStringLiteral("x.csv")},
         "--repeat"},
        {{QStringLiteral("write"), file, QStringLiteral("--port"), QStringLiteral("COM1"), QStringLiteral("--repeat"), QStringLiteral("--log")},
         "needs a value"},
        {{QStringLiteral("compare"), file, file, QStringLiteral("--port"), QStringLiteral("COM1")}, "one data file"},
    };
    for (const Case &c : cases) {
        // Dealer is used only for finish, which closes stdin so no case can wait for an answer.
        Dealer dealer(c.args);
        EXPECT_EQ(dealer.finish(), 2) << c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(dealer.errors().contains(QLatin1String(c.says))) << dealer.errors().toStdString();
    }
}

// compare FILE --port PORT: the same lines as a compare of two files, diff's exit codes.
TEST_F(CliRow, CompareWithARadio)
{
    const QString file = codeplugFile();
    {
        // A radio holding exactly the programmed codeplug compares equal: exit 0, no output.
        SimulatedRadio same({}, TestCodeplug::Programmed().memory().bytes);
        ASSERT_TRUE(same.started());
        Dealer dealer({QStringLiteral("compare"), file, QStringLiteral("--port"), same.device()});
        EXPECT_EQ(dealer.finish(), 0) << dealer.errors().toStdString();
        EXPECT_TRUE(dealer.outputLines().isEmpty());
    }
    {
        TestCodeplug other = TestCodeplug::Programmed();
        // One settings change and one removed channel must give exactly two lines, the channel
        // line first.
        other.fun.SquelchLevel = 6;
        other.channels.remove(16);
        SimulatedRadio differs({}, other.memory().bytes);
        ASSERT_TRUE(differs.started());
        // --language English comes before the command, so the text matched is English.
        Dealer dealer({QStringLiteral("--language"), QStringLiteral("English"), QStringLiteral("compare"), file,
                       QStringLiteral("--port"), differs.device()});
        EXPECT_EQ(dealer.finish(), 1) << dealer.errors().toStdString();
        const QStringList lines = dealer.outputLines();
        ASSERT_EQ(lines.size(), 2) << lines.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Channel 16"))) << lines[0].toStdString();
        EXPECT_TRUE(lines[1].contains(QStringLiteral("3 → 6"))) << lines[1].toStdString();
        differs.stop();
        // No simulator log entry may contain "57 ", since compare only reads.
        EXPECT_FALSE(differs.log().filter(QStringLiteral("57 ")).size() > 0) << "nothing was written to the radio";
    }
    {
        // A radio silent from the start gives exit 2, the error code of diff, and no comparison
        // lines.
        SimulatedRadio silent({QStringLiteral("--silent-after"), QStringLiteral("0")});
        ASSERT_TRUE(silent.started());
        Dealer dealer({QStringLiteral("compare"), file, QStringLiteral("--port"), silent.device()});
        EXPECT_EQ(dealer.finish(), 2);
        EXPECT_TRUE(dealer.outputLines().isEmpty());
    }
}

} // namespace
