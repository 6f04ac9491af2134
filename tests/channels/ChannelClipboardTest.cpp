/*
 * Checks moving channels through the clipboard and the planning that turns a paste into numbered
 * writes. Copies are written as a private MIME format that must keep every field exactly, and as
 * tab-separated text with the language's titles and shown values; reading either gives a
 * ClipboardChannels whose ok and problem say whether it could be read. PlanPaste, PlanValuePaste
 * and PlanClipboardPaste then produce a PastePlan of channel numbers with their contents,
 * adjustment and skip lines, a count left out past channel 16 and an optional message. Every
 * expected text is built from the same TLanguage templates, with English and Chinese language
 * files loaded and the 300-650 MHz model as the band.
 */
#include "core/codeplug/ChannelTable.h"
#include "core/i18n/LanguageTexts.h"
#include "core/i18n/TLanguage.h"
#include "core/interchange/ChannelClipboard.h"
#include "support/EnglishMessages.h"
#include "support/UhfModel.h"

#include <QLocale>
#include <QMimeData>
#include <QSet>

#include <gtest/gtest.h>

#include <memory>

namespace {

ChannelTexts shipped(const char *name)
{
    // ZQ_SOURCE_DATA_DIR is fixed at build time, so the tests read the language files from the
    // source tree rather than an installed copy.
    return ChannelTextsOfLanguageFile(QStringLiteral(ZQ_SOURCE_DATA_DIR "/") + QLatin1String(name));
}

Channel channel(Frequency rx, std::optional<Frequency> tx, Tone decode = {}, Tone encode = {})
{
    // Frequencies are counted in 10 Hz units, so 46012500 shows as 460.12500. The list fields are
    // indexes into the language's value words; with these values a row reads High, Narrow, Yes,
    // No, Yes, so index 0 of scan add and busy lockout reads Yes.
    Channel c;
    c.rx = rx;
    c.tx = tx;
    c.decode = decode;
    c.encode = encode;
    c.power = 1;
    c.width = 1;
    c.scanAdd = 0;
    c.beatShift = 1;
    c.busyLockout = 0;
    return c;
}

// Channels 3 to 6 of a codeplug: a CTCSS pair, a row not in use, an inverted DCS code outside
// the octal range, no transmit frequency.
QVector<CopiedChannel> sample()
{
    // The numbers start at 3, showing that a copy keeps the channel numbers it came from rather
    // than counting from 1.
    return {
        {3, channel(46012500, 46512500, Tone::ctcss(885), Tone::ctcss(1000))},
        {4, std::nullopt},
        {5, channel(45000625, 45000625, Tone::dcs(0x023, false), Tone::dcs(0x1F9, true))},
        {6, channel(46900000, std::nullopt)},
    };
}

class ChannelClipboardTest : public ::testing::Test
{
protected:
    ChannelTexts english = shipped("English.Ini");
    ChannelTexts chinese = shipped("Chinese.Ini");
    // Readers are given both languages, so titles and list words of either may appear in pasted
    // text, even mixed in one paste.
    QVector<ChannelTexts> both{english, chinese};
    TLanguage language = EnglishMessages();
    ModelBand all = UhfModel();
};

TEST_F(ChannelClipboardTest, PrivateFormatKeepsEveryValue)
{
    // Exact equality includes the inverted DCS code that the text form would change, which is what
    // the private format is for.
    const ClipboardChannels back = ChannelsFromPrivateData(ChannelsAsPrivateData(sample()), language);
    ASSERT_TRUE(back.ok) << back.problem.toStdString();
    EXPECT_EQ(back.channels, sample());
}

TEST_F(ChannelClipboardTest, TextHasTitlesAndShownValues)
{
    // Six lines: the title row, the four channels, and an empty last one from the trailing
    // newline.
    const QStringList lines = ChannelsAsText(sample(), english).split('\n');
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], "Channel No.\tRX Frequency\tTX Frequency\tQT/DQT Dec\tQT/DQT Enc\tTX Power\tW/N\tScan "
                        "Add\tBeat Shift\tBusy Lockout");
    EXPECT_EQ(lines[1], "3\t460.12500\t465.12500\t88.5\t100.0\tHigh\tNarrow\tYes\tNo\tYes");
    // An unused channel keeps its number and leaves all nine value fields empty.
    EXPECT_EQ(lines[2], "4\t\t\t\t\t\t\t\t\t");
    // A channel with no TX leaves that field empty, and its default tones read None.
    EXPECT_EQ(lines[4], "6\t469.00000\t\tNone\tNone\tHigh\tNarrow\tYes\tNo\tYes");
    EXPECT_EQ(lines[5], "");
}

