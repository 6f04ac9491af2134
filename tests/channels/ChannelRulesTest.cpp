/*
 * Exercises the channel rules without any windows: EnterFrequency on typed frequencies in each
 * field, ChannelTable's shown and value texts for rows of a Codeplug, and PlanBatch followed by
 * ApplyBatch for batch runs. Most cases are tables that small helpers walk, comparing outcome,
 * resulting text and the optional message against one TLanguage instance. The batch runs come from
 * the shared BatchRunCases table, so the same runs can be checked again through the dialog.
 * Frequencies are whole numbers of 10 Hz, so 45505000 reads as 455.05000.
 */
#include "channels/BatchRunCases.h"
#include "core/codeplug/ChannelRules.h"
#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/Codeplug.h"
#include "core/i18n/TLanguage.h"
#include "support/UhfModel.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// A number format whose decimal separator is "," for the length of a test.
class CommaLocale
{
public:
    // m_saved is initialised before this body runs, and a default-constructed QLocale copies the
    // current default, so it holds the format that was in force before the switch; the destructor
    // puts that one back at the end of the test's scope, also after a failed check.
    CommaLocale() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~CommaLocale() { QLocale::setDefault(m_saved); }

private:
    QLocale m_saved;
};

// Nothing expects no message; ErrRange and OutRange expect a caution with that text, FChBigT a
// confirmation, and NoNumber the NotANumber text filled in with what was typed.
enum class Say { Nothing, ErrRange, OutRange, FChBigT, NoNumber };

// Checks a message against what the windows showed for it: caption and text.
void expectMessage(const std::optional<RuleMessage> &message, Say say, const QString &typed, const ModelBand &all,
                   const TLanguage &language)
{
    switch (say) {
    case Say::Nothing:
        // The streamed text shows which message came when none was wanted.
        EXPECT_FALSE(message.has_value()) << (message ? message->text.toStdString() : std::string());
        return;
    case Say::ErrRange:
    case Say::OutRange:
        // An ASSERT returns from this helper when the message is empty, so the dereferences below
        // never reach an empty optional.
        ASSERT_TRUE(message.has_value());
        EXPECT_EQ(message->caption, language.Caution);
        EXPECT_EQ(message->text, say == Say::ErrRange ? language.ErrRange : language.OutRange);
        return;
    case Say::FChBigT:
        ASSERT_TRUE(message.has_value());
        EXPECT_EQ(message->caption, language.Confirmation);
        EXPECT_EQ(message->text, language.FChBigT);
        return;
    case Say::NoNumber:
        ASSERT_TRUE(message.has_value());
        EXPECT_TRUE(message->caption.isEmpty()) << "the program's title";
        EXPECT_EQ(message->text, language.NotANumber.arg(typed));
        return;
    }
}

using Outcome = FrequencyEntry::Outcome;

// One typed entry: the field it goes into, the typed text, and the outcome, resulting text and
// message expected for it; the resulting text is compared exactly, five decimals included.
struct EntryCase
{
    FrequencyField field;
    const char *typed;
    Outcome outcome;
    const char *text;
    Say say;
};

void runEntryCases(const std::vector<EntryCase> &cases, const ModelBand &all)
{
    // One language serves both the call and the check, so the message texts compared are the very
    // strings EnterFrequency was given.
    const TLanguage language;
    for (const EntryCase &c : cases) {
        // All cases run inside one test, so the trace names the field and typed text of any case
        // that fails.
        SCOPED_TRACE(testing::Message() << "field " << int(c.field) << " typed '" << c.typed << "'");
        const QString typed = QString::fromLatin1(c.typed);
        const FrequencyEntry entry = EnterFrequency(typed, c.field, all, language);
        EXPECT_EQ(entry.outcome, c.outcome);
        EXPECT_EQ(entry.text, QString::fromLatin1(c.text));
        expectMessage(entry.message, c.say, typed, all, language);
    }
}

