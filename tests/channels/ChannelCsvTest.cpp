#include "app/TALL.h"
#include "channels/ChannelCsv.h"
#include "i18n/LanguageTexts.h"
#include "i18n/TLanguage.h"

#include <gtest/gtest.h>

namespace {

// The UHF model (300 to 650 MHz) with the band 450 - 470 MHz and 16 channels.
TALL uhf()
{
    TALL all;
    all.ModelFreqLimitA = 650.0;
    all.ModelFreqLimitB = 300.0;
    all.BandLow = 450.0;
    all.BandHigh = 470.0;
    all.ChannelCount = 16;
    return all;
}

TLanguage englishMessages()
{
    TLanguage l;
    LoadLanguageTexts(l, QStringLiteral(ZQ_SOURCE_DATA_DIR "/English.Ini"));
    return l;
}

// A channel as an import makes it: beat shift and busy lockout at the new-channel values.
Channel channel(Frequency rx, std::optional<Frequency> tx, Tone decode = {}, Tone encode = {}, int power = 1,
                int width = 0, int scanAdd = 0)
{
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

const char *const Header = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
                           "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE";

class ChannelCsvTest : public ::testing::Test
{
protected:
    CsvImport import(const QByteArray &csv) { return PlanCsvImport(csv, texts, all, language); }

    ChannelTexts texts = BuiltInChannelTexts();
    TLanguage language = englishMessages();
    TALL all = uhf();
};

TEST_F(ChannelCsvTest, ExportWritesTheHeaderAndOneLinePerChannelInUse)
{
    struct Case
    {
        const char *name;
        Channel channel;
        const char *line;
    };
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
        const CsvImport result = import(csv);
        ASSERT_TRUE(result.accepted) << c.columns << ": " << result.message->text.toStdString();
        ASSERT_EQ(result.channels.size(), 1) << c.columns;
        EXPECT_EQ(result.channels[0].number, 3) << c.columns;
        EXPECT_EQ(result.channels[0].channel, channel(46000000, c.tx, c.decode, c.encode)) << c.columns;
        EXPECT_FALSE(result.message) << c.columns;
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
    const Case cases[] = {
        {",,", 0, 0, 1},         {"FM,,High", 0, 0, 1}, {"NFM,S,Low", 1, 1, 0},
        {"nfm,s,low", 1, 1, 0}, {"FM,P,HIGH", 0, 0, 1},
    };
    for (const Case &c : cases) {
        const CsvImport result = import("Location,Frequency,Mode,Skip,Power\n1,460.0," + QByteArray(c.columns));
        ASSERT_TRUE(result.accepted) << c.columns;
        EXPECT_EQ(result.channels[0].channel,
                  channel(46000000, 46000000, {}, {}, c.power, c.width, c.scanAdd))
            << c.columns;
    }
}

TEST_F(ChannelCsvTest, WattsMakeTheLargestHighAndTheOthersLow)
{
    const CsvImport result = import("Location,Frequency,Power\n"
                                    "1,460.0,5.0W\n"
                                    "2,460.0,1W\n"
                                    "3,460.0,4.5\n"
                                    "4,460.0,5\n"
                                    "5,460.0,Low\n");
    ASSERT_TRUE(result.accepted);
    QVector<int> power;
    for (const CopiedChannel &c : result.channels)
        power.append(c.channel->power);
    EXPECT_EQ(power, (QVector<int>{1, 0, 0, 1, 0}));

    const CsvImport alike = import("Location,Frequency,Power\n1,460.0,0.5W\n2,460.0,0.5W\n");
    EXPECT_EQ(alike.channels[0].channel->power, 1);
    EXPECT_EQ(alike.channels[1].channel->power, 1);
}

TEST_F(ChannelCsvTest, TheFileMayBeWrittenInAnyOfTheUsualWays)
{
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
    };
    for (const Case &c : cases) {
        const CsvImport result = import(c.csv);
        ASSERT_TRUE(result.accepted) << c.name << ": " << result.message->text.toStdString();
        EXPECT_EQ(result.channels, expected) << c.name;
        EXPECT_FALSE(result.message) << c.name << ": " << result.message.value_or(RuleMessage()).text.toStdString();
    }
}

TEST_F(ChannelCsvTest, AFileThatIsNotThisFormatIsRefusedNamingLineAndColumn)
{
    auto bad = [&](int line, const char *column, const char *value) {
        return language.CsvRefused.arg(language.CsvBadValue.arg(line).arg(QLatin1String(column), QLatin1String(value)));
    };
    struct Case
    {
        const char *name;
        QByteArray csv;
        QString message;
    };
    const Case cases[] = {
        {"empty", "", language.CsvRefused.arg(language.CsvNoChannels)},
        {"header only", "Location,Frequency\r\n", language.CsvRefused.arg(language.CsvNoChannels)},
        {"no frequency column", "Location,Name\n1,x\n", language.CsvRefused.arg(language.CsvNoColumn.arg("Frequency"))},
        {"not CSV at all", "hello world\n", language.CsvRefused.arg(language.CsvNoColumn.arg("Location"))},
        {"location not a number", "Location,Frequency\n1,460\nx2,460\n", bad(3, "Location", "x2")},
        {"frequency not a number", "Location,Frequency\n1,460,5\n2,46o.0\n", bad(3, "Frequency", "46o.0")},
        {"frequency empty", "Location,Frequency\n1,\n", bad(2, "Frequency", "")},
        {"frequency negative", "Location,Frequency\n1,-460\n", bad(2, "Frequency", "-460")},
        {"frequency absurd", "Location,Frequency\n1,1e300\n", bad(2, "Frequency", "1e300")},
        {"duplex unknown", "Location,Frequency,Duplex,Offset\n1,460,x,5\n", bad(2, "Duplex", "x")},
        {"offset missing", "Location,Frequency,Duplex\n1,460,+\n", bad(2, "Offset", "")},
        {"tone mode unknown", "Location,Frequency,Tone\n1,460,CTCSS\n", bad(2, "Tone", "CTCSS")},
        {"tone value missing", "Location,Frequency,Tone,rToneFreq\n1,460,Tone,\n", bad(2, "rToneFreq", "")},
        {"tone value not a number", "Location,Frequency,Tone,cToneFreq\n1,460,TSQL,abc\n", bad(2, "cToneFreq", "abc")},
        {"DCS code not digits", "Location,Frequency,Tone,DtcsCode\n1,460,DTCS,D023\n", bad(2, "DtcsCode", "D023")},
        {"DCS code too long", "Location,Frequency,Tone,DtcsCode\n1,460,DTCS,0234\n", bad(2, "DtcsCode", "0234")},
        {"polarity unknown", "Location,Frequency,Tone,DtcsCode,DtcsPolarity\n1,460,DTCS,023,NX\n",
         bad(2, "DtcsPolarity", "NX")},
        {"cross mode unknown", "Location,Frequency,Tone,CrossMode\n1,460,Cross,Tone=>Tone\n", bad(2, "CrossMode", "Tone=>Tone")},
        {"cross mode empty both sides", "Location,Frequency,Tone,CrossMode\n1,460,Cross,->\n", bad(2, "CrossMode", "->")},
        {"skip unknown", "Location,Frequency,Skip\n1,460,X\n", bad(2, "Skip", "X")},
        {"power unknown", "Location,Frequency,Power\n1,460,Medium\n", bad(2, "Power", "Medium")},
        {"quote not closed", "Location,Frequency,Name\n1,460,ok\n2,460,\"open\n3,460,x\n",
         language.CsvRefused.arg(language.CsvBadQuote.arg(3))},
        {"text after a closing quote", "Location,Frequency,Name\n1,460,\"a\"b\n",
         language.CsvRefused.arg(language.CsvBadQuote.arg(2))},
    };
    for (const Case &c : cases) {
        const CsvImport result = import(c.csv);
        EXPECT_FALSE(result.accepted) << c.name;
        EXPECT_TRUE(result.channels.isEmpty()) << c.name;
        ASSERT_TRUE(result.message) << c.name;
        EXPECT_EQ(result.message->text, c.message) << c.name;
    }
}

TEST_F(ChannelCsvTest, LinesTheRadioCannotTakeAreSkippedAndListed)
{
    const CsvImport result = import("Location,Frequency,Duplex,Offset,Mode\n"
                                    "1,460.0,,,FM\n"
                                    "17,460.0,,,FM\n"
                                    "0,460.0,,,FM\n"
                                    "1,461.0,,,FM\n"
                                    "2,460.0,,,AM\n"
                                    "3,1.0,-,5.0,FM\n"
                                    "16,461.0,,,NFM\n");
    ASSERT_TRUE(result.accepted);
    EXPECT_EQ(result.channels, (QVector<CopiedChannel>{{1, channel(46000000, 46000000)},
                                                        {16, channel(46100000, 46100000, {}, {}, 1, 1)}}));
    const QStringList skipped = {
        language.CsvSkipped.arg(3).arg(language.CsvBeyond.arg(17).arg(16)),
        language.CsvSkipped.arg(4).arg(language.CsvBeyond.arg(0).arg(16)),
        language.CsvSkipped.arg(5).arg(language.CsvTwice.arg(1)),
        language.CsvSkipped.arg(6).arg(language.CsvMode.arg("AM")),
        language.CsvSkipped.arg(7).arg(language.CsvNoTx),
    };
    EXPECT_EQ(result.skipped, skipped);
    ASSERT_TRUE(result.message);
    EXPECT_EQ(result.message->text, skipped.join('\n'));

    const CsvImport none = import("Location,Frequency\n20,460.0\n");
    EXPECT_FALSE(none.accepted);
    EXPECT_TRUE(none.channels.isEmpty());
    EXPECT_EQ(none.message->text, language.CsvRefused.arg(language.CsvNoChannels) + '\n'
                                      + language.CsvSkipped.arg(2).arg(language.CsvBeyond.arg(20).arg(16)));
}

TEST_F(ChannelCsvTest, FrequenciesAndTonesGoThroughTheChannelRules)
{
    struct Case
    {
        const char *name;
        const char *line; // Location,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,CrossMode
        Channel written;
        QStringList adjustments;
    };
    const Case cases[] = {
        {"off the raster", "5,460.0123,,,,,,,", channel(46000625, 46000625),
         {language.PasteAdjusted.arg(5).arg("RX Frequency", "460.01230", "460.00625"),
          language.PasteAdjusted.arg(5).arg("TX Frequency", "460.01230", "460.00625")}},
        {"outside the band", "5,400.0,off,,,,,,", channel(40000000, std::nullopt),
         {language.PasteNoted.arg(5).arg("RX Frequency", "400.00000", language.OutRange)}},
        {"tone above the range", "5,460.0,,,TSQL,,300.0,,", channel(46000000, 46000000, Tone::ctcss(2900), Tone::ctcss(2900)),
         {language.PasteAdjusted.arg(5).arg("QT/DQT Enc", "300.0", "290.0"),
          language.PasteAdjusted.arg(5).arg("QT/DQT Dec", "300.0", "290.0")}},
        {"tone with two decimals", "5,460.0,,,Tone,88.56,,,", channel(46000000, 46000000, {}, Tone::ctcss(886)),
         {language.PasteAdjusted.arg(5).arg("QT/DQT Enc", "88.56", "88.6")}},
        {"DCS code no radio sends", "5,460.0,,,Cross,,67.0,089,DTCS->Tone",
         channel(46000000, 46000000, Tone::ctcss(670), Tone::dcs(0x777, false)),
         {language.PasteAdjusted.arg(5).arg("QT/DQT Enc", "D089N", "D777N")}},
    };
    for (const Case &c : cases) {
        const CsvImport result = import("Location,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,CrossMode\n"
                                        + QByteArray(c.line));
        ASSERT_TRUE(result.accepted) << c.name;
        ASSERT_EQ(result.channels.size(), 1) << c.name;
        EXPECT_EQ(result.channels[0].channel, c.written) << c.name;
        EXPECT_EQ(result.adjustments, c.adjustments) << c.name;
        ASSERT_TRUE(result.message) << c.name;
        EXPECT_EQ(result.message->text, c.adjustments.join('\n')) << c.name;
    }
}

TEST_F(ChannelCsvTest, AChannelOutsideTheModelIsSkippedNeverMovedToTheBand)
{
    const CsvImport result = import("Location,Frequency,Duplex,Offset\n5,700.0,split,460\n6,460.0,,\n");
    ASSERT_TRUE(result.accepted);
    ASSERT_EQ(result.channels.size(), 1);
    EXPECT_EQ(result.channels[0].number, 6);
    const QStringList skipped{language.PasteSkipped.arg(5).arg(
        language.FrequencyOutsideModel.arg("RX Frequency", "700.00000", "300.00000", "650.00000"))};
    EXPECT_EQ(result.skipped, skipped);
    ASSERT_TRUE(result.message);
    EXPECT_EQ(result.message->text, skipped.join('\n'));
}

TEST_F(ChannelCsvTest, ExportThenImportGivesTheSameChannels)
{
    QVector<std::optional<Channel>> channels(16);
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

    const CsvImport result = import(ChannelsAsCsv(channels));
    ASSERT_TRUE(result.accepted);
    EXPECT_FALSE(result.message);
    QVector<std::optional<Channel>> back(16);
    for (const CopiedChannel &c : result.channels)
        back[c.number - 1] = c.channel;
    EXPECT_EQ(back, channels);
}

} // namespace
