/*
 * Checks CSV exchange of channels in both directions. ChannelsAsCsv writes a fixed 21-column
 * header and one CR LF line per channel in use. ReadChannelCsv turns file bytes into a CsvFile of
 * rows, or refuses the whole file with a reason, and PlanImport maps those rows onto a 16-channel
 * codeplug through the model, band, raster and tone rules, giving channels, per-row skip kinds,
 * detail lines and a summary. The import helper plans every file onto an empty codeplug with
 * default choices, so a row's Location is its channel number. Cases cover the duplex and tone
 * columns, power words and watts, separators and encodings, rows skipped for unreadable values or
 * for what the radio cannot take, and an export-import round trip.
 */
#include "core/base/CodePage.h"
#include "core/codeplug/ChannelTable.h"
#include "core/i18n/LanguageTexts.h"
#include "core/i18n/TLanguage.h"
#include "core/interchange/ChannelCsv.h"
#include "core/interchange/ChannelImport.h"
#include "support/EnglishMessages.h"
#include "support/QStringPrinting.h"
#include "support/UhfModel.h"

#include <gtest/gtest.h>

namespace {

// A channel as an import makes it: beat shift and busy lockout at the new-channel values.
Channel channel(Frequency rx, std::optional<Frequency> tx, Tone decode = {}, Tone encode = {}, int power = 1,
                int width = 0, int scanAdd = 0)
{
    // Width 0 is what FM reads as and power 1 is High, so the defaults match a row whose Mode and
    // Power are empty.
    Channel c;
    c.rx = rx;
    c.tx = tx;
    c.decode = decode;
    c.encode = encode;
    c.power = power;
    c.width = width;
    c.scanAdd = scanAdd;
    c.beatShift = 1;
    c.busyLockout = 1;
    return c;
}

QByteArray utf16(const QString &text, bool littleEndian, bool bom)
{
    // UTF-16 bytes built by hand: each 16-bit code unit is written low byte first when
    // littleEndian, and the optional BOM is FF FE or FE FF to match.
    QByteArray bytes = bom ? QByteArray(littleEndian ? "\xFF\xFE" : "\xFE\xFF") : QByteArray();
    for (QChar c : text) {
        const char low = char(c.unicode() & 0xFF);
        const char high = char(c.unicode() >> 8);
        bytes.append(littleEndian ? low : high);
        bytes.append(littleEndian ? high : low);
    }
    return bytes;
}

// The exact header the export writes; column names are matched without regard to case on import,
// as the lower-case case below shows.
const char *const Header = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
                           "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE";

class ChannelCsvTest : public ::testing::Test
{
protected:
    // The file read and planned as numbered onto an empty codeplug.
    ImportPlan import(const QByteArray &csv)
    {
        const CsvFile file = ReadChannelCsv(csv, language);
        // EXPECT rather than ASSERT, since gtest's ASSERT cannot be used in a function that
        // returns a value; a refused file still yields a plan for the caller's checks to reject.
        EXPECT_TRUE(file.ok) << file.problem.toStdString();
        return PlanImport(file, ImportChoices(), QVector<std::optional<Channel>>(16), texts, all, language);
    }
    QString adjusted(int number, int column, const char *before, const char *after) const
    {
        // titles is indexed at column - 1, so passing ColRx picks the RX Frequency title.
        return language.ImportDetail.arg(language.ImportChannel.arg(number),
                                         language.ImportAdjusted.arg(texts.titles[column - 1], before, after));
    }