TEST(EnterFrequency, ChecksModelLimitsBandAndRasterAsEachPlaceDoes)
{
    using F = FrequencyField;
    // The cases bear out a band of 450 to 470 and model limits of 300 to 650. Inside the band
    // nothing is said. Between the band and a limit the value stays and OutRange is told. Past a
    // limit the value becomes the band's end on that side with ErrRange, so 700 gives 470.00000
    // and 0 gives 450.00000. Values off the raster are moved onto it, as 460.0073 becoming
    // 460.00625 shows.
    runEntryCases(
        {
            // The channel window: never refuses; a non-number becomes the band's upper end.
            {F::ChannelGrid, "455", Outcome::Accepted, "455.00000", Say::Nothing},
            {F::ChannelGrid, " 460.05 ", Outcome::Accepted, "460.05000", Say::Nothing},
            {F::ChannelGrid, "460.0073", Outcome::Accepted, "460.00625", Say::Nothing},
            {F::ChannelGrid, "460.007", Outcome::Accepted, "460.00500", Say::Nothing},
            {F::ChannelGrid, "460.005", Outcome::Accepted, "460.00500", Say::Nothing},
            {F::ChannelGrid, "469.99999", Outcome::Accepted, "469.99375", Say::Nothing},
            {F::ChannelGrid, "450", Outcome::Accepted, "450.00000", Say::Nothing},
            {F::ChannelGrid, "470", Outcome::Accepted, "470.00000", Say::Nothing},
            {F::ChannelGrid, "470.00001", Outcome::Accepted, "470.00000", Say::OutRange},
            {F::ChannelGrid, "440", Outcome::Accepted, "440.00000", Say::OutRange},
            {F::ChannelGrid, "650", Outcome::Accepted, "650.00000", Say::OutRange},
            {F::ChannelGrid, "650.00001", Outcome::Accepted, "470.00000", Say::ErrRange},
            {F::ChannelGrid, "300", Outcome::Accepted, "300.00000", Say::OutRange},
            {F::ChannelGrid, "299.99999", Outcome::Accepted, "450.00000", Say::ErrRange},
            {F::ChannelGrid, "700", Outcome::Accepted, "470.00000", Say::ErrRange},
            {F::ChannelGrid, "0", Outcome::Accepted, "450.00000", Say::ErrRange},
            {F::ChannelGrid, "1.2.3", Outcome::Accepted, "470.00000", Say::OutRange},
            {F::ChannelGrid, "460,05", Outcome::Accepted, "470.00000", Say::OutRange},
            {F::ChannelGrid, "nan", Outcome::Accepted, "470.00000", Say::OutRange},
            {F::ChannelGrid, "", Outcome::Erased, "", Say::Nothing},
            {F::ChannelGrid, "   ", Outcome::Erased, "", Say::Nothing},
            // The channel edit dialog: the same checks, but a non-number is refused.
            {F::ChannelDialog, "462.5625", Outcome::Accepted, "462.56250", Say::Nothing},
            {F::ChannelDialog, "700", Outcome::Accepted, "470.00000", Say::ErrRange},
            {F::ChannelDialog, "100", Outcome::Accepted, "450.00000", Say::ErrRange},
            {F::ChannelDialog, "480", Outcome::Accepted, "480.00000", Say::OutRange},
            {F::ChannelDialog, ".", Outcome::Refused, "", Say::ErrRange},
            {F::ChannelDialog, " ", Outcome::Erased, "", Say::Nothing},
            // Batch start frequencies: snapped only.
            {F::BatchStart, "450.0073", Outcome::Accepted, "450.00625", Say::Nothing},
            {F::BatchStart, "700", Outcome::Accepted, "700.00000", Say::Nothing},
            {F::BatchStart, "0", Outcome::Accepted, "0.00000", Say::Nothing},
            {F::BatchStart, ".", Outcome::Refused, "", Say::Nothing},
            {F::BatchStart, "", Outcome::Refused, "", Say::Nothing},
            // Test frequencies: no raster, and no text that is no number gets through.
            {F::TestFrequency, "460.05", Outcome::Accepted, "460.05000", Say::Nothing},
            {F::TestFrequency, "460.0073", Outcome::Accepted, "460.00730", Say::Nothing},
            {F::TestFrequency, "700", Outcome::Accepted, "470.00000", Say::ErrRange},
            {F::TestFrequency, "100", Outcome::Accepted, "450.00000", Say::ErrRange},
            {F::TestFrequency, "480", Outcome::Accepted, "480.00000", Say::OutRange},
            {F::TestFrequency, "", Outcome::Refused, "", Say::NoNumber},
            {F::TestFrequency, ".", Outcome::Refused, "", Say::NoNumber},
        },
        UhfModel());
}

