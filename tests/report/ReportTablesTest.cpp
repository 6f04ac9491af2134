/*
 * Checks the rows the report's filling functions put into myMain and myAdo. It covers their
 * fields, the empty line and the six rows for each channel that has an RX frequency, translated
 * titles and no-tone text, and cutting texts to field widths counted in legacy bytes. It also
 * covers the header row, repeated runs, filling from a given codeplug image, and report texts read
 * from a language file. rowsOf flattens a table into text rows, so a whole table can be compared
 * in one expectation.
 */
#include "ReportSample.h"
#include "support/CoreFixture.h"

#include "core/app/Globals.h"
#include "core/base/TALL.h"
#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/Codeplug.h"
#include "core/i18n/TLanguage.h"
#include "core/report/ReportTables.h"
#include "core/report/ReportTexts.h"
#include "core/report/TMemTable.h"
#include "core/values/TMacList.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using Row = QStringList; // TypeID, TypeName, AField, AValue, BField, BValue

QList<Row> rowsOf(const TMemTable &t)
{
    QList<Row> rows;
    for (int r = 0; r < t.RowCount(); ++r) {
        Row row;
        // Each row lists its texts in the order fields() returns the fields.
        for (const TMemTable::Field &f : t.fields())
            row.append(t.TextAt(r, f.name));
        rows.append(row);
    }
    return rows;
}

QStringList fieldNames(const TMemTable &t)
{
    QStringList names;
    for (const TMemTable::Field &f : t.fields())
        names.append(QStringLiteral("%1:%2").arg(f.name).arg(f.size));
    return names;
}

class ReportTablesTest : public CoreFixture
{
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        SetChannelTitles(*Channels);
    }
};

TEST_F(ReportTablesTest, StartUpCreatesBothTablesEmptyWithTheirFields)
{
    ASSERT_NE(myAdo, nullptr);
    ASSERT_NE(myMain, nullptr);
    EXPECT_EQ(myAdo->RowCount(), 0);
    EXPECT_EQ(myMain->RowCount(), 0);
    EXPECT_EQ(fieldNames(*myAdo), QStringList({"TypeID:0", "TypeName:20", "AField:100", "AValue:100", "BField:100",
                                               "BValue:100"}));
    // TypeID is an Integer field, yet rowsOf reads it back as text such as 8.
    EXPECT_EQ(myAdo->fields().first().type, TMemTable::Integer);
    EXPECT_EQ(fieldNames(*myMain), QStringList({"Title:20", "AField:100", "AValue:100", "BField:100", "BValue:100",
                                                "CField:30", "CValue:30"}));
}

TEST_F(ReportTablesTest, ChannelRowsFollowTheTitleRowAndSkipChannelsWithoutRx)
{
    StoreSampleChannel(1);
    StoreSampleChannel(3);
    // Channel 5 was in use and is no more.
    StoreSampleChannel(5);
    // Clearing channel 5 after storing it leaves no channel there, so it gives no rows.
    Document->setChannel(5, std::nullopt);

    AppendChannelRows(*myAdo, Document->channels(), Channels->texts(), *Language);

    const QString s = QStringLiteral("信道信息");
    // The section opens with an empty line under type 8 and the section name. Each stored channel
    // then gives six rows: its number, RX and TX, decode and encode, power and width, scan add and
    // beat shift, and busy lockout alone. Channel 3's encode tone is empty, so None is printed.
    const QList<Row> expected = {
        {"8", s, "", "", "", ""},
        {"8", s, "Channel No.1", "", "", ""},
        {"8", s, "RX Frequency", "451.00125", "TX Frequency", "461.00250"},
        {"8", s, "QT/DQT Dec", "67.0", "QT/DQT Enc", "250.3"},
        {"8", s, "TX Power", "High", "W/N", "Wide"},
        {"8", s, "Scan Add", "Yes", "Beat Shift", "Yes"},
        {"8", s, "Busy Lockout", "Yes", "", ""},
        {"8", s, "Channel No.3", "", "", ""},
        {"8", s, "RX Frequency", "453.00375", "TX Frequency", "463.00750"},
        {"8", s, "QT/DQT Dec", "250.3", "QT/DQT Enc", "None"},
        {"8", s, "TX Power", "High", "W/N", "Narrow"},
        {"8", s, "Scan Add", "No", "Beat Shift", "Yes"},
        {"8", s, "Busy Lockout", "Yes", "", ""},
    };
    EXPECT_EQ(rowsOf(*myAdo), expected);
}