TEST_F(ChannelClipboardTest, FrequenciesUseAPointWhateverTheLocale)
{
    const QLocale saved;
    // QLocale::setDefault is process-wide, so the old default is restored straight after reading
    // and before any ASSERT can end the test early with German formatting left for later tests.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString text = ChannelsAsText(sample(), english);
    const ClipboardChannels back = ChannelsFromText(text, both, language);
    QLocale::setDefault(saved);
    EXPECT_TRUE(text.contains("460.12500")) << text.toStdString();
    ASSERT_TRUE(back.ok) << back.problem.toStdString();
    EXPECT_EQ(back.channels[0].channel->rx, 46012500);
}

TEST_F(ChannelClipboardTest, MimeDataCarriesBothFormsAndPrefersTheExactOne)
{
    // The MIME data carries the private format and the plain text together; the reader takes the
    // private form whenever it parses.
    std::unique_ptr<QMimeData> mime(ChannelsMimeData(sample(), english));
    EXPECT_TRUE(mime->hasFormat(ChannelsMimeType));
    EXPECT_EQ(mime->text(), ChannelsAsText(sample(), english));
    const ClipboardChannels back = ChannelsFromMimeData(*mime, both, language);
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.channels, sample());

    // Damaged private data falls back to the text, whose tones follow the tone rule.
    mime->setData(ChannelsMimeType, "ZQ410-CHANNELS 1\n3 x\n");
    const ClipboardChannels fromText = ChannelsFromMimeData(*mime, both, language);
    ASSERT_TRUE(fromText.ok);
    EXPECT_EQ(fromText.channels[2].channel->decode, Tone::dcs(0x023, false));
    EXPECT_EQ(fromText.channels[2].channel->encode, Tone::dcs(0x777, false));
    ASSERT_EQ(fromText.adjustedTones.size(), 1);
    EXPECT_EQ(fromText.adjustedTones[0].choice.given, "D1F9I");
}

TEST_F(ChannelClipboardTest, SpreadsheetTextIsRead)
{
    struct Case
    {
        const char *name;
        QString text;
        QVector<CopiedChannel> expected;
    };
    const Channel a = channel(46012500, 46512500, Tone::ctcss(885), Tone());
    Channel b = channel(45500000, std::nullopt, Tone::dcs(0x023, false), Tone::dcs(0x754, true));
    b.power = 0;
    b.width = 0;
    b.scanAdd = 1;
    b.beatShift = 0;
    b.busyLockout = 1;
    // Row A mixes 460.125 and 465.12500, so any number of decimals is accepted; row B uses
    // lower-case words and the DCS spellings d023n and D754I.
    const QString rowA = "1\t460.125\t465.12500\t88.5\tNone\tHigh\tNarrow\tYes\tNo\tYes";
    const QString rowB = "2\t455\t\td023n\tD754I\tlow\twide\tNo\tYes\tNo";
    // The same row B with its list words in Chinese; the Chinese-titles case pairs it with English
    // row A in one paste.
    const QString chineseB = QStringLiteral("2\t455\t\tD023N\tD754I\t低\t宽带\t否\t是\t否");
    const QVector<CopiedChannel> ab{{1, a}, {2, b}};
    const Case cases[] = {
        {"english titles", english.titles[0] + '\t' + QStringList(english.titles.begin() + 1, english.titles.end()).join('\t') + '\n' + rowA + '\n' + rowB + '\n', ab},
        {"no titles, CR LF", rowA + "\r\n" + rowB + "\r\n", ab},
        {"chinese titles and values",
         QStringList(chinese.titles.begin(), chinese.titles.end()).join('\t') + '\n' + rowA + '\n' + chineseB, ab},
        {"row not in use, no number", "\t\t\t\t\t\t\t\t\t\n" + rowB, {{0, std::nullopt}, {2, b}}},
    };
    for (const Case &c : cases) {
        const ClipboardChannels read = ChannelsFromText(c.text, both, language);
        ASSERT_TRUE(read.ok) << c.name << ": " << read.problem.toStdString();
        EXPECT_EQ(read.channels, c.expected) << c.name;
    }
}