TEST(EnterFrequency, AReplacedValueGetsOneMessageEvenWhenTheBandLiesOutsideTheModel)
{
    // The band a radio reports with a code the band table does not know.
    ModelBand all = UhfModel();
    // This band of 27 to 72 lies wholly below the model's lower limit of 300. Each case still
    // expects exactly one message: ErrRange for 700 and 100, and OutRange for the non-number and
    // for 460. 460 is inside the model's limits but outside this band.
    all.BandLow = 27.0;
    all.BandHigh = 72.0;
    using F = FrequencyField;
    runEntryCases(
        {
            {F::ChannelGrid, "700", Outcome::Accepted, "72.00000", Say::ErrRange},
            {F::ChannelGrid, "100", Outcome::Accepted, "27.00000", Say::ErrRange},
            {F::ChannelGrid, "1.2.3", Outcome::Accepted, "72.00000", Say::OutRange},
            {F::ChannelDialog, "460", Outcome::Accepted, "460.00000", Say::OutRange},
            {F::TestFrequency, "700", Outcome::Accepted, "72.00000", Say::ErrRange},
        },
        all);
}

TEST(EnterFrequency, ReadsAndWritesThePointWhateverTheNumberFormat)
{
    // The comma format stays in force until the test ends, so every case below runs under it; the
    // point is still the one read and written, and a comma makes the text no number.
    const CommaLocale comma;
    using F = FrequencyField;
    runEntryCases(
        {
            {F::ChannelGrid, "460.0125", Outcome::Accepted, "460.01250", Say::Nothing},
            {F::ChannelGrid, "460,0125", Outcome::Accepted, "470.00000", Say::OutRange},
            {F::ChannelDialog, "1.234,5", Outcome::Refused, "", Say::ErrRange},
            {F::TestFrequency, "460.05", Outcome::Accepted, "460.05000", Say::Nothing},
        },
        UhfModel());
}

// Fixture over a real Codeplug set up for the UHF model, with a ChannelTable that reads its rows
// from that codeplug in the given language.
class RowTest : public ::testing::Test
{
protected:
    void SetUp() override { UseUhfModel(codeplug); }

    // Every shown and value text of the RX to busy lockout columns and the in-use mark of a
    // channel.
    void expectRow(int number, const QStringList &texts, const QStringList &values, const QString &mark) const
    {
        for (int col = ColRx; col <= ColBusyLockout; ++col) {
            // QStringList::value returns an empty string past the end of the list, so a shorter or
            // empty list expects the remaining columns blank; the cleared row below relies on
            // this.
            EXPECT_EQ(table.shownText(number, col), texts.value(col - ColRx)) << "column " << col;
            EXPECT_EQ(table.valueText(number, col), values.value(col - ColRx)) << "column " << col;
        }
        // The number column's value is the in-use mark: 1 for a written channel, empty for a free
        // place.
        EXPECT_EQ(table.valueText(number, ColNumber), mark);
    }

