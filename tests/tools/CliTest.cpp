/*
 * Runs the command-line tool as a separate process and checks its exit codes, its standard output
 * and error, and the files it writes. Each test gets its own temporary folder through the Cli
 * fixture, and cli() runs the tool once and collects the exit code and both streams as UTF-8 text.
 * Tests chain commands: new or import-csv writes a data file, then dump (often with --json, read
 * through channelsOf) or export-csv checks what was written. The exit codes seen are 0 for
 * success, 1 for a refused file or a partial import, and 2 for a usage error. CliCompare prepares
 * two different data files for the compare command.
 */
#include "support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The outcome of one run. exitCode starts at -1, so a CliRun that no run ever filled, as in the
// full-disk test when the callback does not run, matches neither success nor the codes 1 and 2.
struct CliRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Starts the tool at the path fixed when the tests are built and waits up to 30 seconds. EXPECT
// rather than ASSERT means a run that hangs is recorded as a failure but still returns what was
// read, so the caller's own checks also report. Both streams are read after the tool exits and are
// decoded as UTF-8, which the Chinese message checks depend on.
CliRun cli(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(ZQ_CLI_PATH), args);
    EXPECT_TRUE(p.waitForFinished(30000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// Opening with WriteOnly truncates any earlier file. The ASSERT leaves only this helper on failure
// and the calling test carries on, so later checks on the file show the real effect.
void writeBytes(const QString &file, const QByteArray &bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Fixture shared by every test here. Its QTemporaryDir is removed when the test ends, so the files
// a test writes never leak into the next one.
class Cli : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }
    // A hand-made file in the test's folder; its path.
    QString writeText(const QString &name, const QByteArray &bytes) const
    {
        writeBytes(path(name), bytes);
        return path(name);
    }
};

// A new file with no options is the 992-byte default. 0x3D0 is 976, so the second check covers
// bytes 976 to 983, which end 8 bytes before the end of the file.
TEST_F(Cli, NewWritesTheStartupFileAndDumpShowsIt)
{
    const CliRun made = cli({QStringLiteral("new"), QStringLiteral("-o"), path(QStringLiteral("x.dat"))});
    ASSERT_EQ(made.exitCode, 0) << qPrintable(made.err);
    QFile f(path(QStringLiteral("x.dat")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_EQ(bytes.size(), 992);
    // Fixed byte patterns at the start and near the end of the file. They are compared as they are
    // and are not parsed here.
    EXPECT_EQ(bytes.left(8), QByteArray::fromHex("5035393137450470"));
    EXPECT_EQ(bytes.mid(0x3D0, 8), QByteArray::fromHex("0000F43731393550"));

    // The plain-text dump of the file just made shows the default model, band, an empty channel
    // list and the default settings.
    const CliRun dump = cli({QStringLiteral("dump"), path(QStringLiteral("x.dat"))});
    ASSERT_EQ(dump.exitCode, 0) << qPrintable(dump.err);
    EXPECT_TRUE(dump.out.contains(QStringLiteral("Model: ZQ-410(UHF) (code 5917)")));
    EXPECT_TRUE(dump.out.contains(QStringLiteral("Band: 450 - 470MHz")));
    EXPECT_TRUE(dump.out.contains(QStringLiteral("Channels in use: 0")));
    EXPECT_TRUE(dump.out.contains(QStringLiteral("SquelchLevel = 5")));
    EXPECT_TRUE(dump.out.contains(QStringLiteral("TxTimeout = 6")));
}

// Model code 5918 with a band given as text. The JSON dump reports modelCode as a string, not a
// number, and a new file's first message line as an empty string.
TEST_F(Cli, NewForAnotherModelAndBandWithJsonDump)
{
    const QString file = path(QStringLiteral("v.dat"));
    const CliRun made = cli({QStringLiteral("new"), QStringLiteral("--model"), QStringLiteral("5918"),
                          QStringLiteral("--band"), QStringLiteral("136 - 174MHz"), QStringLiteral("-o"), file});
    ASSERT_EQ(made.exitCode, 0) << qPrintable(made.err);
    const CliRun dump = cli({QStringLiteral("dump"), file, QStringLiteral("--json")});
    ASSERT_EQ(dump.exitCode, 0);
    const QJsonObject root = QJsonDocument::fromJson(dump.out.toUtf8()).object();
    EXPECT_EQ(root.value(QStringLiteral("model")).toString(), QStringLiteral("ZQ-410(VHF)"));
    EXPECT_EQ(root.value(QStringLiteral("modelCode")).toString(), QStringLiteral("5918"));
    EXPECT_EQ(root.value(QStringLiteral("band")).toString(), QStringLiteral("136 - 174MHz"));
    EXPECT_TRUE(root.value(QStringLiteral("channels")).toArray().isEmpty());
    EXPECT_EQ(root.value(QStringLiteral("settings")).toObject().value(QStringLiteral("VoxLevel")).toInt(), 4);
    EXPECT_EQ(root.value(QStringLiteral("message")).toObject().value(QStringLiteral("line1")).toString(), QString());
}

// The bad file has the right size of 992 bytes but is all 0xFF. Only the exit code is checked for
// it, because its expected stderr text is empty.
TEST_F(Cli, RefusalsAndUsageErrorsHaveTheirExitCodes)
{
    QFile bad(path(QStringLiteral("bad.dat")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(QByteArray(992, '\xff'));
    bad.close();
    // Each case gives the arguments, the expected exit code and a piece of stderr. An empty piece
    // matches any output, since every string contains the empty string.
    const struct { QStringList args; int code; const char *stderrHas; } cases[] = {
        {{QStringLiteral("dump"), path(QStringLiteral("bad.dat"))}, 1, ""},
        {{QStringLiteral("dump"), path(QStringLiteral("missing.dat"))}, 1, "missing.dat"},
        {{QStringLiteral("new"), QStringLiteral("--model"), QStringLiteral("X"), QStringLiteral("-o"), path(QStringLiteral("y.dat"))}, 2,
         "unknown model 'X'; the models are: ZQ-410(UHF), UHF or 5917; ZQ-410(VHF), VHF or 5918"},
        {{QStringLiteral("new"), QStringLiteral("--band"), QStringLiteral("136 - 174MHz"), QStringLiteral("-o"), path(QStringLiteral("y.dat"))}, 2,
         "the ZQ-410(UHF) has no band '136 - 174MHz'; its bands (code) are: 350 - 370MHz (250), 350 - 390MHz (251)"},
        {{QStringLiteral("new"), QStringLiteral("--model"), QStringLiteral("VHF"), QStringLiteral("--band"), QStringLiteral("450-470"),
          QStringLiteral("-o"), path(QStringLiteral("y.dat"))}, 2, "136 - 150MHz (241), 136 - 174MHz (242)"},
        {{QStringLiteral("new"), QStringLiteral("--model"), QStringLiteral("VHF"), QStringLiteral("--band"), QStringLiteral("244"),
          QStringLiteral("-o"), path(QStringLiteral("y.dat"))}, 2, "has no band '244'"},
        {{QStringLiteral("new"), QStringLiteral("--language"), QStringLiteral("Klingon"), QStringLiteral("-o"), path(QStringLiteral("y.dat"))}, 2,
         "unknown language 'Klingon'"},
        {{QStringLiteral("new"), QStringLiteral("-o"), path(QStringLiteral("y.dat")), QStringLiteral("--language")}, 2,
         "--language needs a value"},
        {{QStringLiteral("new")}, 2, "-o FILE"},
        {{QStringLiteral("dump")}, 2, "exactly one FILE"},
        {{QStringLiteral("frobnicate")}, 2, "unknown command"},
        {{}, 2, "Usage"},
    };
    // Each case runs the tool once. On failure the joined arguments name the case.
    for (const auto &c : cases) {
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.exitCode, c.code) << qPrintable(c.args.join(QLatin1Char(' ')));
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.stderrHas))) << qPrintable(r.err);
    }
    // Each "new" case that names an output uses y.dat and must be refused, so y.dat must still not
    // exist once all cases have run.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("y.dat"))));
}

// Returns "<missing>" when the file cannot be opened. A file that vanished therefore compares
// unequal to real contents, including an empty file.
QByteArray contentsOf(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// `new -o` over an existing file on a disk that is full: the tool says so and the old file stays.
// The file size limit is inherited by the tool; the tmpfs needs root.
TEST_F(Cli, NewOntoAFullDiskFailsAndKeepsTheOldFile)
{
    // The helper is given the test folder with a trailing slash, the number 600 and a callback
    // that it runs with a FullDisk. Each file the callback makes lives on that disk.
    ForEachFullDisk(dir.path() + QLatin1Char('/'), 600, [&](const FullDisk &disk) {
        const QString file = disk.filePath(QStringLiteral("old.dat"));
        // The first run is outside whileFull, so it must succeed and leave the 992-byte original
        // to be guarded.
        ASSERT_EQ(cli({QStringLiteral("new"), QStringLiteral("-o"), file}).exitCode, 0);
        const QByteArray old = contentsOf(file);
        ASSERT_EQ(old.size(), 992);

        // A different model, so if this write went through, the file's contents would change.
        // After the failure the old bytes must be unchanged.
        const QStringList args{QStringLiteral("new"), QStringLiteral("--model"), QStringLiteral("5918"),
                               QStringLiteral("-o"), file};
        CliRun r;
        // r is assigned inside the callback. If whileFull never calls it, r keeps its exitCode of
        // -1 and the next check fails.
        disk.whileFull([&] { r = cli(args); });
        EXPECT_EQ(r.exitCode, 1) << qPrintable(r.err);
        EXPECT_TRUE(r.err.contains(QStringLiteral("old.dat"))) << qPrintable(r.err);
        EXPECT_EQ(contentsOf(file), old);
    });
}

// info needs no file and lists each model with its frequency limits and each band with its code,
// separated by two spaces.
TEST_F(Cli, InfoListsTheCatalogue)
{
    const CliRun r = cli({QStringLiteral("info")});
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.contains(QStringLiteral("Model ZQ-410(UHF) (code 5917)")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("Frequency limits: 67.0 - 300.0 MHz")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("400 - 480MHz  247")));
    // Beside a writable SysInfo.Ini (the build folder) every file comes from the program's folder.
    const QString bin = QFileInfo(QStringLiteral(ZQ_CLI_PATH)).absolutePath() + QLatin1Char('/');
    // bin ends with '/'. The settings line must name bin plus SysInfo.Ini, and the language line
    // must name bin itself followed directly by a newline.
    EXPECT_TRUE(r.out.contains(QStringLiteral("Mode: portable\n"))) << qPrintable(r.out);
    EXPECT_TRUE(r.out.contains(QStringLiteral("Settings: ") + bin + QStringLiteral("SysInfo.Ini\n"))) << qPrintable(r.out);
    EXPECT_TRUE(r.out.contains(QStringLiteral("Language files: ") + bin + QLatin1Char('\n'))) << qPrintable(r.out);
}

// The full help lists every command in one format and ends with the exit codes.
TEST_F(Cli, HelpListsEveryCommandThenTheExitCodes)
{
    const CliRun r = cli({QStringLiteral("--help")});
    ASSERT_EQ(r.exitCode, 0);
    // SkipEmptyParts drops blank lines, so last() is the last line that has text.
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("Exit codes:"))) << qPrintable(r.out);
    // Exactly one occurrence, so the exit-code section is not printed twice, for example once per
    // command.
    EXPECT_EQ(r.out.count(QStringLiteral("Exit codes:")), 1);
    // Each of the eleven commands must begin some line as two spaces and its name, either alone or
    // followed by a space. "  new -o FILE" matches "new", but a line "  newer" would not.
    for (const char *command : {"new", "dump", "info", "export-csv", "import-csv", "check", "compare", "print", "ports",
                                "read", "write"}) {
        const QString entry = QStringLiteral("  ") + QString::fromLatin1(command);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [&](const QString &line) {
                                    return line == entry || line.startsWith(entry + QLatin1Char(' '));
                                }))
            << command;
    }
}