    ChannelTexts texts = BuiltInChannelTexts();
    TLanguage language = EnglishMessages();
    ModelBand all = UhfModel();
};

TEST_F(ChannelCsvTest, ExportWritesTheHeaderAndOneLinePerChannelInUse)
{
    struct Case
    {
        const char *name;
        Channel channel;
        const char *line;
    };
    // In the export, TX equal to RX writes an empty Duplex with offset 0, TX above or below writes
    // + or - with the difference in MHz, and no TX writes off. Width 1 writes NFM, scan add 1
    // writes S, and power 0 writes Low; TStep is 5.00 on every line.
    const Case cases[] = {
        {"simplex, no tones", channel(46012500, 46012500),
         "1,,460.12500,,0.00000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,"},
        {"plus offset, encode only", channel(44000000, 44500000, {}, Tone::ctcss(1000), 0, 1, 1),
         "1,,440.00000,+,5.00000,Tone,100.0,88.5,023,NN,023,Tone->Tone,NFM,5.00,S,Low,,,,,"},
        {"minus offset, tone squelch", channel(46500000, 46000000, Tone::ctcss(1318), Tone::ctcss(1318)),
         "1,,465.00000,-,5.00000,TSQL,131.8,131.8,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,"},
        {"no transmit, DCS both ways", channel(46000000, std::nullopt, Tone::dcs(0x023, true), Tone::dcs(0x023, false)),
         "1,,460.00000,off,0.00000,DTCS,88.5,88.5,023,NR,023,Tone->Tone,FM,5.00,,High,,,,,"},
        {"CTCSS out, DCS in", channel(46000000, 46000000, Tone::dcs(0x754, false), Tone::ctcss(670)),
         "1,,460.00000,,0.00000,Cross,67.0,88.5,023,NN,754,Tone->DTCS,FM,5.00,,High,,,,,"},
        {"DCS out, CTCSS in", channel(46000000, 46000000, Tone::ctcss(1000), Tone::dcs(0x125, true)),
         "1,,460.00000,,0.00000,Cross,88.5,100.0,125,RN,023,DTCS->Tone,FM,5.00,,High,,,,,"},
        {"decode DCS only", channel(46000000, 46000000, Tone::dcs(0x311, true)),
         "1,,460.00000,,0.00000,Cross,88.5,88.5,023,NR,311,->DTCS,FM,5.00,,High,,,,,"},
        {"decode CTCSS only", channel(46000000, 46000000, Tone::ctcss(1109)),
         "1,,460.00000,,0.00000,Cross,88.5,110.9,023,NN,023,->Tone,FM,5.00,,High,,,,,"},
        {"two DCS codes", channel(46000000, 46000000, Tone::dcs(0x031, false), Tone::dcs(0x032, false)),
         "1,,460.00000,,0.00000,Cross,88.5,88.5,032,NN,031,DTCS->DTCS,FM,5.00,,High,,,,,"},
        {"two CTCSS tones", channel(46000000, 46000000, Tone::ctcss(1000), Tone::ctcss(885)),
         "1,,460.00000,,0.00000,Cross,88.5,100.0,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,"},
        {"encode DCS only", channel(46000000, 46000000, {}, Tone::dcs(0x023, false)),
         "1,,460.00000,,0.00000,Cross,88.5,88.5,023,NN,023,DTCS->,FM,5.00,,High,,,,,"},
    };
    for (const Case &c : cases) {
        const QByteArray csv = ChannelsAsCsv({c.channel});
        EXPECT_EQ(csv, QByteArray(Header) + "\r\n" + c.line + "\r\n") << c.name;
    }
    // An unused place writes no line, but the numbers keep their places, so the only channel comes
    // out as Location 2; the two CR LFs end the header and that one line.
    const QByteArray sparse = ChannelsAsCsv({std::nullopt, channel(46000000, 46000000), std::nullopt});
    EXPECT_EQ(sparse.count("\r\n"), 2);
    EXPECT_TRUE(sparse.contains("\r\n2,,460.00000,"));
}

TEST_F(ChannelCsvTest, EveryDuplexAndToneCaseIsRead)
{
    struct Case
    {
        const char *columns; // Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode
        std::optional<Frequency> tx;
        Tone encode;
        Tone decode;
    };
    // Duplex + or - adds or subtracts Offset in MHz (460 - 10 gives 450), split takes Offset as
    // the TX frequency, and off in any case clears TX. Tone sets only the encode tone from
    // rToneFreq, while TSQL uses cToneFreq for both tones. DTCS uses DtcsCode for both and ignores
    // RxDtcsCode, with polarity letters for encode then decode in either case. Cross follows
    // CrossMode: left of the arrow is the encode tone, right is the decode tone, and DCS decode
    // comes from RxDtcsCode.
    const Case cases[] = {
        {",,,,,,,,", 46000000, {}, {}},
        {"+,5.0,,,,,,,", 46500000, {}, {}},
        {"-,10,,,,,,,", 45000000, {}, {}},
        {"split,455.5,,,,,,,", 45550000, {}, {}},
        {"off,0,,,,,,,", std::nullopt, {}, {}},
        {"OFF,,,,,,,,", std::nullopt, {}, {}},
        {",,Tone,100.0,123.0,,,,", 46000000, Tone::ctcss(1000), {}},
        {",,TSQL,100.0,123.0,,,,", 46000000, Tone::ctcss(1230), Tone::ctcss(1230)},
        {",,DTCS,,,23,NN,754,", 46000000, Tone::dcs(0x023, false), Tone::dcs(0x023, false)},
        {",,DTCS,,,023,RN,,", 46000000, Tone::dcs(0x023, true), Tone::dcs(0x023, false)},
        {",,DTCS,,,023,NR,,", 46000000, Tone::dcs(0x023, false), Tone::dcs(0x023, true)},
        {",,DTCS,,,023,rr,,", 46000000, Tone::dcs(0x023, true), Tone::dcs(0x023, true)},
        {",,Cross,67.0,71.9,,,,Tone->Tone", 46000000, Tone::ctcss(670), Tone::ctcss(719)},
        {",,Cross,67.0,71.9,,NR,754,Tone->DTCS", 46000000, Tone::ctcss(670), Tone::dcs(0x754, true)},
        {",,Cross,67.0,71.9,125,RN,754,DTCS->Tone", 46000000, Tone::dcs(0x125, true), Tone::ctcss(719)},
        {",,Cross,67.0,71.9,125,NN,754,DTCS->", 46000000, Tone::dcs(0x125, false), {}},
        {",,Cross,67.0,71.9,125,NR,754,->DTCS", 46000000, {}, Tone::dcs(0x754, true)},
        {",,Cross,67.0,71.9,125,NN,754,->Tone", 46000000, {}, Tone::ctcss(719)},
        {",,Cross,67.0,71.9,125,RN,754,DTCS->DTCS", 46000000, Tone::dcs(0x125, true), Tone::dcs(0x754, false)},
        {",,Cross,67.0,71.9,125,NN,754,Tone->", 46000000, Tone::ctcss(670), {}},
    };
    for (const Case &c : cases) {
        const QByteArray csv = "Location,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
                               "RxDtcsCode,CrossMode\n3,460.000000,"
                               + QByteArray(c.columns) + "\n";
        const ImportPlan result = import(csv);
        ASSERT_EQ(result.channels.size(), 1) << c.columns << ": " << result.details.join('\n').toStdString();
        EXPECT_EQ(result.channels[0].number, 3) << c.columns;
        EXPECT_EQ(result.channels[0].channel, channel(46000000, c.tx, c.decode, c.encode)) << c.columns;
        // No detail lines means no value was changed on the way in, and the summary counts exactly
        // one channel.
        EXPECT_TRUE(result.details.isEmpty()) << c.columns;
        EXPECT_EQ(result.summary, language.ImportSumImportedOne) << c.columns;
    }
}

TEST_F(ChannelCsvTest, ModeSkipAndPowerWordsAreRead)
{
    struct Case
    {
        const char *columns; // Mode,Skip,Power
        int width;
        int scanAdd;
        int power;
    };
    // FM and NFM give width 0 and 1, Skip S gives scan add 1 while empty or P gives 0, and High
    // and Low give power 1 and 0, all without regard to case; empty columns read as FM, no skip
    // and High.
    const Case cases[] = {
        {",,", 0, 0, 1},         {"FM,,High", 0, 0, 1}, {"NFM,S,Low", 1, 1, 0},
        {"nfm,s,low", 1, 1, 0}, {"FM,P,HIGH", 0, 0, 1},
    };
    for (const Case &c : cases) {
        const ImportPlan result = import("Location,Frequency,Mode,Skip,Power\n1,460.0," + QByteArray(c.columns));
        ASSERT_EQ(result.imported, 1) << c.columns;
        EXPECT_EQ(result.channels[0].channel,
                  channel(46000000, 46000000, {}, {}, c.power, c.width, c.scanAdd))
            << c.columns;
    }
}

TEST_F(ChannelCsvTest, WattsMakeTheLargestHighAndTheOthersLow)
{
    // The largest wattage among the rows that come in is High and every other is Low, with a bare
    // number taken as watts: 5.0W and 5 are High, while 1W and 4.5 are Low. Row 6 at 760 MHz is
    // outside the model and does not come in, so its 50W sets nothing.
    const ImportPlan result = import("Location,Frequency,Power\n"
                                     "1,460.0,5.0W\n"
                                     "2,460.0,1W\n"
                                     "3,460.0,4.5\n"
                                     "4,460.0,5\n"
                                     "5,460.0,Low\n"
                                     "6,760.0,50W\n");
    ASSERT_EQ(result.imported, 5) << "a row that stays out does not set the largest power";
    QVector<int> power;
    for (const CopiedChannel &c : result.channels)
        power.append(c.channel->power);
    EXPECT_EQ(power, (QVector<int>{1, 0, 0, 1, 0}));

    // When every wattage is equal, each one is the largest, so all are High.
    const ImportPlan alike = import("Location,Frequency,Power\n1,460.0,0.5W\n2,460.0,0.5W\n");
    EXPECT_EQ(alike.channels[0].channel->power, 1);
    EXPECT_EQ(alike.channels[1].channel->power, 1);
}

TEST_F(ChannelCsvTest, TheFileMayBeWrittenInAnyOfTheUsualWays)
{
    // What a spreadsheet saves as "Unicode text" in a locale with decimal commas.
    const QString tabbed = QStringLiteral(
        "Location\tName\tFrequency\tDuplex\tOffset\tTone\trToneFreq\tcToneFreq\tDtcsCode\tDtcsPolarity\tCrossMode\tPower\r\n"
        "1\tBase\t460,125\t+\t5\tCross\t100\t88,5\t23\tNN\tTone->Tone\tLow\r\n"
        "2\t\"Net, \u00e9t\u00e9\"\t450\toff\t0\tDTCS\t88,5\t88,5\t23\tRR\tTone->Tone\tHigh\r\n");
    // Every form must read to these two channels: 460.125 with +5 MHz and Cross Tone->Tone gives
    // encode 100.0, decode 88.5 and Low, while 450 off with DTCS RR gives D023I both ways. The
    // code 23 reads as 023.
    const QVector<CopiedChannel> expected = {
        {1, channel(46012500, 46512500, Tone::ctcss(885), Tone::ctcss(1000), 0)},
        {2, channel(45000000, std::nullopt, Tone::dcs(0x023, true), Tone::dcs(0x023, true))},
    };
    struct Case
    {
        const char *name;
        QByteArray csv;
    };
    const Case cases[] = {
        {"plain", "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,CrossMode,Power\n"
                  "1,Base,460.125000,+,5.000000,Cross,100.0,88.5,023,NN,Tone->Tone,Low\n"
                  "2,Net,450.000000,off,0.000000,DTCS,88.5,88.5,023,RR,Tone->Tone,High\n"},
        {"CR LF and a BOM", "\xEF\xBB\xBFLocation,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
                            "DtcsPolarity,CrossMode,Power\r\n"
                            "1,Base,460.125000,+,5.000000,Cross,100.0,88.5,023,NN,Tone->Tone,Low\r\n"
                            "2,Net,450.000000,off,0.000000,DTCS,88.5,88.5,023,RR,Tone->Tone,High\r\n"},
        {"semicolons and decimal points", "Location;Name;Frequency;Duplex;Offset;Tone;rToneFreq;cToneFreq;DtcsCode;"
                                          "DtcsPolarity;CrossMode;Power\n"
                                          "1;Base;460.125000;+;5.000000;Cross;100.0;88.5;023;NN;Tone->Tone;Low\n"
                                          "2;Net;450.000000;off;0.000000;DTCS;88.5;88.5;023;RR;Tone->Tone;High\n"},
        {"quoted fields with separators, quotes and a line break",
         "\"Location\",\"Name\",Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,CrossMode,Power,"
         "Comment\n"
         "1,\"Base, \"\"north\"\"\",\"460.125000\",\"+\",5.000000,Cross,100.0,88.5,023,NN,\"Tone->Tone\",Low,\"a;b\"\n"
         "2,\"Net\",450.000000,off,0.000000,DTCS,88.5,88.5,023,RR,Tone->Tone,High,\"two\nlines\"\n"},
        {"columns reordered, unknown ones and blank lines",
         "Power,CrossMode,DtcsPolarity,DtcsCode,cToneFreq,rToneFreq,Tone,Offset,Duplex,Frequency,Extra,Location\n"
         "\n"
         "Low,Tone->Tone,NN,023,88.5,100.0,Cross,5.000000,+,460.125000,x,1\n"
         "High,Tone->Tone,RR,023,88.5,88.5,DTCS,0.000000,off,450.000000,y,2\n"
         "\n"},
        {"lower-case names, spaces around values",
         "location, frequency ,duplex,offset,tone,rtonefreq,ctonefreq,dtcscode,dtcspolarity,crossmode,power\n"
         " 1 , 460.125 , + , 5 , Cross , 100.0 , 88.5 , 23 , NN , Tone->Tone , Low \n"
         "2,450,off,,DTCS,,,23,RR,,High"},
        {"semicolons and decimal commas, as spreadsheets save them",
         "Location;Name;Frequency;Duplex;Offset;Tone;rToneFreq;cToneFreq;DtcsCode;DtcsPolarity;CrossMode;Power\r\n"
         "1;Base;460,125000;+;5,000000;Cross;100,0;88,5;023;NN;Tone->Tone;Low\r\n"
         "2;Net;450,000000;off;0,000000;DTCS;88,5;88,5;023;RR;Tone->Tone;High\r\n"
         ";;;;;;;;;;;\r\n;;;;;;;;;;;\r\n"},
        {"blank lines before the header", "\r\n\r\nLocation;Frequency;Duplex;Offset;Tone;rToneFreq;cToneFreq;DtcsCode;"
                                          "DtcsPolarity;CrossMode;Power\r\n"
                                          "1;460,125;+;5;Cross;100;88,5;23;NN;Tone->Tone;Low\r\n"
                                          "2;450;off;0;DTCS;88,5;88,5;23;RR;Tone->Tone;High\r\n"},
        {"Unicode text: UTF-16 with a BOM and tabs", utf16(tabbed, true, true)},
        {"UTF-16 big endian with a BOM", utf16(tabbed, false, true)},
        {"UTF-16 without a BOM", utf16(tabbed, true, false)},
        {"tabs in UTF-8", tabbed.toUtf8()},
    };
    // No skips and no detail lines: blank lines, unknown columns, quoting and spacing never turn
    // into rows or changes.
    for (const Case &c : cases) {
        const ImportPlan result = import(c.csv);
        EXPECT_EQ(result.channels, expected) << c.name;
        EXPECT_EQ(result.skipped, 0) << c.name << ": " << result.details.join('\n').toStdString();
        EXPECT_TRUE(result.details.isEmpty()) << c.name << ": " << result.details.join('\n').toStdString();
    }
}

// Names keep their letters whatever encoding the file was saved in.
TEST_F(ChannelCsvTest, NamesComeInTheEncodingTheFileWasSavedIn)
{
    const QString west = QStringLiteral("Caf\u00e9 M\u00fcnchen");
    const QString chinese = QStringLiteral("\u9891\u9053\u4e00");
    // One row whose Name is filled in; the GBK and Windows-1252 encodings are made through
    // CodePage and asserted first, so a failed encoding stops the test before any reading.
    auto file = [](const QString &name) { return QStringLiteral("Location,Name,Frequency\r\n1,%1,460.0\r\n").arg(name); };
    QByteArray gbk;
    ASSERT_TRUE(CodePage::fromUnicode(file(chinese), gbk));
    QByteArray western;
    ASSERT_TRUE(CodePage::toWestern(file(west), western));
    const struct
    {
        const char *name;
        QByteArray bytes;
        QString expected;
    } cases[] = {
        {"UTF-8", file(chinese).toUtf8(), chinese},
        {"UTF-8 with a BOM", "\xEF\xBB\xBF" + file(west).toUtf8(), west},
        {"UTF-16 with a BOM", utf16(file(chinese), true, true), chinese},
        {"GBK", gbk, chinese},
        {"Windows-1252", western, west},
    };
    // The reader is never told the encoding: from the bytes alone, the name must decode to its
    // original letters and the row must still give a channel.
    for (const auto &c : cases) {
        const CsvFile read = ReadChannelCsv(c.bytes, language);
        ASSERT_TRUE(read.ok) << c.name;
        ASSERT_EQ(read.rows.size(), 1) << c.name;
        EXPECT_EQ(read.rows[0].name, c.expected) << c.name;
        EXPECT_TRUE(read.rows[0].channel.has_value()) << c.name;
    }
}

// Only a file that is no channel list at all is refused, with the reason.
TEST_F(ChannelCsvTest, AFileThatIsNoChannelListIsRefusedWhole)
{
    struct Case
    {
        const char *name;
        QByteArray csv;
        QString problem;
    };
    // Empty and header-only files have no channels. A file without the Frequency or the Location
    // column is no channel list, and plain prose names Location; binary content or a control
    // character makes the file not text.
    const Case cases[] = {
        {"empty", "", language.CsvNoChannels},
        {"header only", "Location,Frequency\r\n", language.CsvNoChannels},
        {"no frequency column", "Location,Name\n1,x\n", language.CsvNoColumn.arg("Frequency")},
        {"not CSV at all", "hello world\n", language.CsvNoColumn.arg("Location")},
        {"a data file", QByteArray("P5917E\x04\x70", 8) + QByteArray(984, '\0'), language.CsvNotText},
        {"control characters", "Location,Frequency\n1,460\x01\n", language.CsvNotText},
    };
    for (const Case &c : cases) {
        const CsvFile file = ReadChannelCsv(c.csv, language);
        EXPECT_FALSE(file.ok) << c.name;
        EXPECT_TRUE(file.rows.isEmpty()) << c.name;
        EXPECT_EQ(file.problem, c.problem) << c.name;
    }
}

// A row that cannot be read stays out, named by its line and column; the other rows come in.
TEST_F(ChannelCsvTest, RowsThatCannotBeReadAreSkippedNamingLineAndColumn)
{
    auto bad = [&](int line, const char *column, const char *value) {
        return language.CsvSkipped.arg(QString::number(line),
                                       language.CsvBadColumn.arg(QLatin1String(column), QLatin1String(value)));
    };
    auto quote = [&](int line, const char *column) {
        return language.CsvSkipped.arg(QString::number(line), language.CsvUnclosedQuote.arg(QLatin1String(column)));
    };
    struct Case
    {
        const char *name;
        QByteArray csv;
        QString skipped;
    };
    const Case cases[] = {
        {"location not a number", "Location,Frequency\n1,460\nx2,460\n", bad(3, "Location", "x2")},
        {"location empty", "Location,Frequency\n1,460\n,460\n", bad(3, "Location", "")},
        {"frequency not a number", "Location,Frequency\n1,460,5\n2,46o.0\n", bad(3, "Frequency", "46o.0")},
        {"frequency empty", "Location,Frequency\n1,460\n2,\n", bad(3, "Frequency", "")},
        {"frequency negative", "Location,Frequency\n1,460\n2,-460\n", bad(3, "Frequency", "-460")},
        {"frequency absurd", "Location,Frequency\n1,460\n2,1e300\n", bad(3, "Frequency", "1e300")},
        {"decimal comma beside commas", "Location,Frequency\n1,460\n2,\"460,5\"\n", bad(3, "Frequency", "460,5")},
        {"two decimal commas", "Location;Frequency\n1;460\n2;460,5,5\n", bad(3, "Frequency", "460,5,5")},
        {"duplex unknown", "Location,Frequency,Duplex,Offset\n1,460,,\n2,460,x,5\n", bad(3, "Duplex", "x")},
        {"offset missing", "Location,Frequency,Duplex\n1,460,\n2,460,+\n", bad(3, "Offset", "")},
        {"tone mode unknown", "Location,Frequency,Tone\n1,460,\n2,460,CTCSS\n", bad(3, "Tone", "CTCSS")},
        {"tone value missing", "Location,Frequency,Tone,rToneFreq\n1,460,,\n2,460,Tone,\n", bad(3, "rToneFreq", "")},
        {"tone value not a number", "Location,Frequency,Tone,cToneFreq\n1,460,,\n2,460,TSQL,abc\n",
         bad(3, "cToneFreq", "abc")},
        {"DCS code not digits", "Location,Frequency,Tone,DtcsCode\n1,460,,\n2,460,DTCS,D023\n", bad(3, "DtcsCode", "D023")},
        {"DCS code too long", "Location,Frequency,Tone,DtcsCode\n1,460,,\n2,460,DTCS,0234\n", bad(3, "DtcsCode", "0234")},
        {"polarity unknown", "Location,Frequency,Tone,DtcsCode,DtcsPolarity\n1,460,,,\n2,460,DTCS,023,NX\n",
         bad(3, "DtcsPolarity", "NX")},
        {"cross mode unknown", "Location,Frequency,Tone,CrossMode\n1,460,,\n2,460,Cross,Tone=>Tone\n",
         bad(3, "CrossMode", "Tone=>Tone")},
        {"cross mode empty both sides", "Location,Frequency,Tone,CrossMode\n1,460,,\n2,460,Cross,->\n",
         bad(3, "CrossMode", "->")},
        {"skip unknown", "Location,Frequency,Skip\n1,460,\n2,460,X\n", bad(3, "Skip", "X")},
        {"power unknown", "Location,Frequency,Power\n1,460,\n2,460,Medium\n", bad(3, "Power", "Medium")},
        {"quote not closed", "Location,Frequency,Name\n1,460,ok\n2,460,\"open\n", quote(3, "Name")},
        {"text after a closing quote", "Location,Frequency,Name\n1,460,ok\n2,460,\"a\"b\n", quote(3, "Name")},
    };
    // Both file rows appear in rows, the second marked Unreadable, and the summary joins one
    // imported with one unreadable skip.
    for (const Case &c : cases) {
        const ImportPlan result = import(c.csv);
        EXPECT_EQ(result.channels, (QVector<CopiedChannel>{{1, channel(46000000, 46000000)}})) << c.name;
        ASSERT_EQ(result.rows.size(), 2) << c.name;
        EXPECT_EQ(result.rows[1].skip, ImportSkip::Unreadable) << c.name;
        EXPECT_EQ(result.details, QStringList{c.skipped}) << c.name;
        EXPECT_EQ(result.summary, language.ImportSumImportedOne + language.ImportJoin
                                      + language.ImportSumSkippedOne.arg(language.ImportSumUnreadable.arg(1)))
            << c.name;
    }
}

// A stray quote spoils its own line only: the lines after it are read, and a quoted field further
// down does not close it.
TEST_F(ChannelCsvTest, AStrayQuoteSpoilsOnlyItsLine)
{
    // In the first two files, row 1 opens a quote it never closes; in the third, text follows a
    // closing quote. The later doubled quotes must not close the stray one.
    const QByteArray cases[] = {
        "Location,Name,Frequency\n1,\"open,460.0\n2,Two,461.0\n3,Three,462.0\n",
        "Location,Name,Frequency\n1,\"open,460.0\n2,Two,461.0\n3,\"Three, \"\"x\"\"\",462.0\n",
        "Location,Name,Frequency\n1,\"open\"x,460.0\n2,Two,461.0\n3,\"Three, \"\"x\"\"\",462.0\n",
    };
    for (const QByteArray &csv : cases) {
        const ImportPlan result = import(csv);
        EXPECT_EQ(result.channels, (QVector<CopiedChannel>{{2, channel(46100000, 46100000)},
                                                            {3, channel(46200000, 46200000)}}))
            << csv.constData();
        ASSERT_EQ(result.rows.size(), 3) << csv.constData();
        EXPECT_EQ(result.rows[0].line, 2);
        EXPECT_EQ(result.rows[0].skip, ImportSkip::Unreadable) << csv.constData();
        EXPECT_EQ(result.rows[1].line, 3);
        EXPECT_EQ(result.rows[2].line, 4);
    }
    // Doubled quotes inside a quoted field read as one quote each.
    EXPECT_EQ(import(cases[1]).rows[2].name, QStringLiteral("Three, \"x\""));
    // A quoted field over two lines is one field, and the line numbers count on after it.
    const ImportPlan twoLines = import("Location,Name,Frequency\n1,\"a\nb\",460.0\n2,x,46o\n");
    EXPECT_EQ(twoLines.rows[0].name, QStringLiteral("a\nb"));
    EXPECT_EQ(twoLines.rows[1].line, 4);
}

TEST_F(ChannelCsvTest, LinesTheRadioCannotTakeAreSkippedAndListed)
{
    // Line by line: 17 and -1 are beyond 16, the second Location 1 repeats one already taken (the
    // first wins), AM is a mode the radio lacks, and 1.0 MHz minus 5.0 transmits below 0. The row
    // at 16 with NFM comes in with width 1.
    const ImportPlan result = import("Location,Frequency,Duplex,Offset,Mode\n"
                                     "1,460.0,,,FM\n"
                                     "17,460.0,,,FM\n"
                                     "-1,460.0,,,FM\n"
                                     "1,461.0,,,FM\n"
                                     "2,460.0,,,AM\n"
                                     "3,1.0,-,5.0,FM\n"
                                     "16,461.0,,,NFM\n");
    EXPECT_EQ(result.channels, (QVector<CopiedChannel>{{1, channel(46000000, 46000000)},
                                                        {16, channel(46100000, 46100000, {}, {}, 1, 1)}}));
    auto skipped = [&](int line, const QString &reason) { return language.CsvSkipped.arg(QString::number(line), reason); };
    // Grouped as the summary names them.
    const QStringList details = {
        skipped(3, language.CsvBeyond.arg(17).arg(16)),
        skipped(4, language.CsvBeyond.arg(-1).arg(16)),
        skipped(5, language.CsvTwice.arg(1)),
        skipped(6, language.CsvMode.arg("AM")),
        skipped(7, language.CsvNoTx),
    };
    EXPECT_EQ(result.details, details);
    // The summary counts the channels and then each skip kind, in the same order as the detail
    // lines.
    EXPECT_EQ(result.summary, "2 channels imported, 5 rows skipped: 2 beyond channel 16, 1 repeated, "
                              "1 in a mode the radio lacks, 1 transmitting below 0 MHz");

    const ImportPlan none = import("Location,Frequency\n20,460.0\n");
    EXPECT_EQ(none.imported, 0);
    EXPECT_TRUE(none.channels.isEmpty());
    // Even when nothing comes in, the summary still reports 0 channels and the skip counts.
    EXPECT_EQ(none.summary, "0 channels imported, 1 row skipped: 1 beyond channel 16");
    EXPECT_EQ(none.details, QStringList{skipped(2, language.CsvBeyond.arg(20).arg(16))});
}

TEST_F(ChannelCsvTest, FrequenciesAndTonesGoThroughTheChannelRules)
{
    struct Case
    {
        const char *name;
        const char *line; // Location,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,CrossMode
        Channel written;
        QStringList details;
    };
    // Every row is Location 5. The header has no DtcsPolarity column, so DCS codes read as normal
    // polarity.
    const Case cases[] = {
        {"off the raster", "5,460.0123,,,,,,,", channel(46000625, 46000625),
         {adjusted(5, ColRx, "460.01230", "460.00625"), adjusted(5, ColTx, "460.01230", "460.00625")}},
        {"outside the band", "5,400.0,off,,,,,,", channel(40000000, std::nullopt),
         {language.ImportDetail.arg(language.ImportChannel.arg(5),
                                    language.ImportOutOfBand.arg("RX Frequency", "400.00000", "450 - 470MHz"))}},
        {"tone above the range", "5,460.0,,,TSQL,,300.0,,", channel(46000000, 46000000, Tone::ctcss(2900), Tone::ctcss(2900)),
         {adjusted(5, ColEncode, "300.0", "290.0"), adjusted(5, ColDecode, "300.0", "290.0")}},
        {"tone with two decimals", "5,460.0,,,Tone,88.56,,,", channel(46000000, 46000000, {}, Tone::ctcss(886)),
         {adjusted(5, ColEncode, "88.56", "88.6")}},
        {"DCS code no radio sends", "5,460.0,,,Cross,,67.0,089,DTCS->Tone",
         channel(46000000, 46000000, Tone::ctcss(670), Tone::dcs(0x777, false)),
         {adjusted(5, ColEncode, "D089N", "D777N")}},
    };
    for (const Case &c : cases) {
        const ImportPlan result = import("Location,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,CrossMode\n"
                                         + QByteArray(c.line));
        ASSERT_EQ(result.channels.size(), 1) << c.name;
        EXPECT_EQ(result.channels[0].channel, c.written) << c.name;
        EXPECT_EQ(result.details, c.details) << c.name;
    }
}

TEST_F(ChannelCsvTest, AChannelOutsideTheModelIsSkippedNeverMovedToTheBand)
{
    // 700 MHz RX is outside the model, so the row is skipped as OutsideModel and named with the
    // model's limits; the next row still comes in as channel 6.
    const ImportPlan result = import("Location,Frequency,Duplex,Offset\n5,700.0,split,460\n6,460.0,,\n");
    ASSERT_EQ(result.channels.size(), 1);
    EXPECT_EQ(result.channels[0].number, 6);
    EXPECT_EQ(result.rows[0].skip, ImportSkip::OutsideModel);
    const QStringList skipped{language.CsvSkipped.arg(
        "2", language.FrequencyOutsideModel.arg("RX Frequency", "700.00000", "300.00000", "650.00000"))};
    EXPECT_EQ(result.details, skipped);
}

TEST_F(ChannelCsvTest, ExportThenImportGivesTheSameChannels)
{
    QVector<std::optional<Channel>> channels(16);
    // The channels cover each tone pairing: CTCSS both ways, a D023I decode with a D023N encode,
    // DCS out with CTCSS in, decode-only, DCS codes of mixed polarity, encode-only and TSQL. They
    // also include TX below RX, no TX, and gaps left unused.
    channels[0] = channel(46012500, 46512500, Tone::ctcss(885), Tone::ctcss(1000), 0, 1, 1);
    channels[1] = channel(46000000, std::nullopt, Tone::dcs(0x023, true), Tone::dcs(0x023, false));
    channels[3] = channel(45000625, 45000625, Tone::dcs(0x754, false), Tone::ctcss(670), 1, 0, 1);
    channels[4] = channel(46900000, 45000000, Tone::ctcss(1000), Tone::dcs(0x125, true), 0);
    channels[6] = channel(46000000, 46000000, Tone::dcs(0x311, true));
    channels[7] = channel(46000000, 46000000, Tone::ctcss(1109));
    channels[8] = channel(46000000, 46000000, Tone::dcs(0x031, false), Tone::dcs(0x032, true));
    channels[9] = channel(46000000, 46000000, {}, Tone::dcs(0x023, true));
    channels[10] = channel(46000000, 46000000, {}, Tone::ctcss(2541));
    channels[15] = channel(46000000, 46000000, Tone::ctcss(1318), Tone::ctcss(1318));

    const ImportPlan result = import(ChannelsAsCsv(channels));
    // Ten channels in use; with no details, nothing was adjusted on the way back in.
    EXPECT_EQ(result.imported, 10);
    EXPECT_TRUE(result.details.isEmpty());
    QVector<std::optional<Channel>> back(16);
    for (const CopiedChannel &c : result.channels)
        back[c.number - 1] = c.channel;
    EXPECT_EQ(back, channels);
}

} // namespace