    ModelBand all = UhfModel();
    TLanguage language;
    Codeplug codeplug;
    // Declared after codeplug and language, so both already exist when the table is built from
    // them; members are constructed in declaration order.
    ChannelTable table {codeplug, language};
};

TEST_F(RowTest, ANewChannelGetsTheDefaultsInTheTablesLanguage)
{
    // The texts are replaced after the table exists, so the new channel below must show in these
    // words rather than the defaults.
    ChannelTexts chinese = table.texts();
    chinese.noTone = QStringLiteral("无");
    chinese.power = QStringList {QStringLiteral("低"), QStringLiteral("高")};
    chinese.width = QStringList {QStringLiteral("宽带"), QStringLiteral("窄带")};
    chinese.yesNo = QStringList {QStringLiteral("是"), QStringLiteral("否")};
    table.setTexts(chinese);

    const Channel fresh = NewChannel(45500000);
    // The fields run in the column order RX, TX, decode, encode, power, width, scan add, beat
    // shift, busy lockout; a new channel has TX equal to RX and no tones.
    EXPECT_EQ(fresh, (Channel {45500000, 45500000, Tone(), Tone(), 1, 0, 1, 1, 1}));
    codeplug.setChannel(2, fresh);
    // Values index the text lists: power 1 is the second word, width 0 the first, and a yes/no
    // value of 1 is the second word, No.
    expectRow(2,
              {"455.00000", "455.00000", "无", "无", "高", "宽带", "否", "否", "否"},
              {"455.00000", "455.00000", "", "", "1", "0", "1", "1", "1"}, "1");
    EXPECT_TRUE(table.isEditable(2, ColTx));
    EXPECT_TRUE(table.shownText(3, ColRx).isEmpty()) << "the next place stays free";
}

TEST_F(RowTest, NewChannelValuesAreTheLanguageIndependentItemIndices)
{
    const struct
    {
        int col;
        const char *value;
    } cases[] = {{ColNumber, ""}, {ColRx, ""},         {ColTx, ""},        {ColDecode, "0"},
                 {ColEncode, "0"}, {ColPower, "1"},    {ColWidth, "0"},    {ColScanAdd, "1"},
                 {ColBeatShift, "1"}, {ColBusyLockout, "1"}, {11, ""}};
    // Column 11 lies past the busy lockout column and gives an empty value, as do the number
    // column and both frequency columns.
    for (const auto &c : cases)
        EXPECT_EQ(NewChannelValue(c.col), QString::fromLatin1(c.value)) << c.col;
}

TEST_F(RowTest, WrittenChannelsAndClearedRows)
{
    // Tone::ctcss(885) is shown as 88.5 in the decode column below.
    const Channel channel {46256250, std::nullopt, Tone::ctcss(885), Tone(), 0, 1, 0, 1, 0};
    codeplug.setChannel(5, channel);
    // TX is blank and encode shows None because the channel has no TX; a yes/no value of 0 shows
    // Yes.
    expectRow(5, {"462.56250", "", "88.5", "None", "Low", "Narrow", "Yes", "No", "Yes"},
              {"462.56250", "", "88.5", "", "0", "1", "0", "1", "0"}, "1");
    EXPECT_TRUE(table.isEditable(5, ColTx));
    EXPECT_FALSE(table.isEditable(5, ColEncode)) << "a channel without TX sends no tone";

    // Writing nullopt frees the place: every column and the mark become empty, and TX is no longer
    // editable.
    codeplug.setChannel(5, std::nullopt);
    expectRow(5, {}, {}, QString());
    EXPECT_FALSE(table.isEditable(5, ColTx));
    EXPECT_EQ(table.shownText(5, ColNumber), QStringLiteral("5")) << "the channel number stays";
}