// ZQ_TEST_DATA_DIR must be a string literal, because it is joined to "/" at compile time.
QString dataFile(const char *name)
{
    return QStringLiteral(ZQ_TEST_DATA_DIR "/") + QLatin1String(name);
}

// A hand-written file of the multi-radio programmer goes into a data file and comes back out in
// the same format; export then import then export changes nothing.
TEST_F(Cli, CsvImportAndExportRoundTrip)
{
    const QString dat = path(QStringLiteral("in.dat"));
    // The import reports its count on stderr even when it succeeds, and the result is a full
    // 992-byte data file.
    const CliRun imported = cli({QStringLiteral("import-csv"), dataFile("channels-uhf.csv"), QStringLiteral("-o"), dat});
    ASSERT_EQ(imported.exitCode, 0) << qPrintable(imported.err);
    EXPECT_EQ(imported.err, QStringLiteral("zq410-cli: 4 channels imported\n"));
    EXPECT_EQ(contentsOf(dat).size(), 992);

    const QString csv = path(QStringLiteral("out.csv"));
    const CliRun exported = cli({QStringLiteral("export-csv"), dat, QStringLiteral("-o"), csv});
    ASSERT_EQ(exported.exitCode, 0) << qPrintable(exported.err);
    // The export uses CRLF line endings and 21 columns. Locations 1, 2, 3 and 5 keep the channel
    // numbers of the input, and channel 4 stays empty, so no row is written for it.
    const QByteArray expected =
        "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,"
        "Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n"
        "1,,460.12500,+,5.00000,Tone,100.0,88.5,023,NN,023,Tone->Tone,NFM,5.00,,High,,,,,\r\n"
        "2,,462.56250,,0.00000,TSQL,131.8,131.8,023,NN,023,Tone->Tone,FM,5.00,S,Low,,,,,\r\n"
        "3,,455.00000,off,0.00000,DTCS,88.5,88.5,754,RN,754,Tone->Tone,FM,5.00,,High,,,,,\r\n"
        "5,,465.00000,-,5.00000,Cross,67.0,88.5,023,NR,125,Tone->DTCS,FM,5.00,,Low,,,,,\r\n";
    EXPECT_EQ(contentsOf(csv), expected);

    // The exported CSV is imported again, and its export overwrites out.csv. Equal text shows that
    // a second round changes nothing.
    const QString again = path(QStringLiteral("again.dat"));
    ASSERT_EQ(cli({QStringLiteral("import-csv"), csv, QStringLiteral("-o"), again}).exitCode, 0);
    ASSERT_EQ(cli({QStringLiteral("export-csv"), again, QStringLiteral("-o"), csv}).exitCode, 0);
    EXPECT_EQ(contentsOf(csv), expected);
}