TEST_F(ChannelClipboardTest, TextThatIsNotChannelsIsRefusedWithTheReason)
{
    struct Case
    {
        const char *name;
        QString text;
        QString problem;
    };
    const QString good = "1\t460.125\t465.12500\t88.5\tNone\tHigh\tNarrow\tYes\tNo\tYes";
    const Case cases[] = {
        {"empty", "\n\n", language.PasteEmpty},
        {"prose", "Dear all,\nsee you", language.PasteBadLine.arg(1).arg(language.PasteColumnCount.arg(1).arg(10))},
        {"wrong titles", "Ch\tRX\tTX\tDec\tEnc\tPower\tW/N\tScan\tBeat\tBusy\n" + good, language.PasteBadTitles},
        {"too few columns", good + "\n2\t460.125\t465.125", language.PasteBadLine.arg(2).arg(language.PasteColumnCount.arg(3).arg(10))},
        {"too many columns", good + "\textra", language.PasteBadLine.arg(1).arg(language.PasteColumnCount.arg(11).arg(10))},
        {"bad frequency", "1\t460,125\t\tNone\tNone\tHigh\tWide\tYes\tYes\tYes",
         language.PasteBadLine.arg(1).arg(language.PasteBadValue.arg("460,125", "RX Frequency"))},
        {"bad tx", "1\t460.125\tabc\tNone\tNone\tHigh\tWide\tYes\tYes\tYes",
         language.PasteBadLine.arg(1).arg(language.PasteBadValue.arg("abc", "TX Frequency"))},
        {"bad list value", "1\t460.125\t\tNone\tNone\tMedium\tWide\tYes\tYes\tYes",
         language.PasteBadLine.arg(1).arg(language.PasteBadValue.arg("Medium", "TX Power"))},
        {"bad channel number", good + "\nx\t460.125\t\tNone\tNone\tHigh\tWide\tYes\tYes\tYes",
         language.PasteBadLine.arg(2).arg(language.PasteBadValue.arg("x", "Channel No."))},
    };
    for (const Case &c : cases) {
        const ClipboardChannels read = ChannelsFromText(c.text, both, language);
        EXPECT_FALSE(read.ok) << c.name;
        EXPECT_TRUE(read.channels.isEmpty()) << c.name;
        EXPECT_EQ(read.problem, c.problem) << c.name;
    }
}

TEST_F(ChannelClipboardTest, DamagedPrivateDataIsRefused)
{
    // Each entry breaks the private data in one way: nothing at all, fewer rows than the header
    // declares, a row with one field too few, an unknown tone spelling, a list value out of range,
    // or a negative frequency.
    const QByteArray cases[] = {
        "",
        "ZQ410-CHANNELS 2\n1 -\n",
        "ZQ410-CHANNELS 1\n",
        "ZQ410-CHANNELS 1\n1 46012500 - N N 1 1 0 0\n",
        "ZQ410-CHANNELS 1\n1 46012500 - X885 N 1 1 0 0 0\n",
        "ZQ410-CHANNELS 1\n1 46012500 - N N 2 1 0 0 0\n",
        "ZQ410-CHANNELS 1\n1 -46012500 - N N 1 1 0 0 0\n",
    };
    for (const QByteArray &data : cases) {
        const ClipboardChannels read = ChannelsFromPrivateData(data, language);
        EXPECT_FALSE(read.ok) << data.constData();
        EXPECT_FALSE(read.problem.isEmpty()) << data.constData();
    }
}