class BatchTest : public ::testing::Test
{
protected:
    // Builds a 16-channel request without a range from typed texts; the settings carry a DCS 023
    // normal encode, shown as D023N, and beat shift 0, which every planned channel must copy.
    BatchRequest request(const char *rx, const char *tx, const char *step, bool descending = false)
    {
        BatchRequest r;
        r.rx = QString::fromLatin1(rx);
        r.tx = QString::fromLatin1(tx);
        r.stepKHz = QString::fromLatin1(step);
        r.descending = descending;
        r.channelCount = 16;
        r.settings = Channel {0, std::nullopt, Tone(), Tone::dcs(0x023, false), 1, 0, 1, 0, 1};
        return r;
    }
    // Takes the request by value and returns a copy limited to the channels from..to.
    static BatchRequest inRange(BatchRequest r, int from, int to)
    {
        r.range = true;
        r.from = from;
        r.to = to;
        return r;
    }

    ModelBand all = UhfModel();
    TLanguage language;
};

TEST_F(BatchTest, FrequenciesAdvanceByTheStepAndAreClampedToTheModel)
{
    // BatchRunCases holds runs that are shared with the dialog test: start, step, direction, one
    // channel to look at, and the text expected there.
    for (const BatchRunCase &c : BatchRunCases) {
        SCOPED_TRACE(testing::Message() << c.rx << " " << c.step << (c.descending ? " desc" : " asc") << " ch "
                                        << c.channel);
        const BatchPlan plan = PlanBatch(request(c.rx, c.rx, c.step, c.descending), all, language);
        ASSERT_TRUE(plan.accepted);
        EXPECT_FALSE(plan.message.has_value());
        // A plan without a range holds one entry per channel, here 16, so the entry for channel n
        // sits at index n - 1.
        ASSERT_EQ(plan.channels.size(), 16);
        const BatchPlan::Entry &entry = plan.channels.at(c.channel - 1);
        EXPECT_EQ(entry.number, c.channel);
        EXPECT_EQ(FrequencyText(entry.channel.rx), QString::fromLatin1(c.expected));
        ASSERT_TRUE(entry.channel.tx);
        EXPECT_EQ(FrequencyText(*entry.channel.tx), QString::fromLatin1(c.expected));
    }
}

TEST_F(BatchTest, RangesAreCheckedBeforeAnythingIsPlanned)
{
    const struct
    {
        int from, to;
        const char *rx, *tx, *step;
        bool accepted;
        Say say;
    } cases[] = {
        {5, 3, "450.0", "450.0", "25.0", false, Say::FChBigT},
        {5, 3, "700.0", "450.0", "25.0", false, Say::FChBigT}, // the reversed range is told first
        {3, 5, "450.0", "700.0", "25.0", false, Say::ErrRange},
        {3, 5, "100.0", "450.0", "25.0", false, Say::ErrRange},
        {3, 5, "650.0", "300.0", "25.0", true, Say::Nothing},   // the limits themselves
        {3, 5, "650.00001", "450", "25.0", false, Say::ErrRange},
        {3, 3, "450.0", "450.0", "25.0", true, Say::Nothing},
        {5, 3, ".", "450.0", "25.0", false, Say::Nothing},      // no number: refused silently
        {3, 5, "450.0", "", "25.0", false, Say::Nothing},
        {3, 5, "450.0", "450.0", "x", false, Say::ErrRange},    // a step that is no number
    };
    // The cases show the order of checks. A start that is no number is refused silently, even with
    // a reversed range. A reversed range is told before any frequency limit. 300 and 650
    // themselves pass.
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << ".." << c.to << " " << c.rx << "/" << c.tx << " " << c.step);
        const BatchPlan plan = PlanBatch(inRange(request(c.rx, c.tx, c.step), c.from, c.to), all, language);
        EXPECT_EQ(plan.accepted, c.accepted);
        expectMessage(plan.message, c.say, {}, all, language);
        // A refused plan must carry no channels at all.
        if (!c.accepted) {
            EXPECT_TRUE(plan.channels.isEmpty());
        }
    }
    // Every channel in the range, in ascending order, each with the settings of the run.
    const BatchPlan plan = PlanBatch(inRange(request("450.0", "455.0", "25.0"), 3, 5), all, language);
    ASSERT_EQ(plan.channels.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(plan.channels[i].number, 3 + i);
        EXPECT_EQ(plan.channels[i].channel.encode.text(), QStringLiteral("D023N"));
        EXPECT_EQ(plan.channels[i].channel.beatShift, 0);
    }
    // Channel 5 is two 25 kHz steps past channel 3: 455.0 + 2 × 0.025 = 455.05 MHz, which is
    // 45505000 in 10 Hz units.
    EXPECT_EQ(plan.channels[2].channel.tx, Frequency(45505000));
}