// A partial import exits with 1 even though one channel was written. The summary comes first, then
// one line per skipped row, naming its line in the file.
TEST_F(Cli, CsvImportListsSkippedLinesAndExitsOne)
{
    const QString dat = path(QStringLiteral("skips.dat"));
    const CliRun r = cli({QStringLiteral("import-csv"), dataFile("channels-skips.csv"), QStringLiteral("-o"), dat});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, QStringLiteral("zq410-cli: 1 channel imported, 2 rows skipped: 1 beyond channel 16, "
                                    "1 in a mode the radio lacks\n"
                                    "zq410-cli: Line 3 skipped: channel 40 is not between 1 and 16.\n"
                                    "zq410-cli: Line 4 skipped: the radio has no mode AM.\n"));
    const CliRun dump = cli({QStringLiteral("dump"), dat, QStringLiteral("--json")});
    ASSERT_EQ(dump.exitCode, 0);
    // Only the row that was not skipped reaches the file, on the channel whose receive frequency
    // is 460.00000.
    const QJsonArray channels = QJsonDocument::fromJson(dump.out.toUtf8()).object().value(QStringLiteral("channels")).toArray();
    ASSERT_EQ(channels.size(), 1);
    EXPECT_EQ(channels[0].toObject().value(QStringLiteral("rx")).toString(), QStringLiteral("460.00000"));
}

TEST_F(Cli, CsvImportIntoAnExistingFileKeepsItsOtherChannelsAndModel)
{
    const QString base = path(QStringLiteral("base.dat"));
    ASSERT_EQ(cli({QStringLiteral("import-csv"), dataFile("channels-uhf.csv"), QStringLiteral("-o"), base}).exitCode, 0);
    QFile one(path(QStringLiteral("one.csv")));
    ASSERT_TRUE(one.open(QIODevice::WriteOnly));
    // Only Location and Frequency are given. The imported row takes channel 2, and the other
    // columns are left to the tool's defaults.
    one.write("Location,Frequency\n2,461.0\n");
    one.close();
    const QString merged = path(QStringLiteral("merged.dat"));
    const CliRun r = cli({QStringLiteral("import-csv"), one.fileName(), QStringLiteral("--into"), base,
                          QStringLiteral("-o"), merged});
    ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);
    const QString csv = path(QStringLiteral("merged.csv"));
    ASSERT_EQ(cli({QStringLiteral("export-csv"), merged, QStringLiteral("-o"), csv}).exitCode, 0);
    // The text ends with CRLF, so splitting on '\n' gives the header, four rows and an empty part
    // after the last newline, 6 in all. Each part keeps its trailing '\r', hence the '\r' in the
    // expected row.
    const QList<QByteArray> lines = contentsOf(csv).split('\n');
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines[1].startsWith("1,,460.12500,+,"));
    // Channel 2 is replaced, with 88.5 tones, code 023, FM, step 5.00 and High power filled in.
    // Channels 1, 3 and 5 from base.dat keep their rows.
    EXPECT_EQ(lines[2], "2,,461.00000,,0.00000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,\r");
    EXPECT_TRUE(lines[3].startsWith("3,,455.00000,off,"));
    EXPECT_TRUE(lines[4].startsWith("5,,465.00000,-,"));
}

// Only a file that is no channel list, or one of which no row can be imported, writes nothing.
TEST_F(Cli, CsvRefusalsWriteNothing)
{
    // names.csv has no Location column. In marine.csv, 156.8 and 156.3 MHz lie outside the 300 to
    // 650 MHz that the default model takes, so no row can be placed.
    const QString notAList = writeText(QStringLiteral("names.csv"), "Name,Comment\nBase,north\n");
    const QString allOutside = writeText(QStringLiteral("marine.csv"), "Location,Frequency\n1,156.8\n2,156.3\n");
    const QString out = path(QStringLiteral("never.dat"));
    const QString keep = path(QStringLiteral("keep.dat"));
    // keep.dat is a target for several refused imports and must stay byte for byte as written
    // here.
    ASSERT_EQ(cli({QStringLiteral("new"), QStringLiteral("-o"), keep}).exitCode, 0);
    const QByteArray kept = contentsOf(keep);
    const QString csv = dataFile("channels-uhf.csv");
    // The cases cover a file that is no list, rows that are all out of range, an input file that
    // does not exist, an unknown model, --into together with --band, no output, and --place values
    // outside numbered, order or order:N where N runs from 1 to 16.
    const struct { QStringList args; int code; const char *stderrHas; } cases[] = {
        {{QStringLiteral("import-csv"), notAList, QStringLiteral("-o"), out}, 1,
         "Nothing was imported: the file has no column Location."},
        {{QStringLiteral("import-csv"), notAList, QStringLiteral("-o"), keep}, 1, "no column Location"},
        {{QStringLiteral("import-csv"), allOutside, QStringLiteral("-o"), keep}, 1,
         "0 channels imported, 2 rows skipped: 2 outside 300-650 MHz"},
        {{QStringLiteral("import-csv"), path(QStringLiteral("missing.csv")), QStringLiteral("-o"), out}, 1, "missing.csv"},
        {{QStringLiteral("import-csv"), csv, QStringLiteral("--model"), QStringLiteral("X"), QStringLiteral("-o"), out}, 2,
         "unknown model"},
        {{QStringLiteral("import-csv"), csv, QStringLiteral("--into"), keep, QStringLiteral("--band"),
          QStringLiteral("450 - 470MHz"), QStringLiteral("-o"), out}, 2, "--into"},
        {{QStringLiteral("import-csv"), csv}, 2, "-o OUT.dat"},
        {{QStringLiteral("import-csv"), csv, QStringLiteral("--place"), QStringLiteral("sideways"), QStringLiteral("-o"), out},
         2, "--place takes numbered, order or order:FIRST"},
        {{QStringLiteral("import-csv"), csv, QStringLiteral("--place"), QStringLiteral("order:x"), QStringLiteral("-o"), out},
         2, "--place takes"},
        {{QStringLiteral("import-csv"), csv, QStringLiteral("--place"), QStringLiteral("order:17"), QStringLiteral("-o"), out},
         2, "order:FIRST needs a channel from 1 to 16"},
        {{QStringLiteral("import-csv"), csv, QStringLiteral("--place"), QStringLiteral("order:0"), QStringLiteral("-o"), out},
         2, "order:FIRST needs a channel from 1 to 16"},
        {{QStringLiteral("export-csv"), path(QStringLiteral("missing.dat")), QStringLiteral("-o"), out}, 1, "missing.dat"},
        {{QStringLiteral("export-csv"), keep}, 2, "-o OUT.csv"},
    };
    for (const auto &c : cases) {
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.exitCode, c.code) << qPrintable(c.args.join(QLatin1Char(' ')));
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.stderrHas))) << qPrintable(r.err);
    }
    // No case may create never.dat, whether it is refused with exit 1 or with exit 2.
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_EQ(contentsOf(keep), kept);
}