TEST_F(ReportTablesTest, ChannelRowsShowTheNoToneTextAndTheTitlesOfAnotherLanguage)
{
    ChannelTexts texts = Channels->texts();
    texts.noTone = QStringLiteral("无");
    texts.power = QStringList {QStringLiteral("低"), QStringLiteral("高")};
    Channels->setTexts(texts);
    SetChannelTitles(*Channels, {"信道号", "接收频率", "发射频率", "接收亚音", "发射亚音", "功率", "带宽", "扫描",
                                 "移频", "繁忙锁定"});
    StoreSampleChannel(5); // no decode tone
    Language->Channel = QStringLiteral("Channel ");
    Language->Info = QStringLiteral("Info");

    AppendChannelRows(*myAdo, Document->channels(), Channels->texts(), *Language);

    // Channel 5 alone gives 1 + 6 = 7 rows. Row 1 carries the first title with the channel number
    // appended, and TypeName joins Channel and Info.
    ASSERT_EQ(myAdo->RowCount(), 7);
    EXPECT_EQ(myAdo->TextAt(1, "TypeName"), QStringLiteral("Channel Info"));
    EXPECT_EQ(myAdo->TextAt(1, "AField"), QStringLiteral("信道号5"));
    EXPECT_EQ(myAdo->TextAt(3, "AField"), QStringLiteral("接收亚音"));
    EXPECT_EQ(myAdo->TextAt(3, "AValue"), QStringLiteral("无"));
    EXPECT_EQ(myAdo->TextAt(4, "AValue"), QStringLiteral("高"));
    EXPECT_EQ(myAdo->TextAt(6, "AField"), QStringLiteral("繁忙锁定"));
}

TEST_F(ReportTablesTest, ACodeplugWithoutChannelsPrintsOnlyTheEmptyLine)
{
    AppendChannelRows(*myAdo, Document->channels(), Channels->texts(), *Language);
    ASSERT_EQ(myAdo->RowCount(), 1);
    EXPECT_EQ(rowsOf(*myAdo).first(), Row({"8", "信道信息", "", "", "", ""}));
}

TEST_F(ReportTablesTest, TextsAreCutToTheFieldWidthInLegacyBytes)
{
    struct Case
    {
        QString channel, info, expected;
    } cases[] = {
        {"信道信道信道", "信息信息信", "信道信道信道信息信息"},     // 22 bytes: two characters go
        {"A信道信道信道信道", "信息", "A信道信道信道信道信"},       // 21 bytes: a whole character goes
        {"Channel", "Information!", "ChannelInformation!"},        // 19 bytes: kept
        {"ChannelChannel", "Information", "ChannelChannelInform"}, // 25 bytes: cut to 20
    };
    // TypeName holds 20 bytes, and each CJK character counts as two. In the second case, 1 + 8 × 2
    // + 2 × 2 = 21 bytes, and a cut at 20 would split a character, so the whole character goes and
    // 19 bytes remain.
    for (const Case &c : cases) {
        EmptyTable(*myAdo);
        Language->Channel = c.channel;
        Language->Info = c.info;
        AppendChannelRows(*myAdo, Document->channels(), Channels->texts(), *Language);
        EXPECT_EQ(myAdo->TextAt(0, "TypeName"), c.expected) << qPrintable(c.channel + c.info);
    }

    const ModelBandLabels labels{QString(120, QLatin1Char('M')), QStringLiteral("频率频率频率频率频率频率频率频率")};
    AppendHeaderRow(*myMain, QStringLiteral("ZQ-410 ZQ-410 ZQ-410 ZQ-410"), QStringLiteral("ZQ-410(UHF)"),
                    QStringLiteral("450 - 470MHz"), labels);
    // Title keeps 20 characters and AField keeps 100. CField keeps 30 bytes: the 16 CJK characters
    // take 32 bytes, so 15 characters remain.
    EXPECT_EQ(myMain->TextAt(0, "Title"), QStringLiteral("ZQ-410 ZQ-410 ZQ-410"));
    EXPECT_EQ(myMain->TextAt(0, "AField"), QString(100, QLatin1Char('M')));
    EXPECT_EQ(myMain->TextAt(0, "CField"), QStringLiteral("频率频率频率频率频率频率频率频"));
    EXPECT_EQ(myMain->TextAt(0, "CValue"), QStringLiteral("450 - 470MHz"));
}

TEST_F(ReportTablesTest, HeaderRowHoldsTitleModelAndBand)
{
    AppendHeaderRow(*myMain, ALL->ProductTitle, Document->modelBand().ModelName, Document->modelBand().BandText, ModelBandLabels::builtIn());
    ASSERT_EQ(myMain->RowCount(), 1);
    // AField and AValue hold the model label and name, BField and BValue stay empty, and CField
    // and CValue hold the band label and text.
    EXPECT_EQ(rowsOf(*myMain).first(),
              Row({"ZQ-410", "Model Type: ", "ZQ-410(UHF)", "", "", "Frequency: ", "450 - 470MHz"}));
}