TEST_F(BatchTest, AllChannelModeClampsWithoutAMessage)
{
    // Without a range the limits clamp the starts instead of refusing them: 0.0 becomes the lower
    // limit of 300 MHz, 999 becomes the upper limit of 650 MHz, and nothing is told.
    const BatchPlan plan = PlanBatch(request("0.0", "999", "25.0"), all, language);
    ASSERT_TRUE(plan.accepted);
    EXPECT_FALSE(plan.message.has_value());
    EXPECT_EQ(plan.channels.first().channel.rx, Frequency(30000000));
    EXPECT_EQ(plan.channels.first().channel.tx, Frequency(65000000));
}

TEST_F(BatchTest, AStepInTheNumberFormatWithACommaStillReadsThePoint)
{
    const CommaLocale comma;
    const BatchPlan plan = PlanBatch(request("450.0", "450.0", "6.25"), all, language);
    ASSERT_TRUE(plan.accepted);
    // Index 3 is channel 4, three 6.25 kHz steps past the start: 450 + 0.01875 = 450.01875, which
    // proves 6.25 was read with its point.
    EXPECT_EQ(FrequencyText(plan.channels.at(3).channel.rx), QStringLiteral("450.01875"));
}

TEST_F(BatchTest, ApplyingWritesOnlyThePlannedChannels)
{
    Codeplug codeplug;
    codeplug.clearChannels(16);
    const Channel first {44000000, 44000000};
    codeplug.setChannel(1, first);

    // TX 700 is past the model limit, so this plan is refused, and writing it must change no
    // channel.
    const BatchPlan refused = PlanBatch(inRange(request("450.0", "700.0", "25.0"), 3, 5), all, language);
    EXPECT_EQ(ApplyBatch(codeplug, refused), 0);
    for (int k = 2; k <= 16; ++k)
        EXPECT_FALSE(codeplug.channel(k)) << k;

    const BatchPlan plan = PlanBatch(inRange(request("450.0", "455.0", "25.0"), 3, 5), all, language);
    // ApplyBatch returns how many channels it wrote, here the three of the range 3..5.
    EXPECT_EQ(ApplyBatch(codeplug, plan), 3);
    EXPECT_EQ(codeplug.channel(1), first) << "channel 1 is outside the run";
    EXPECT_FALSE(codeplug.channel(6)) << "channel 6 is outside the run";
    for (int k = 3; k <= 5; ++k) {
        ASSERT_TRUE(codeplug.channel(k)) << k;
        EXPECT_TRUE(codeplug.channel(k)->decode.isNone());
        EXPECT_EQ(codeplug.channel(k)->power, 1);
        EXPECT_EQ(codeplug.channel(k)->beatShift, 0);
    }
    EXPECT_EQ(codeplug.channel(5)->rx, Frequency(45005000));
    EXPECT_EQ(codeplug.channel(5)->tx, Frequency(45505000));

    // A codeplug with fewer channels than the plan takes the channels it has.
    Codeplug small;
    small.clearChannels(2);
    // The plan has 16 entries, but only channels 1 and 2 exist, so only 2 are written.
    EXPECT_EQ(ApplyBatch(small, PlanBatch(request("450.0", "450.0", "25.0"), all, language)), 2);
}

} // namespace