// The channels of a data file as dump --json shows them: number and RX frequency.
QMap<int, QString> channelsOf(const QString &dat, QString *band = nullptr)
{
    const CliRun dump = cli({QStringLiteral("dump"), dat, QStringLiteral("--json")});
    EXPECT_EQ(dump.exitCode, 0) << qPrintable(dump.err);
    const QJsonObject root = QJsonDocument::fromJson(dump.out.toUtf8()).object();
    if (band)
        *band = root.value(QStringLiteral("band")).toString();
    QMap<int, QString> channels;
    for (const QJsonValue &c : root.value(QStringLiteral("channels")).toArray())
        channels.insert(c.toObject().value(QStringLiteral("number")).toInt(), c.toObject().value(QStringLiteral("rx")).toString());
    return channels;
}

// A 2 m list counted from 0, as published: onto a new VHF codeplug it lands from channel 1 in the
// band that holds it; the report names the channels, summary first.
TEST_F(Cli, CsvImportPlacesTheRowsAndChoosesTheBand)
{
    // Locations count from 0 here. Rows 0, 1 and 4 go to channels 1, 2 and 5, row 20 would be
    // channel 21 and is skipped, and 439 MHz lies outside the 67 to 300 MHz of model 5918.
    const QString list = writeText(QStringLiteral("2m.csv"),
                                   "Location,Name,Frequency,Duplex,Offset\n"
                                   "0,Call,146.520000,,\n"
                                   "1,Rep A,146.940000,-,0.600000\n"
                                   "4,Odd,147.001200,,\n"
                                   "20,Far,145.500000,,\n"
                                   "5,70cm,439.000000,,\n");
    const QString dat = path(QStringLiteral("2m.dat"));
    const QStringList args{QStringLiteral("import-csv"), list, QStringLiteral("--model"), QStringLiteral("5918"),
                           QStringLiteral("-o"), dat};
    // Exit 1 because two rows are skipped. 147.0012 is rounded to 147.00000 for both receive and
    // transmit, and that counts as the one adjusted channel.
    const CliRun r = cli(args);
    EXPECT_EQ(r.exitCode, 1) << qPrintable(r.err);
    EXPECT_EQ(r.err, QStringLiteral(
                         "zq410-cli: 3 channels imported, 1 adjusted, 2 rows skipped: 1 beyond channel 16, "
                         "1 outside 67-300 MHz\n"
                         "zq410-cli: Band 136 - 150MHz chosen: it holds the most of the channels.\n"
                         "zq410-cli: Channel 5 (Odd): RX Frequency 147.00120 became 147.00000.\n"
                         "zq410-cli: Channel 5 (Odd): TX Frequency 147.00120 became 147.00000.\n"
                         "zq410-cli: Line 5 (Far) skipped: channel 21 is not between 1 and 16.\n"
                         "zq410-cli: Line 6 (70cm) skipped: RX Frequency 439.00000 is outside the 67.00000 .. 300.00000 MHz "
                         "the model takes.\n"));
    QString band;
    EXPECT_EQ(channelsOf(dat, &band), (QMap<int, QString>{{1, QStringLiteral("146.52000")},
                                                          {2, QStringLiteral("146.94000")},
                                                          {5, QStringLiteral("147.00000")}}));
    EXPECT_EQ(band, QStringLiteral("136 - 150MHz"));

    // --band keeps the band given; the channels come in with a note.
    const CliRun given = cli(args + QStringList{QStringLiteral("--band"), QStringLiteral("150 - 174MHz")});
    EXPECT_TRUE(given.err.startsWith(QStringLiteral("zq410-cli: 3 channels imported, 1 adjusted, 3 outside the band "
                                                    "150 - 174MHz, 2 rows skipped")))
        << qPrintable(given.err);
    EXPECT_TRUE(given.err.contains(QStringLiteral("Channel 1 (Call): RX Frequency 146.52000 is outside the band "
                                                  "150 - 174MHz.")))
        << qPrintable(given.err);
    // Called only to read the band of the rewritten file. The channel map is not checked.
    channelsOf(dat, &band);
    EXPECT_EQ(band, QStringLiteral("150 - 174MHz"));

    // In file order from channel 15: two rows find a place.
    const CliRun ordered = cli(args + QStringList{QStringLiteral("--place"), QStringLiteral("order:15")});
    EXPECT_EQ(ordered.exitCode, 1);
    EXPECT_EQ(channelsOf(dat), (QMap<int, QString>{{15, QStringLiteral("146.52000")}, {16, QStringLiteral("146.94000")}}));
    EXPECT_TRUE(ordered.err.contains(QStringLiteral("Line 4 (Odd) skipped: there is no channel after channel 16.")))
        << qPrintable(ordered.err);
}