TEST_F(ChannelClipboardTest, PasteGoesThroughTheChannelRules)
{
    struct Case
    {
        const char *name;
        Channel pasted;
        Channel written;
        QStringList adjustments;
    };
    const Channel inBand = channel(46012500, 46512500, Tone::ctcss(885), Tone::dcs(0x023, false));
    Channel offRaster = inBand;
    // 460.01230 is off the raster and comes out as 460.00625, named with both shown values.
    offRaster.rx = 46001230;
    Channel snapped = inBand;
    snapped.rx = 46000625;
    // 400 MHz is inside the model, so it is written unchanged and only noted with OutRange.
    const Channel outsideBand = channel(40000000, std::nullopt);
    // CTCSS 300.0 is above the tone range and becomes 290.0, and the DCS code shown as D1F9N
    // becomes D777N; decode is named before encode.
    const Channel toneOutOfRange = channel(46000000, 46000000, Tone::ctcss(3000), Tone::dcs(0x1F9, false));
    const Channel toneMended = channel(46000000, 46000000, Tone::ctcss(2900), Tone::dcs(0x777, false));
    const Case cases[] = {
        {"kept", inBand, inBand, {}},
        {"snapped to the raster", offRaster, snapped, {language.PasteAdjusted.arg(5).arg("RX Frequency", "460.01230", "460.00625")}},
        {"outside the band", outsideBand, outsideBand, {language.PasteNoted.arg(5).arg("RX Frequency", "400.00000", language.OutRange)}},
        {"tone rule", toneOutOfRange, toneMended,
         {language.PasteAdjusted.arg(5).arg("QT/DQT Dec", "300.0", "290.0"),
          language.PasteAdjusted.arg(5).arg("QT/DQT Enc", "D1F9N", "D777N")}},
    };
    for (const Case &c : cases) {
        ClipboardChannels clipboard;
        clipboard.ok = true;
        clipboard.channels = {{1, c.pasted}};
        // Start 5 renumbers clipboard channel 1 as channel 5, which is why every line names 5.
        const PastePlan plan = PlanPaste(clipboard, 5, english, all, language);
        ASSERT_TRUE(plan.accepted) << c.name;
        ASSERT_EQ(plan.channels.size(), 1) << c.name;
        EXPECT_EQ(plan.channels[0].number, 5) << c.name;
        EXPECT_EQ(plan.channels[0].channel, c.written) << c.name;
        EXPECT_EQ(plan.adjustments, c.adjustments) << c.name;
        // A message exists exactly when there is something to report, and it is the adjustment
        // lines joined by newlines.
        EXPECT_EQ(plan.message.has_value(), !c.adjustments.isEmpty()) << c.name;
        if (plan.message)
            EXPECT_EQ(plan.message->text, c.adjustments.join('\n')) << c.name;
    }
}