TEST_F(ReportTablesTest, EmptyingBeforeEachRunGivesTheSameRowsTwice)
{
    for (int k : {2, 7, 16})
        StoreSampleChannel(k);
    QList<QList<Row>> runs;
    for (int run = 0; run < 2; ++run) {
        EmptyTable(*myAdo);
        EmptyTable(*myMain);
        AppendHeaderRow(*myMain, ALL->ProductTitle, Document->modelBand().ModelName, Document->modelBand().BandText, {"M", "F"});
        AppendChannelRows(*myAdo, Document->channels(), Channels->texts(), *Language);
        runs.append(rowsOf(*myMain) + rowsOf(*myAdo));
    }
    // One header row, the empty line, and six rows each for channels 2, 7 and 16.
    EXPECT_EQ(runs[0].size(), 1 + 1 + 3 * 6);
    EXPECT_EQ(runs[0], runs[1]);
}

// The report is filled from the codeplug and the texts it is given, so that a print needs no
// window and may print a codeplug that is not the one in memory.
TEST_F(ReportTablesTest, FillingTakesTheGivenCodeplugAndTexts)
{
    StoreSampleChannel(1);
    CodeplugImage vhf;
    vhf.model = MacList->ModelAt(1);
    vhf.bandText = QStringLiteral("136 - 150MHz");
    vhf.channels.resize(16);
    Channel channel;
    channel.rx = 14502500;
    channel.tx = 14502500;
    vhf.channels[15] = channel;
    vhf.fun.SquelchLevel = 7;
    ReportTexts texts = ReportTexts::forLanguage(1, QStringLiteral(ZQ_SOURCE_DATA_DIR "/Chinese.Ini"));
    // A left-over body row that FillReportTables must remove, as the row count below shows.
    AppendBodyRow(*myAdo, SectionChannels, QStringLiteral("left over"), QString(), QString());

    FillReportTables(*myMain, *myAdo, QStringLiteral("ZQ-410"), vhf, texts, *Language);
    ASSERT_EQ(myMain->RowCount(), 1);
    EXPECT_EQ(rowsOf(*myMain).first(),
              Row({"ZQ-410", QStringLiteral("机型: "), "ZQ-410(VHF)", "", "", QStringLiteral("频率: "), "136 - 150MHz"}));
    const QList<Row> rows = rowsOf(*myAdo);
    // Only the image's channel 16 is printed, not the document's channel 1: 15 settings rows, the
    // empty line and 6 channel rows.
    ASSERT_EQ(rows.size(), 15 + 1 + 6);
    // Squelch level 7 comes from the image's own settings, in row 4 under type 9.
    EXPECT_EQ(rows[4], Row({"9", texts.settings.title(), QStringLiteral("静噪等级"), "7", "", ""}));
    EXPECT_EQ(rows[16], Row({"8", Language->Channel + Language->Info, texts.channels.titles[0] + "16", "", "", ""}));
    // The stored value 14502500 prints as 145.02500.
    EXPECT_EQ(rows[17], Row({"8", Language->Channel + Language->Info, texts.channels.titles[1], "145.02500",
                             texts.channels.titles[2], "145.02500"}));
}

// What the windows show in a language, read from its file alone: the first language of the list
// keeps the built-in texts of every window, the others take the file's, key by key.
TEST_F(ReportTablesTest, ReportTextsOfALanguageAreThoseOfTheWindows)
{
    const QString chinese = QStringLiteral(ZQ_SOURCE_DATA_DIR "/Chinese.Ini");
    // Index 0 keeps the built-in texts even though a file is given.
    const ReportTexts first = ReportTexts::forLanguage(0, chinese);
    EXPECT_EQ(first.header, ModelBandLabels::builtIn());
    EXPECT_EQ(first.header, (ModelBandLabels{"Model Type: ", "Frequency: "}));
    EXPECT_EQ(first.channels, BuiltInChannelTexts());
    EXPECT_EQ(first.settings.title(), QStringLiteral("Function Setting"));

    const ReportTexts second = ReportTexts::forLanguage(1, chinese);
    EXPECT_EQ(second.header, (ModelBandLabels{QStringLiteral("机型: "), QStringLiteral("频率: ")}));
    EXPECT_EQ(second.channels, ChannelTextsOfLanguageFile(chinese));
    EXPECT_EQ(second.settings.title(), QStringLiteral("功能设置"));

    const QString partial = pathOf(QStringLiteral("Partial.Ini"));
    QFile file(partial);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Only Label4.Caption under fMainFrm changes a label. The key under fChInfo leaves the model
    // label built-in.
    file.write("[fMainFrm]\nLabel4.Caption=\"Band: \"\n[fChInfo]\nlMode.Caption=elsewhere\n");
    file.close();
    EXPECT_EQ(ModelBandLabels::fromLanguageFile(partial), (ModelBandLabels{"Model Type: ", "Band: "}));
    // Index 2, like index 1, takes the labels from the file.
    EXPECT_EQ(ModelBandLabels::forLanguage(2, partial), ModelBandLabels::fromLanguageFile(partial));
    // A file that does not exist gives the built-in labels.
    EXPECT_EQ(ModelBandLabels::fromLanguageFile(pathOf(QStringLiteral("Missing.Ini"))), ModelBandLabels::builtIn());
}

} // namespace