// --dry-run prints what the import would do and writes nothing; --replace empties the channels the
// file does not set.
TEST_F(Cli, CsvDryRunAndReplace)
{
    const QString base = path(QStringLiteral("base.dat"));
    ASSERT_EQ(cli({QStringLiteral("import-csv"), dataFile("channels-uhf.csv"), QStringLiteral("-o"), base}).exitCode, 0);
    const QByteArray before = contentsOf(base);
    // Semicolons and a decimal comma: "461,0" must be read as 461.00000.
    const QString one = writeText(QStringLiteral("one.csv"), "Location;Name;Frequency\n2;Talk;461,0\n");
    const QStringList args{QStringLiteral("import-csv"), one, QStringLiteral("--into"), base, QStringLiteral("--replace")};

    // No -o is given, so nothing may be written. --replace clears channels 1, 3 and 5 of base.dat,
    // which the file does not set.
    const CliRun dry = cli(args + QStringList{QStringLiteral("--dry-run")});
    EXPECT_EQ(dry.exitCode, 0) << qPrintable(dry.err);
    EXPECT_EQ(dry.err, QStringLiteral("zq410-cli: 1 channel imported, 3 cleared\n"));
    EXPECT_EQ(contentsOf(base), before);
    // QDir sorts by name by default, so this list says that the folder holds exactly the two input
    // files.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{QStringLiteral("base.dat"), QStringLiteral("one.csv")}))
        << "no file written";

    const QString replaced = path(QStringLiteral("replaced.dat"));
    const CliRun real = cli(args + QStringList{QStringLiteral("-o"), replaced});
    EXPECT_EQ(real.exitCode, 0);
    // The real run reports exactly what the dry run reported, so the dry run's report matches the
    // actual effect.
    EXPECT_EQ(real.err, dry.err);
    EXPECT_EQ(channelsOf(replaced), (QMap<int, QString>{{2, QStringLiteral("461.00000")}}));

    // Onto a file whose band holds few of the channels: its band stays, and the one that holds them
    // is named.
    const QString seventy = writeText(QStringLiteral("70cm.csv"), "Location,Frequency\n1,432.1\n2,439.05\n");
    const CliRun note = cli({QStringLiteral("import-csv"), seventy, QStringLiteral("--into"), base,
                             QStringLiteral("--dry-run")});
    EXPECT_EQ(note.exitCode, 0);
    EXPECT_TRUE(note.err.startsWith(
        QStringLiteral("zq410-cli: 2 channels imported, 2 outside the band 450 - 470MHz\n"
                       "zq410-cli: Most of the channels lie outside the band 450 - 470MHz; the band 400 - 480MHz "
                       "holds the most of them.\n"
                       "zq410-cli: Channel 1: RX Frequency 432.10000 is outside the band 450 - 470MHz.\n")))
        << qPrintable(note.err);
}

// Files as spreadsheets save them: "Unicode text" (UTF-16 with a BOM, tabs) with decimal commas.
TEST_F(Cli, CsvImportReadsUnicodeTextWithTabs)
{
    // Tab-separated text with CRLF endings, a non-ASCII letter, two CJK characters and decimal
    // commas.
    const QString text = QStringLiteral("Location\tName\tFrequency\tTone\tcToneFreq\r\n"
                                        "1\tKanal \u00e4\t446,00625\tTSQL\t88,5\r\n"
                                        "2\t\u9891\u9053\t446,09375\t\t\r\n");
    // Builds UTF-16 little-endian text after the FF FE byte-order mark: each character's low byte
    // comes first, so U+00E4 becomes E4 00. Every character used lies in the Basic Multilingual
    // Plane, so each one is one QChar.
    QByteArray bytes("\xFF\xFE");
    for (QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    const QString list = writeText(QStringLiteral("pmr.txt"), bytes);
    const QString dat = path(QStringLiteral("pmr.dat"));
    const CliRun r = cli({QStringLiteral("import-csv"), list, QStringLiteral("-o"), dat});
    EXPECT_EQ(r.exitCode, 0) << qPrintable(r.err);
    EXPECT_EQ(r.err, QStringLiteral("zq410-cli: 2 channels imported\n"
                                    "zq410-cli: Band 400 - 480MHz chosen: it holds the most of the channels.\n"));
    EXPECT_EQ(channelsOf(dat), (QMap<int, QString>{{1, QStringLiteral("446.00625")}, {2, QStringLiteral("446.09375")}}));
}

// The model by its name, the part in brackets or its code, in any case; the band as info lists
// it, without blanks or "MHz", or by its code.
TEST_F(Cli, ModelsAndBandsAsPeopleWriteThem)
{
    // A null model or band leaves that option out. A null modelName marks a case that must be
    // refused with exit 2. Without --band, model 5918 gets 150 to 174 MHz and model 5917 gets 450
    // to 470 MHz, and "0xf3" is a band code in hex form.
    const struct
    {
        const char *model;
        const char *band;
        const char *modelName;
        const char *bandText;
    } cases[] = {
        {"VHF", nullptr, "ZQ-410(VHF)", "150 - 174MHz"},
        {"uhf", nullptr, "ZQ-410(UHF)", "450 - 470MHz"},
        {"zq-410(vhf)", "136-174", "ZQ-410(VHF)", "136 - 174MHz"},
        {"ZQ-410 VHF", "136 - 174", "ZQ-410(VHF)", "136 - 174MHz"},
        {"5918", "136-174mhz", "ZQ-410(VHF)", "136 - 174MHz"},
        {"vhf", "242", "ZQ-410(VHF)", "136 - 174MHz"},
        {"VHF", "0xf3", "ZQ-410(VHF)", "216 - 223MHz"},
        {nullptr, "27-72", nullptr, nullptr},
        {nullptr, "400-480MHz", "ZQ-410(UHF)", "400 - 480MHz"},
        {"UHF", " 450 - 470 MHz ", "ZQ-410(UHF)", "450 - 470MHz"},
    };
    const QString file = path(QStringLiteral("forms.dat"));
    for (const auto &c : cases) {
        QStringList args{QStringLiteral("new"), QStringLiteral("-o"), file};
        if (c.model)
            args << QStringLiteral("--model") << QString::fromUtf8(c.model);
        if (c.band)
            args << QStringLiteral("--band") << QString::fromUtf8(c.band);
        // Removed before each run, so a file left by the previous case cannot pass the check that
        // no file was written, or the dump.
        QFile::remove(file);
        const CliRun made = cli(args);
        if (!c.modelName) {
            EXPECT_EQ(made.exitCode, 2) << qPrintable(args.join(QLatin1Char(' ')));
            EXPECT_FALSE(QFile::exists(file));
            continue;
        }
        ASSERT_EQ(made.exitCode, 0) << qPrintable(args.join(QLatin1Char(' '))) << qPrintable(made.err);
        const QJsonObject root = QJsonDocument::fromJson(cli({QStringLiteral("dump"), file, QStringLiteral("--json")}).out.toUtf8()).object();
        EXPECT_EQ(root.value(QStringLiteral("model")).toString(), QString::fromUtf8(c.modelName)) << qPrintable(args.join(QLatin1Char(' ')));
        EXPECT_EQ(root.value(QStringLiteral("band")).toString(), QString::fromUtf8(c.bandText)) << qPrintable(args.join(QLatin1Char(' ')));
    }
}

// What the tool says names the file and the reason, and no message box's caption stands before it.
TEST_F(Cli, MessagesNameTheFileAndTheReasonWithoutACaption)
{
    // A CSV file and random bytes are both refused with exit 1, with the same message naming the
    // file in native separators, and nothing is printed on stdout.
    const QString csv = dataFile("channels-uhf.csv");
    const QString random = path(QStringLiteral("random.bin"));
    writeBytes(random, QByteArray::fromHex("8f3a00c1d2e3f405162738495061728394a5b6c7d8e9fa0b1c2d3e4f5061728394"));
    for (const QString &file : {csv, random}) {
        const CliRun r = cli({QStringLiteral("dump"), file});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, QStringLiteral("zq410-cli: The file \"%1\" is not a data file of this program: it does not begin "
                                        "with the code of a supported radio model (P5917, P5918). Nothing was changed.\n")
                             .arg(QDir::toNativeSeparators(file)));
        EXPECT_TRUE(r.out.isEmpty());
    }

    // Two data files run together: read, with a word on the bytes not read.
    const QString single = path(QStringLiteral("single.dat"));
    ASSERT_EQ(cli({QStringLiteral("new"), QStringLiteral("-o"), single}).exitCode, 0);
    const QString doubled = path(QStringLiteral("doubled.dat"));
    // 2 × 992 = 1984 bytes. The first file is read, exit 0, and stderr notes that the other bytes
    // were not read.
    writeBytes(doubled, contentsOf(single) + contentsOf(single));
    const CliRun r = cli({QStringLiteral("dump"), doubled});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.contains(QStringLiteral("Model: ZQ-410(UHF)")));
    EXPECT_EQ(r.err, QStringLiteral("zq410-cli: The file \"%1\" holds 1984 bytes; a data file of the ZQ-410(UHF) holds "
                                    "992. Only the first 992 bytes were read.\n")
                         .arg(QDir::toNativeSeparators(doubled)));
}