// A paste never invents a frequency: a channel the model cannot take is skipped and named, its
// place keeps what it holds, and the channels after it keep their places.
TEST_F(ChannelClipboardTest, ChannelsOutsideTheModelAreSkippedNeverMovedToTheBand)
{
    const Channel inBand = channel(46012500, 46512500);
    const Channel outsideBand = channel(40000000, 40000000);
    ClipboardChannels clipboard;
    clipboard.ok = true;
    clipboard.channels = {{1, inBand}, {2, channel(70000000, 46000000)}, {3, channel(46000000, 14652000)},
                          {4, outsideBand}, {5, channel(29999999, std::nullopt)}, {6, channel(65000000, 30000000)}};
    const PastePlan plan = PlanPaste(clipboard, 3, english, all, language);
    ASSERT_TRUE(plan.accepted);
    const QVector<CopiedChannel> written{{3, inBand}, {6, outsideBand}, {8, channel(65000000, 30000000)}};
    EXPECT_EQ(plan.channels, written);
    const QStringList skipped{
        language.PasteSkipped.arg(4).arg(language.FrequencyOutsideModel.arg("RX Frequency", "700.00000", "300.00000", "650.00000")),
        language.PasteSkipped.arg(5).arg(language.FrequencyOutsideModel.arg("TX Frequency", "146.52000", "300.00000", "650.00000")),
        language.PasteSkipped.arg(7).arg(language.FrequencyOutsideModel.arg("RX Frequency", "299.99999", "300.00000", "650.00000")),
    };
    // Skip lines name the place the channel would have taken, along with the model's limits.
    EXPECT_EQ(plan.skipped, skipped);
    const QStringList noted{language.PasteNoted.arg(6).arg("RX Frequency", "400.00000", language.OutRange),
                            language.PasteNoted.arg(6).arg("TX Frequency", "400.00000", language.OutRange),
                            language.PasteNoted.arg(8).arg("TX Frequency", "300.00000", language.OutRange),
                            language.PasteNoted.arg(8).arg("RX Frequency", "650.00000", language.OutRange)};
    // Compared as sets, so the order of the RX and TX notes is not part of what is checked.
    EXPECT_EQ(QSet<QString>(plan.adjustments.begin(), plan.adjustments.end()), QSet<QString>(noted.begin(), noted.end()));
    ASSERT_TRUE(plan.message);
    // The message lists the adjustments first and the skipped lines after them.
    EXPECT_EQ(plan.message->text, (plan.adjustments + skipped).join('\n'));

    // Nothing the model takes: nothing is pasted, and the lines say why.
    clipboard.channels = {{1, channel(14652000, 14652000)}};
    const PastePlan none = PlanPaste(clipboard, 1, english, all, language);
    // With nothing to write, the plan is not accepted, and the message is the skip line alone,
    // without PasteRefused in front.
    EXPECT_FALSE(none.accepted);
    EXPECT_TRUE(none.channels.isEmpty());
    ASSERT_TRUE(none.message);
    EXPECT_EQ(none.message->text,
              language.PasteSkipped.arg(1).arg(language.FrequencyOutsideModel.arg("RX Frequency", "146.52000", "300.00000", "650.00000")));
}

// A tone of pasted text is read by the one tone rule: another spelling of a tone is taken as
// it is, anything else is stored as the rule has it and named with what the text said.
TEST_F(ChannelClipboardTest, PastedTonesFollowTheToneRuleAndAreNamedWhenChanged)
{
    // Row 1: D023 is another spelling of D023N and is taken as it is, while 300 is CTCSS above the
    // range and is stored as 290.0. Row 2: "023" without a D is read as CTCSS 30.0, and D9 becomes
    // D777N. Row 3: d754i is D754I, and 88 is CTCSS 88.0.
    const QString text = "1\t460.125\t460.125\tD023\t300\tHigh\tNarrow\tYes\tNo\tYes\n"
                         "2\t460.125\t460.125\t023\tD9\tHigh\tNarrow\tYes\tNo\tYes\n"
                         "3\t460.125\t460.125\td754i\t88\tHigh\tNarrow\tYes\tNo\tYes\n";
    const ClipboardChannels read = ChannelsFromText(text, both, language);
    ASSERT_TRUE(read.ok) << read.problem.toStdString();
    ASSERT_EQ(read.channels.size(), 3);
    EXPECT_EQ(read.channels[0].channel->decode, Tone::dcs(0x023, false));
    EXPECT_EQ(read.channels[0].channel->encode, Tone::ctcss(2900));
    EXPECT_EQ(read.channels[1].channel->decode, Tone::ctcss(300));
    EXPECT_EQ(read.channels[1].channel->encode, Tone::dcs(0x777, false));
    EXPECT_EQ(read.channels[2].channel->decode, Tone::dcs(0x754, true));
    EXPECT_EQ(read.channels[2].channel->encode, Tone::ctcss(880));

    const PastePlan plan = PlanPaste(read, 7, english, all, language);
    ASSERT_TRUE(plan.accepted);
    // Start 7 puts the rows at 7, 8 and 9. Only tones whose stored value differs from what the
    // text meant are named, each with the text's own spelling; row 9 and the D023 of row 7 need no
    // line.
    const QStringList adjustments{language.PasteAdjusted.arg(7).arg("QT/DQT Enc", "300", "290.0"),
                                  language.PasteAdjusted.arg(8).arg("QT/DQT Dec", "023", "30.0"),
                                  language.PasteAdjusted.arg(8).arg("QT/DQT Enc", "D9", "D777N")};
    EXPECT_EQ(plan.adjustments, adjustments);
    ASSERT_TRUE(plan.message);
    EXPECT_EQ(plan.message->text, adjustments.join('\n'));
}