// The messages are English unless --language names another language, by its file's name in any
// case or by its locale, whatever language the program is set to.
TEST_F(Cli, MessagesInEnglishUnlessALanguageIsChosen)
{
    // A copy of the tool beside settings that choose Chinese.
    const QString bin = QFileInfo(QStringLiteral(ZQ_CLI_PATH)).absolutePath() + QLatin1Char('/');
    // The copy runs from the test folder beside its own language files and settings. By the rule
    // checked in InfoListsTheCatalogue, it takes them from there and not from the build folder.
    const QString tool = path(QStringLiteral("zq410-cli"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZQ_CLI_PATH), tool));
    for (const char *name : {"English.Ini", "Chinese.Ini"})
        ASSERT_TRUE(QFile::copy(bin + QLatin1String(name), path(QLatin1String(name))));
    writeBytes(path(QStringLiteral("SysInfo.Ini")), "[SysInfo]\nLanguage=English|Chinese\nDefaultLanguage=1\n");
    const QString csv = dataFile("channels-uhf.csv");
    // Like cli() but starts the copy, so the settings written above apply.
    auto run = [&](QStringList args) {
        QProcess p;
        p.start(tool, args);
        EXPECT_TRUE(p.waitForFinished(30000));
        return CliRun{p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    };
    const QString english = QStringLiteral("is not a data file of this program");
    const QString chinese = QStringLiteral("不是本软件的数据文件");
    // With no option the messages stay English despite the settings. The language can be named by
    // its file's name in any case or by its locale, in short or full form.
    const struct
    {
        QStringList options;
        QString expected;
    } cases[] = {
        {{}, english},
        {{QStringLiteral("--language"), QStringLiteral("chinese")}, chinese},
        {{QStringLiteral("--language"), QStringLiteral("zh")}, chinese},
        {{QStringLiteral("--language"), QStringLiteral("ZH_cn")}, chinese},
        {{QStringLiteral("--language"), QStringLiteral("en")}, english},
    };
    for (const auto &c : cases) {
        const CliRun r = run(QStringList{QStringLiteral("dump"), csv} + c.options);
        EXPECT_EQ(r.exitCode, 1) << qPrintable(c.options.join(QLatin1Char(' ')));
        EXPECT_TRUE(r.err.contains(c.expected)) << qPrintable(r.err);
        // The caption of a message box, in either language, must not appear before the message.
        EXPECT_FALSE(r.err.contains(QStringLiteral("提示")) || r.err.contains(QStringLiteral("Confirmation")));
    }
    // Before the command as well as after it, print included.
    EXPECT_TRUE(run({QStringLiteral("--language"), QStringLiteral("Chinese"), QStringLiteral("dump"), csv}).err.contains(chinese));
    // print of a CSV is refused before any PDF is made, and the refusal is also translated.
    const CliRun print = run({QStringLiteral("--language"), QStringLiteral("zh"), QStringLiteral("print"), csv,
                              QStringLiteral("--pdf"), path(QStringLiteral("never.pdf"))});
    EXPECT_EQ(print.exitCode, 1);
    EXPECT_TRUE(print.err.contains(chinese)) << qPrintable(print.err);

    // An unknown language is a usage error, with exit 2, and the message lists each language with
    // its locales.
    const CliRun unknown = run({QStringLiteral("dump"), csv, QStringLiteral("--language"), QStringLiteral("Klingon")});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("the languages are: English (en_US, en), Chinese (zh_CN, zh)")))
        << qPrintable(unknown.err);
}

// Drops the "saved" key, so two dumps differ only if something other than the save time differs.
QJsonObject withoutSaveDate(const QString &json)
{
    QJsonObject root = QJsonDocument::fromJson(json.toUtf8()).object();
    root.remove(QStringLiteral("saved"));
    return root;
}

// What dump --json prints makes the same data file again; only the save date in the header differs.
TEST_F(Cli, JsonRoundTripGivesTheSameFile)
{
    const QString first = path(QStringLiteral("first.dat"));
    const CliRun made = cli({QStringLiteral("new"), QStringLiteral("--from-json"), dataFile("codeplug.json"),
                             QStringLiteral("-o"), first});
    ASSERT_EQ(made.exitCode, 0) << qPrintable(made.err);
    const CliRun dump = cli({QStringLiteral("dump"), first, QStringLiteral("--json")});
    ASSERT_EQ(dump.exitCode, 0);
    QFile source(dataFile("codeplug.json"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    // QJsonObject equality ignores key order and spacing, so the dump must carry the same content
    // as the source, apart from the save time.
    EXPECT_EQ(withoutSaveDate(dump.out), withoutSaveDate(QString::fromUtf8(source.readAll())));

    QFile json(path(QStringLiteral("dumped.json")));
    ASSERT_TRUE(json.open(QIODevice::WriteOnly));
    json.write(dump.out.toUtf8());
    json.close();
    const QString second = path(QStringLiteral("second.dat"));
    ASSERT_EQ(cli({QStringLiteral("new"), QStringLiteral("--from-json"), json.fileName(), QStringLiteral("-o"), second})
                  .exitCode,
              0);
    const QByteArray a = contentsOf(first);
    const QByteArray b = contentsOf(second);
    ASSERT_EQ(a.size(), 992);
    ASSERT_EQ(b.size(), 992);
    // Bytes 8 to 15 are left out. The save time set by hand in
    // OnlyTheSaveDateDifferingIsTheSameAndExitsZero lies at offset 8 to 13, within this window.
    EXPECT_EQ(a.left(8), b.left(8));
    EXPECT_EQ(a.mid(16), b.mid(16));
}

// A tone of the JSON follows the one tone rule of every other entry: another spelling of a tone
// is taken as it is, anything else is stored as the rule has it and told on standard error.
TEST_F(Cli, JsonTonesFollowTheToneRuleAndChangesAreTold)
{
    QFile source(dataFile("codeplug.json"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(source.readAll());
    // Three edits of the sample JSON. Each source text is asserted first, so a change to
    // codeplug.json fails here and not with a puzzling result later.
    for (const auto &[from, to] : {std::pair{"\"decode\": \"D754I\"", "\"decode\": \"D75\""},
                                   std::pair{"\"encode\": \"100.0\"", "\"encode\": \"835.0\""},
                                   std::pair{"\"encode\": \"D023N\"", "\"encode\": \"d023\""}}) {
        ASSERT_TRUE(text.contains(QString::fromUtf8(from))) << from;
        text.replace(QString::fromUtf8(from), QString::fromUtf8(to));
    }
    QFile json(path(QStringLiteral("tones.json")));
    ASSERT_TRUE(json.open(QIODevice::WriteOnly));
    json.write(text.toUtf8());
    json.close();
    const QString out = path(QStringLiteral("tones.dat"));
    const CliRun made = cli({QStringLiteral("new"), QStringLiteral("--from-json"), json.fileName(), QStringLiteral("-o"), out});
    ASSERT_EQ(made.exitCode, 0) << qPrintable(made.err);
    // trimmed() drops the final newline, so the split gives exactly the reported lines. "d023" is
    // taken silently as another spelling, so only two changes are reported.
    const QStringList told = made.err.trimmed().split('\n');
    ASSERT_EQ(told.size(), 2) << qPrintable(made.err);
    EXPECT_TRUE(told[0].endsWith(QStringLiteral("Channel 1, QT/DQT Enc: 835.0 became 290.0."))) << qPrintable(told[0]);
    EXPECT_TRUE(told[1].endsWith(QStringLiteral("Channel 7, QT/DQT Dec: D75 became D777N."))) << qPrintable(told[1]);

    const CliRun dump = cli({QStringLiteral("dump"), out, QStringLiteral("--json")});
    ASSERT_EQ(dump.exitCode, 0);
    const QJsonArray channels = QJsonDocument::fromJson(dump.out.toUtf8()).object().value("channels").toArray();
    ASSERT_EQ(channels.size(), 2);
    // What was stored: 290.0 for the changed encode tone, D777N for the changed decode tone, and
    // D023N for the lower-case spelling.
    EXPECT_EQ(channels[0].toObject().value("encode").toString(), QStringLiteral("290.0"));
    EXPECT_EQ(channels[1].toObject().value("decode").toString(), QStringLiteral("D777N"));
    EXPECT_EQ(channels[1].toObject().value("encode").toString(), QStringLiteral("D023N"));
}

TEST_F(Cli, WrongJsonIsRefusedNamingItsPath)
{
    QFile source(dataFile("codeplug.json"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QString good = QString::fromUtf8(source.readAll());
    struct Case
    {
        const char *from;
        const char *to;
        const char *stderrHas;
    };
    // Each case replaces one fragment of the good JSON, and the message must give the JSON path of
    // the fault. The duplicate case turns channel 7 into a second channel 1. The last case drops a
    // comma so that the text no longer parses.
    const Case cases[] = {
        {"\"band\": \"450 - 470MHz\"", "\"band\": \"1 - 2MHz\"", "$.band: the ZQ-410(UHF) has no band \"1 - 2MHz\""},
        {"\"modelCode\": \"5917\"", "\"modelCode\": \"9999\"", "$.modelCode: no model has the code \"9999\""},
        {"\"number\": 7", "\"number\": 17", "$.channels[1].number: not a whole number from 1 to 16"},
        {"\"number\": 7", "\"number\": 1", "$.channels[1].number: channel 1 appears more than once"},
        {"\"rx\": \"455.00000\"", "\"rx\": \"fast\"", "$.channels[1].rx: \"fast\" is not a frequency in MHz"},
        {"\"rx\": \"455.00000\"", "\"rx\": 455", "$.channels[1].rx: not a text"},
        {"\"power\": \"Low\"", "\"power\": \"Mid\"", "$.channels[1].power: \"Mid\" is not one of Low, High"},
        {"\"busyLockout\": \"Yes\",", "", "$.channels[0].busyLockout: missing"},
        {"\"SquelchLevel\": 7", "\"SquelchLevel\": 7.5", "$.settings.SquelchLevel: not a whole number from 0 to 255"},
        {"\"SquelchLevel\": 7", "\"SquelchLevel\": 7, \"Volume\": 3", "$.settings.Volume: no such setting"},
        {"\"line2\": \"CH 7\"", "\"line2\": \"\u4e2d\"", "$.message.line2: the radio cannot show"},
        {"\"line1\": \"HELLO\"", "\"line1\": \"123456789012345678901234567890123\"",
         "$.message.line1: longer than the 32 characters a line holds"},
        {"\"channels\": [", "\"channels\": 3, \"x\": [", "$.channels: not an array"},
        {"\"band\": \"450 - 470MHz\",", "\"band\": \"450 - 470MHz\"", "$: not JSON"},
    };
    const QString out = path(QStringLiteral("never.dat"));
    for (const Case &c : cases) {
        QString text = good;
        ASSERT_TRUE(text.contains(QString::fromUtf8(c.from))) << c.from;
        text.replace(QString::fromUtf8(c.from), QString::fromUtf8(c.to));
        QFile bad(path(QStringLiteral("bad.json")));
        // Each case rewrites bad.json from the good text, so only one fault is present at a time.
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bad.write(text.toUtf8());
        bad.close();
        const CliRun r = cli({QStringLiteral("new"), QStringLiteral("--from-json"), bad.fileName(), QStringLiteral("-o"), out});
        EXPECT_EQ(r.exitCode, 1) << c.to;
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.stderrHas))) << qPrintable(r.err);
    }
    EXPECT_FALSE(QFile::exists(out));
    // --from-json together with --model is a usage error, exit 2, and writes nothing.
    const CliRun mixed = cli({QStringLiteral("new"), QStringLiteral("--from-json"), dataFile("codeplug.json"),
                              QStringLiteral("--model"), QStringLiteral("5917"), QStringLiteral("-o"), out});
    EXPECT_EQ(mixed.exitCode, 2);
    EXPECT_FALSE(QFile::exists(out));
}

// A VHF codeplug with one channel, squelch 6 and a first message line; everything else as new.
const char VhfJson[] = R"json({
    "model": "ZQ-410(VHF)", "band": "136 - 174MHz",
    "channels": [{"number": 2, "rx": "150.00000", "tx": "150.00000", "decode": "67.0", "encode": "None",
                  "power": "Low", "width": "Narrow", "scanAdd": "Yes", "beatShift": "No", "busyLockout": "No"}],
    "settings": {"BatterySave": 1, "BeepTone": 1, "SquelchLevel": 6, "SideKey": 1, "TxTimeout": 6,
                 "VoxEnabled": 0, "VoxInhibitOnReceive": 0, "VoxLevel": 4, "VoiceLanguage": 1, "ScanMode": 0,
                 "VoicePrompt": 1, "HighVolInhibitTx": 1, "LowVolInhibitTx": 1, "Alarm": 0, "FmRadio": 1},
    "message": {"line1": "HI", "line2": ""}
})json";

class CliCompare : public Cli
{
protected:
    // a.dat is the default new file and b.dat is the model 5918 codeplug from VhfJson. An ASSERT
    // failing here ends the test before its body runs.
    void SetUp() override
    {
        ASSERT_EQ(cli({QStringLiteral("new"), QStringLiteral("-o"), path(QStringLiteral("a.dat"))}).exitCode, 0);
        QFile json(path(QStringLiteral("vhf.json")));
        ASSERT_TRUE(json.open(QIODevice::WriteOnly));
        json.write(VhfJson);
        json.close();
        const CliRun made = cli({QStringLiteral("new"), QStringLiteral("--from-json"), json.fileName(),
                                 QStringLiteral("-o"), path(QStringLiteral("b.dat"))});
        ASSERT_EQ(made.exitCode, 0) << qPrintable(made.err);
    }

    // Puts the command name before the given arguments.
    CliRun compare(const QStringList &args) { return cli(QStringList{QStringLiteral("compare")} + args); }
};

TEST_F(CliCompare, PrintsOneLinePerDifferenceModelAndBandFirstAndExitsOne)
{
    const CliRun r = compare({path(QStringLiteral("a.dat")), path(QStringLiteral("b.dat"))});
    EXPECT_EQ(r.exitCode, 1) << qPrintable(r.err);
    // One line per difference in a fixed order: model, band (shown as Frequency), channels,
    // settings, then the message. Each line uses an arrow and curly quotes, and the output ends
    // with a newline. Exit 1 means the files differ.
    EXPECT_EQ(r.out, QStringLiteral(
                         "Model: ZQ-410(UHF) → ZQ-410(VHF)\n"
                         "Frequency: 450 - 470MHz → 136 - 174MHz\n"
                         "Channel 2: not in use → RX Frequency 150.00000, TX Frequency 150.00000, QT/DQT Dec 67.0, "
                         "QT/DQT Enc None, TX Power Low, W/N Narrow, Scan Add Yes, Beat Shift No, Busy Lockout No\n"
                         "Squelch level: 5 → 6\n"
                         "Embedded message line 1: “” → “HI”\n"));
    EXPECT_TRUE(r.err.isEmpty()) << qPrintable(r.err);

    // The other way round, and in the language asked for.
    const CliRun chinese = compare({path(QStringLiteral("b.dat")), path(QStringLiteral("a.dat")),
                                    QStringLiteral("--language"), QStringLiteral("Chinese")});
    EXPECT_EQ(chinese.exitCode, 1) << qPrintable(chinese.err);
    // The reversed comparison also gives five lines. The channel now goes from in use to not in
    // use, so its text stands before the arrow.
    const QStringList lines = chinese.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5) << qPrintable(chinese.out);
    EXPECT_EQ(lines[0], QStringLiteral("机型：ZQ-410(VHF) → ZQ-410(UHF)"));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("信道 2：接收频率 150.00000, 发射频率 150.00000, ")))
        << qPrintable(lines[2]);
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral(" → 未使用"))) << qPrintable(lines[2]);
    EXPECT_EQ(lines[4], QStringLiteral("开机信息第 1 行：“HI” → “”"));
}