TEST_F(ChannelClipboardTest, ASingleValueIsOneLineWithoutATab)
{
    struct Case
    {
        QString text;
        std::optional<QString> value;
    };
    const Case cases[] = {
        {"446.00625", "446.00625"}, {"446.00625\n", "446.00625"}, {" 88.5 \r\n", "88.5"}, {"High\n\n", "High"},
        {"", std::nullopt},         {"\n", std::nullopt},         {"1\t446.0", std::nullopt},
        {"446.0\n447.0", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SingleValueOfText(c.text), c.value) << c.text.toStdString();
}

class ValuePasteTest : public ChannelClipboardTest
{
protected:
    ValuePasteTest()
    {
        // Sixteen places are indexed from 0 but addressed by channel numbers 1 to 16. Place 1 has
        // TX and a CTCSS decode, place 2 has no TX, and place 3 has a DCS encode; the rest are
        // unused.
        places.fill(std::nullopt, 16);
        places[0] = channel(46012500, 46512500, Tone::ctcss(885), Tone());
        places[1] = channel(46500000, std::nullopt);
        places[2] = channel(45000000, 45000000, Tone(), Tone::dcs(0x023, false));
    }
    PastePlan paste(const QString &value, int col, const QList<int> &numbers)
    {
        return PlanValuePaste(value, col, numbers, places, both, all, language);
    }
    QVector<std::optional<Channel>> places;
};

TEST_F(ValuePasteTest, AFrequencyGoesThroughThePasteRulesAndIsRefusedOutsideTheModel)
{
    // Into a channel, onto the raster.
    PastePlan plan = paste("460.0123", ColRx, {1});
    ASSERT_TRUE(plan.accepted);
    Channel changed = *places[0];
    changed.rx = 46000625;
    EXPECT_EQ(plan.channels, (QVector<CopiedChannel>{{1, changed}}));
    EXPECT_EQ(plan.adjustments, QStringList{language.PasteAdjusted.arg(1).arg("RX Frequency", "460.01230", "460.00625")});

    // Into a place not in use: a new channel, as typing makes it; outside the band with the warning.
    plan = paste("440", ColRx, {5});
    ASSERT_TRUE(plan.accepted);
    EXPECT_EQ(plan.channels, (QVector<CopiedChannel>{{5, NewChannel(44000000)}}));
    EXPECT_EQ(plan.adjustments, QStringList{language.PasteNoted.arg(5).arg("RX Frequency", "440.00000", language.OutRange)});

    // TX into every selected cell of the column; the place not in use takes none.
    plan = paste("462.5", ColTx, {1, 2, 4});
    ASSERT_TRUE(plan.accepted);
    ASSERT_EQ(plan.channels.size(), 2);
    EXPECT_EQ(plan.channels[0].number, 1);
    EXPECT_EQ(plan.channels[0].channel->tx, Frequency(46250000));
    EXPECT_EQ(plan.channels[1].number, 2);
    EXPECT_EQ(plan.channels[1].channel->tx, Frequency(46250000));
    EXPECT_FALSE(plan.message);

    // Never moved to a band edge: refused, nothing planned.
    struct Refusal
    {
        const char *value;
        int col;
        QString why;
    };
    // A value the column cannot take, or a frequency outside the model, refuses the whole paste;
    // the reason is wrapped in PasteValueRefused and nothing is planned.
    const Refusal refusals[] = {
        {"700", ColRx, language.FrequencyOutsideModel.arg("RX Frequency", "700.00000", "300.00000", "650.00000")},
        {"146.52", ColTx, language.FrequencyOutsideModel.arg("TX Frequency", "146.52000", "300.00000", "650.00000")},
        {"fast", ColRx, language.PasteBadValue.arg("fast", "RX Frequency")},
        {"Medium", ColPower, language.PasteBadValue.arg("Medium", "TX Power")},
    };
    for (const Refusal &r : refusals) {
        const PastePlan refused = paste(r.value, r.col, {1, 2});
        EXPECT_FALSE(refused.accepted) << r.value;
        EXPECT_TRUE(refused.channels.isEmpty()) << r.value;
        ASSERT_TRUE(refused.message) << r.value;
        EXPECT_EQ(refused.message->text, language.PasteValueRefused.arg(r.why)) << r.value;
    }
}

TEST_F(ValuePasteTest, ATonePastesByTheToneRuleAndAListValueInAnyLanguage)
{
    // Place 6 is unused, so only channels 1 and 3 take the tone, and each change from 300 to 290.0
    // is named.
    PastePlan plan = paste("300", ColDecode, {1, 3, 6});
    ASSERT_TRUE(plan.accepted);
    ASSERT_EQ(plan.channels.size(), 2) << "the place not in use takes no tone";
    EXPECT_EQ(plan.channels[0].channel->decode, Tone::ctcss(2900));
    EXPECT_EQ(plan.channels[1].channel->decode, Tone::ctcss(2900));
    EXPECT_EQ(plan.adjustments, (QStringList{language.PasteAdjusted.arg(1).arg("QT/DQT Dec", "300", "290.0"),
                                             language.PasteAdjusted.arg(3).arg("QT/DQT Dec", "300", "290.0")}));

    plan = paste("D023", ColEncode, {1, 2});
    ASSERT_TRUE(plan.accepted);
    ASSERT_EQ(plan.channels.size(), 1) << "a channel without TX takes no encode tone";
    EXPECT_EQ(plan.channels[0].channel->encode, Tone::dcs(0x023, false));
    EXPECT_FALSE(plan.message) << "D023 is D023N: nothing to tell";

    // The Chinese word for none clears the encode tone, and the Chinese narrow word on the next
    // paste sets width 1.
    plan = paste(QStringLiteral("无"), ColEncode, {3});
    ASSERT_TRUE(plan.accepted);
    EXPECT_TRUE(plan.channels[0].channel->encode.isNone());

    plan = paste(QStringLiteral("窄带"), ColWidth, {3});
    ASSERT_TRUE(plan.accepted);
    EXPECT_EQ(plan.channels[0].channel->width, 1);

    // Both numbers are unused places, so no cell takes the value and PasteNoCell is the reason.
    const PastePlan nowhere = paste("88.5", ColDecode, {5, 6});
    EXPECT_FALSE(nowhere.accepted);
    ASSERT_TRUE(nowhere.message);
    EXPECT_EQ(nowhere.message->text, language.PasteValueRefused.arg(language.PasteNoCell));
}

TEST_F(ValuePasteTest, TheClipboardDecidesBetweenAValueAndChannels)
{
    // The target is current channel 2, the RX column and no selection, so a single value goes to
    // the current channel alone.
    const PasteTarget target{2, ColRx, {}};
    QMimeData value;
    value.setText("455\n");
    PastePlan plan = PlanClipboardPaste(&value, target, places, both, all, language);
    ASSERT_TRUE(plan.accepted);
    ASSERT_EQ(plan.channels.size(), 1);
    EXPECT_EQ(plan.channels[0].number, 2);
    EXPECT_EQ(plan.channels[0].channel->rx, Frequency(45500000));

    plan = PlanClipboardPaste(&value, PasteTarget{2, ColRx, {4, 5}}, places, both, all, language);
    ASSERT_EQ(plan.channels.size(), 2) << "the selected cells, not the current one";
    EXPECT_EQ(plan.channels[0].number, 4);
    EXPECT_EQ(plan.channels[1].number, 5);

    std::unique_ptr<QMimeData> copied(ChannelsMimeData(sample(), english));
    // A channel copy pastes from the current channel down: the sample's four entries go to
    // channels 2 to 5.
    plan = PlanClipboardPaste(copied.get(), target, places, both, all, language);
    ASSERT_TRUE(plan.accepted);
    EXPECT_EQ(plan.channels.size(), 4) << "channels from the current one down";
    EXPECT_EQ(plan.channels[0].number, 2);

    plan = PlanClipboardPaste(nullptr, target, places, both, all, language);
    EXPECT_FALSE(plan.accepted);
    // With no clipboard data at all, the message is PasteRefused followed by PasteEmpty.
    EXPECT_EQ(plan.message->text, language.PasteRefused + '\n' + language.PasteEmpty);
}

TEST_F(ChannelClipboardTest, ChannelsBeyondTheLastAreLeftOutAndNamed)
{
    ClipboardChannels clipboard;
    clipboard.ok = true;
    clipboard.channels = sample();
    struct Case
    {
        int start;
        int written;
        int leftOut;
    };
    // The sample has four entries. Start 14 needs places 14 to 17, so three are written and one is
    // left out; start 16 writes one and leaves three out; start 0 is treated as 1.
    for (const Case c : {Case{1, 4, 0}, Case{13, 4, 0}, Case{14, 3, 1}, Case{16, 1, 3}, Case{0, 4, 0}}) {
        const PastePlan plan = PlanPaste(clipboard, c.start, english, all, language);
        EXPECT_TRUE(plan.accepted) << c.start;
        ASSERT_EQ(plan.channels.size(), c.written) << c.start;
        EXPECT_EQ(plan.channels.first().number, qMax(1, c.start)) << c.start;
        EXPECT_EQ(plan.channels.last().number, qMax(1, c.start) + c.written - 1) << c.start;
        // Entry 2 is the sample's unused channel 4, and it is written as unused rather than
        // skipped.
        if (c.written > 1)
            EXPECT_FALSE(plan.channels[1].channel.has_value()) << c.start << ": the row not in use stays so";
        EXPECT_EQ(plan.leftOut, c.leftOut) << c.start;
        if (c.leftOut > 0) {
            ASSERT_TRUE(plan.message.has_value());
            EXPECT_TRUE(plan.message->text.endsWith(language.PasteLeftOut.arg(c.leftOut).arg(16)))
                << plan.message->text.toStdString();
        }
    }
}

TEST_F(ChannelClipboardTest, RefusedClipboardPlansNothing)
{
    const ClipboardChannels bad = ChannelsFromText("hello", both, language);
    const PastePlan plan = PlanPaste(bad, 1, english, all, language);
    EXPECT_FALSE(plan.accepted);
    EXPECT_TRUE(plan.channels.isEmpty());
    ASSERT_TRUE(plan.message.has_value());
    // A refused read becomes a refused plan, whose message puts PasteRefused before the reader's
    // own problem.
    EXPECT_EQ(plan.message->text, language.PasteRefused + '\n' + language.PasteBadLine.arg(1).arg(language.PasteColumnCount.arg(1).arg(10)));

    ClipboardChannels one;
    one.ok = true;
    one.channels = {{1, std::nullopt}};
    // Start 17 leaves the only entry out, so the plan is not accepted and the message counts the
    // entry against channel 16.
    const PastePlan beyond = PlanPaste(one, 17, english, all, language);
    EXPECT_FALSE(beyond.accepted);
    ASSERT_TRUE(beyond.message.has_value());
    EXPECT_TRUE(beyond.message->text.contains(language.PasteLeftOut.arg(1).arg(16)));
}

} // namespace