// A copy whose header carries another save date, edited by hand, is the same codeplug.
TEST_F(CliCompare, OnlyTheSaveDateDifferingIsTheSameAndExitsZero)
{
    // Six header bytes at offset 8 are overwritten. dump must show them as the save time, and
    // compare must then find no difference, exit 0, with both streams empty.
    QByteArray bytes = contentsOf(path(QStringLiteral("a.dat")));
    ASSERT_EQ(bytes.size(), 992);
    bytes.replace(8, 6, QByteArray::fromHex("E3070C1F1737")); // 2019-12-31 23:55
    QFile copy(path(QStringLiteral("copy.dat")));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(bytes);
    copy.close();
    const CliRun dump = cli({QStringLiteral("dump"), copy.fileName()});
    ASSERT_TRUE(dump.out.contains(QStringLiteral("Saved: 2019-12-31 23:55"))) << qPrintable(dump.out);

    const CliRun r = compare({path(QStringLiteral("a.dat")), copy.fileName()});
    EXPECT_EQ(r.exitCode, 0) << qPrintable(r.err);
    EXPECT_TRUE(r.out.isEmpty()) << qPrintable(r.out);
    EXPECT_TRUE(r.err.isEmpty()) << qPrintable(r.err);
}

TEST_F(CliCompare, TroubleExitsTwoNamingTheFile)
{
    QFile csv(path(QStringLiteral("list.csv")));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("Location,Name,Frequency\n1,,462.5625\n");
    csv.close();
    const QString a = path(QStringLiteral("a.dat"));
    // Every fault exits with 2 and prints nothing on stdout. A CSV given as the second file only
    // needs the exit code, because its expected text is empty.
    const struct { QStringList args; const char *stderrHas; } cases[] = {
        {{a, path(QStringLiteral("missing.dat"))}, "missing.dat"},
        {{path(QStringLiteral("missing.dat")), a}, "missing.dat"},
        {{a, csv.fileName()}, ""},
        {{a}, "two data files"},
        {{a, a, a}, "two data files"},
        {{a, a, QStringLiteral("--colour")}, "unknown option --colour"},
        {{a, a, QStringLiteral("--language")}, "--language needs a value"},
        {{a, a, QStringLiteral("--language"), QStringLiteral("Klingon")}, "Klingon"},
    };
    for (const auto &c : cases) {
        const CliRun r = compare(c.args);
        EXPECT_EQ(r.exitCode, 2) << qPrintable(c.args.join(QLatin1Char(' ')));
        EXPECT_TRUE(r.out.isEmpty()) << qPrintable(r.out);
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.stderrHas))) << qPrintable(r.err);
    }
}

} // namespace
