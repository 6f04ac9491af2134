/*
 * Checks how a channel list in CSV is read and planned onto a codeplug. Each test picks a model
 * and band through use, then passes CSV text to plan, which reads it with ReadChannelCsv and hands
 * it to PlanImport. PlanImport also gets the current channels, the built-in channel texts and the
 * English messages. The tests compare the returned ImportPlan: its rows give each CSV row's
 * channel, skip reason and outcome, and its channels, details and summary give what would be
 * written and reported. The model list, band and current table are shared fixture state, so use
 * must run before plan whenever a test changes model, and use empties the current table each time.
 */
#include "core/base/TALL.h"
#include "core/base/Utilities.h"
#include "core/codeplug/ChannelRules.h"
#include "core/codeplug/ChannelTable.h"
#include "core/i18n/LanguageTexts.h"
#include "core/i18n/TLanguage.h"
#include "core/interchange/ChannelImport.h"
#include "core/values/ModelBand.h"
#include "core/values/TMacList.h"
#include "core/values/TMacType.h"
#include "support/EnglishMessages.h"
#include "support/QStringPrinting.h"

#include <gtest/gtest.h>

namespace {

// Channel lists as users publish them, planned onto a codeplug of either model.
class ChannelImportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Models must be registered before use can look one up by code. Every test then starts on
        // model "5917" with its default band, which the band notes below show as 450 - 470MHz.
        RegisterModels(models, state);
        use("5917");
    }

    // The model with this code and the band (its default band when none).
    void use(const char *code, const char *band = nullptr)
    {
        const TMacType *model = models.FindByCode(QLatin1String(code));
        ASSERT_NE(model, nullptr);
        MakeModelCurrent(all, model);
        AssignBandText(all, band ? QLatin1String(band) : model->DefaultBand);
        // One empty slot per channel of the model, indexed from 0 for channel 1, so a plan sees no
        // occupied channel until a test fills one.
        current = QVector<std::optional<Channel>>(all.ChannelCount);
    }

    ImportPlan plan(const QByteArray &csv, const ImportChoices &choices = {})
    {
        const CsvFile file = ReadChannelCsv(csv, language);
        EXPECT_TRUE(file.ok) << file.problem.toStdString();
        // A plan means nothing unless the read succeeded, so the file's problem text is printed if
        // it did not. Without choices the rows are placed by their Location number, as the tests
        // that pass no choices show.
        return PlanImport(file, choices, current, texts, all, language);
    }

    // The channel of every row, 0 for a row that stays out.
    static QVector<int> placesOf(const ImportPlan &p)
    {
        QVector<int> places;
        for (const ImportRow &row : p.rows)
            places.append(row.channel);
        return places;
    }

    // A file of Location and Frequency lines.
    static QByteArray list(const QVector<std::pair<QString, double>> &rows)
    {
        // Rows end in CRLF and leave Name empty, so a skip detail for one of these rows takes the
        // unnamed form of skipped.
        QByteArray csv = "Location,Name,Frequency\r\n";
        for (const auto &[location, mhz] : rows)
            csv += location.toUtf8() + ",," + FormatNumber(mhz, 6).toUtf8() + "\r\n";
        return csv;
    }

    // Every location gets the same frequency, 462.5625 MHz unless given. A planned channel holds
    // it as 46256250.
    static QVector<std::pair<QString, double>> numbered(const QVector<int> &locations, double mhz = 462.5625)
    {
        QVector<std::pair<QString, double>> rows;
        for (int location : locations)
            rows.append({QString::number(location), mhz});
        return rows;
    }

    QString skipped(int line, const QString &name, const QString &reason) const
    {
        return name.isEmpty() ? language.CsvSkipped.arg(QString::number(line), reason)
                              : language.CsvSkippedNamed.arg(QString::number(line), name, reason);
    }

    TMacList models;
    TALL state;
    ModelBand all;
    TLanguage language = EnglishMessages();
    ChannelTexts texts = BuiltInChannelTexts();
    QVector<std::optional<Channel>> current;
};

// A channel as a row with only Location, Name and Frequency makes it: in the scan list, as the
// file's empty Skip says, the rest as a new channel.
Channel plain(Frequency rx, std::optional<Frequency> tx = std::nullopt)
{
    Channel c = NewChannel(rx);
    c.scanAdd = 0;
    if (tx)
        c.tx = tx;
    return c;
}

// Inclusive at both ends: range(10, 16) holds 7 numbers.
QVector<int> range(int first, int last)
{
    QVector<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers.append(n);
    return numbers;
}

TEST_F(ChannelImportTest, NumberedRowsCountFromOneOrFromZero)
{
    struct Case
    {
        const char *name;
        QVector<int> locations;
        QVector<int> places;
    };
    // 94 locations with gaps. Only 1-7 and 10-16 fit the 16 channels, each at its own number; the
    // gaps are not closed up, and the padding gives the remaining rows 0.
    const QVector<int> sparse = range(1, 7) + range(10, 19) + QVector<int>{26} + range(30, 38) + range(61, 127);
    QVector<int> sparsePlaces = range(1, 7) + range(10, 16);
    sparsePlaces.resize(sparse.size());
    // A location 0 anywhere in the file shifts every row up by one, so 15 lands on 16 and 16 goes
    // beyond. The out-of-order case shows the shift is decided over the whole file, and a file
    // starting at 2 is not shifted down.
    const Case cases[] = {
        {"from 1", {1, 2, 3}, {1, 2, 3}},
        {"from 0", {0, 1, 2, 15, 16}, {1, 2, 3, 16, 0}},
        {"from 0, out of order", {5, 0, 3}, {6, 1, 4}},
        {"from 2", {2, 3}, {2, 3}},
        {"sparse", sparse, sparsePlaces},
    };
    for (const Case &c : cases) {
        const ImportPlan p = plan(list(numbered(c.locations)));
        EXPECT_EQ(placesOf(p), c.places) << c.name;
        // Every row either lands or is skipped, and every skip in these cases is for lying beyond
        // the last channel.
        const qsizetype landed = std::count_if(c.places.begin(), c.places.end(), [](int n) { return n > 0; });
        EXPECT_EQ(p.imported, landed) << c.name;
        EXPECT_EQ(p.skipped, c.places.size() - landed) << c.name;
        for (const ImportRow &row : p.rows)
            if (row.channel == 0)
                EXPECT_EQ(row.skip, ImportSkip::Beyond) << c.name << " line " << row.line;
    }
    const ImportPlan fromZero = plan(list(numbered({0, 16})));
    EXPECT_EQ(fromZero.details, QStringList{skipped(3, QString(), language.CsvBeyond.arg(17).arg(16))});
}

TEST_F(ChannelImportTest, RowsInFileOrderFillTheChannelsFromTheChosenOne)
{
    // The Locations do not count: repeated, missing or no number at all.
    const QByteArray csv = "Location,Name,Frequency\n"
                           "9,A,462.5625\n"
                           "9,B,46x.0\n"
                           "x,C,156.8\n"
                           ",D,462.5875\n"
                           "9,E,462.6125\n";
    struct Case
    {
        int first;
        QVector<int> places;
    };
    // Rejected rows B and C use up no channel, so D and E follow A directly. Starting from 15,
    // only A and D fit and E finds no room.
    const Case cases[] = {
        {1, {1, 0, 0, 2, 3}},
        {14, {14, 0, 0, 15, 16}},
        {15, {15, 0, 0, 16, 0}},
    };
    for (const Case &c : cases) {
        ImportChoices choices;
        choices.placement = ImportPlacement::InOrder;
        choices.first = c.first;
        const ImportPlan p = plan(csv, choices);
        EXPECT_EQ(placesOf(p), c.places) << c.first;
        EXPECT_EQ(p.rows[1].skip, ImportSkip::Unreadable) << c.first;
        // Location x plays no part here; row C fails on 156.8 MHz, which is below the 300 MHz this
        // model takes.
        EXPECT_EQ(p.rows[2].skip, ImportSkip::OutsideModel) << c.first;
    }
    ImportChoices fromFifteen;
    fromFifteen.placement = ImportPlacement::InOrder;
    fromFifteen.first = 15;
    const ImportPlan last = plan(csv, fromFifteen);
    EXPECT_EQ(last.rows[4].skip, ImportSkip::Beyond);
    EXPECT_EQ(last.details.first(), skipped(6, QStringLiteral("E"), language.CsvNoRoom.arg(16)));
    // Frequencies are compared in units of 10 Hz: 462.5625 MHz is 46256250.
    EXPECT_EQ(last.channels[0], (CopiedChannel{15, plain(46256250)}));

    // Numbered, the same file places only the first row: the others repeat channel 9 or have no number.
    const ImportPlan byNumber = plan(csv);
    // Row D has no Location and row E repeats 9, so only row A lands.
    EXPECT_EQ(placesOf(byNumber), (QVector<int>{9, 0, 0, 0, 0}));
    EXPECT_EQ(byNumber.rows[3].skip, ImportSkip::Unreadable);
    EXPECT_EQ(byNumber.rows[4].skip, ImportSkip::Repeated);
}

// A row outside the model's limits stays out and is listed; one inside them but outside the band
// comes in with a note. No frequency is moved to the band's edge.
TEST_F(ChannelImportTest, AnImportNeverInventsAFrequency)
{
    const QByteArray csv = "Location,Name,Frequency,Duplex,Offset\n"
                           "1,Marine 16,156.800000,,\n"
                           "2,2m Rep,146.940000,-,0.600000\n"
                           "3,Split,460.000000,split,700.000000\n"
                           "4,Low edge,300.000000,,\n"
                           "5,High edge,650.000000,,\n"
                           "6,Just above,650.006250,,\n"
                           "7,UHF Rep,442.100000,+,5.000000\n";
    const ImportPlan p = plan(csv);
    // The model's limits are inclusive: 300 and 650 come in, while 650.00625 stays out. Split
    // stays out on its TX of 700 even though its RX of 460 is inside. Row 7's + offset of 5 gives
    // a TX of 447.1 MHz.
    EXPECT_EQ(placesOf(p), (QVector<int>{0, 0, 0, 4, 5, 0, 7}));
    EXPECT_EQ(p.channels, (QVector<CopiedChannel>{{4, plain(30000000)}, {5, plain(65000000)},
                                                   {7, plain(44210000, 44710000)}}));
    const QString outside = QStringLiteral("%1 %2 is outside the 300.00000 .. 650.00000 MHz the model takes.");
    EXPECT_EQ(p.rows[0].outcome, language.ImportRowSkipped.arg(outside.arg("RX Frequency", "156.80000")));
    const QStringList skippedLines = {
        skipped(2, QStringLiteral("Marine 16"), outside.arg("RX Frequency", "156.80000")),
        skipped(3, QStringLiteral("2m Rep"), outside.arg("RX Frequency", "146.94000")),
        skipped(4, QStringLiteral("Split"), outside.arg("TX Frequency", "700.00000")),
        skipped(7, QStringLiteral("Just above"), outside.arg("RX Frequency", "650.00625")),
    };
    const QString band = QStringLiteral("450 - 470MHz");
    const QStringList bandNotes = {
        QStringLiteral("Channel 4 (Low edge): RX Frequency 300.00000 is outside the band %1.").arg(band),
        QStringLiteral("Channel 4 (Low edge): TX Frequency 300.00000 is outside the band %1.").arg(band),
        QStringLiteral("Channel 5 (High edge): RX Frequency 650.00000 is outside the band %1.").arg(band),
        QStringLiteral("Channel 5 (High edge): TX Frequency 650.00000 is outside the band %1.").arg(band),
        QStringLiteral("Channel 7 (UHF Rep): RX Frequency 442.10000 is outside the band %1.").arg(band),
        QStringLiteral("Channel 7 (UHF Rep): TX Frequency 447.10000 is outside the band %1.").arg(band),
    };
    // Band notes come before the skip lines even though skipped rows 1 to 3 come first in the
    // file. Each channel outside the band gets one note for RX and one for TX.
    EXPECT_EQ(p.details, bandNotes + skippedLines);
    EXPECT_EQ(p.summary, QStringLiteral("3 channels imported, 3 outside the band %1, 4 rows skipped: "
                                        "4 outside 300-650 MHz")
                             .arg(band));
    EXPECT_TRUE(p.rows[3].outsideBand);
    // Lying outside the band only adds a note; the frequency is not moved, so adjusted stays
    // false.
    EXPECT_FALSE(p.rows[3].adjusted);
}

TEST_F(ChannelImportTest, TheBandHoldingTheMostFrequenciesIsSuggested)
{
    struct Case
    {
        const char *name;
        const char *model;
        QVector<double> mhz;
        const char *suggested;
        bool offered; // with the model's default band
    };
    // In every case offered is true exactly when more than half the frequencies lie outside the
    // model's default band. For example, 3 of 5 lie outside in 2 m and marine, but only 2 of 4 in
    // the half case. The suggestion is the band holding the most frequencies, with ties going to
    // the default.
    const Case cases[] = {
        {"2 m simplex into VHF", "5918", {146.52, 146.55, 147.42}, "136 - 150MHz", true},
        {"marine into VHF: the default among equals", "5918", {156.8, 156.3, 157.1}, "150 - 174MHz", false},
        {"2 m and marine: the band holding most", "5918", {146.52, 146.55, 145.5, 156.8, 156.3}, "136 - 174MHz", true},
        {"half outside is not most", "5918", {146.52, 146.55, 156.8, 156.3}, "136 - 174MHz", false},
        {"1.25 m into VHF", "5918", {222.1, 223.5}, "216 - 223MHz", true},
        {"GMRS into UHF", "5917", {462.5625, 467.5625, 462.7125}, "450 - 470MHz", false},
        {"70 cm into UHF", "5917", {432.1, 439.0}, "400 - 480MHz", true},
    };
    for (const Case &c : cases) {
        use(c.model);
        QVector<std::pair<QString, double>> rows;
        for (int i = 0; i < c.mhz.size(); ++i)
            rows.append({QString::number(i + 1), c.mhz[i]});
        const ImportPlan p = plan(list(rows));
        EXPECT_EQ(p.suggestedBand, QLatin1String(c.suggested)) << c.name;
        EXPECT_EQ(p.offerBand, c.offered) << c.name;
        // Planning only suggests a band; the plan keeps the band currently set.
        EXPECT_EQ(p.bandText, all.BandText) << c.name;

        ImportChoices suggested;
        suggested.bandText = p.suggestedBand;
        // Once the suggested band is chosen, nothing is left to offer.
        const ImportPlan inBand = plan(list(rows), suggested);
        EXPECT_EQ(inBand.bandText, p.suggestedBand) << c.name;
        EXPECT_FALSE(inBand.offerBand) << c.name;
    }
    const QStringList bands{QStringLiteral("136 - 150MHz"), QStringLiteral("150 - 174MHz")};
    // With no frequencies, the default is kept when it is in the list, otherwise the first band is
    // taken. An empty list gives an empty string.
    EXPECT_EQ(BandHoldingMost(bands, QStringLiteral("150 - 174MHz"), {}), QStringLiteral("150 - 174MHz"));
    EXPECT_EQ(BandHoldingMost(bands, QStringLiteral("450 - 470MHz"), {}), QStringLiteral("136 - 150MHz"));
    EXPECT_EQ(BandHoldingMost({}, QString(), {146.0}), QString());
}

// The report names each channel as the user knows it; the summary comes first and counts.
TEST_F(ChannelImportTest, TheReportNamesTheChannelsAndCountsWhatHappened)
{
    // With the 136 - 174MHz band, the 145 MHz rows lie inside it, and only the 440 MHz rows fall
    // outside the 67..300 MHz this model takes.
    use("5918", "136 - 174MHz");
    QByteArray csv = "Location,Name,Frequency\n";
    // Rows 3, 9 and 50 sit at 440 MHz, and rows 2, 4 and 5 gain 0.0012 MHz; for example, row 2 is
    // 145.0512.
    for (int location = 1; location <= 91; ++location) {
        double mhz = 145.0 + 0.025 * location;
        if (location == 3 || location == 9 || location == 50)
            mhz = 440.0;
        if (location == 2 || location == 4 || location == 5)
            mhz += 0.0012;
        csv += QByteArray::number(location) + ",CH" + QByteArray::number(location) + "," + FormatNumber(mhz, 6).toUtf8()
               + "\n";
    }
    const ImportPlan p = plan(csv);
    // Of rows 1-16, rows 3 and 9 are outside the model, which leaves 14 imported. Rows 17-91
    // number 75, but row 50 counts as outside the model rather than beyond. That gives 74 beyond
    // and 3 outside.
    EXPECT_EQ(p.summary, QStringLiteral("14 channels imported, 3 adjusted, 77 rows skipped: 74 beyond channel 16, "
                                        "3 outside 67-300 MHz"));
    // Six adjustment notes come first, RX and TX for rows 2, 4 and 5, followed by one line per
    // skipped row.
    ASSERT_GE(p.details.size(), 6 + 77);
    EXPECT_EQ(p.details[0], QStringLiteral("Channel 2 (CH2): RX Frequency 145.05120 became 145.05000."));
    EXPECT_EQ(p.details[1], QStringLiteral("Channel 2 (CH2): TX Frequency 145.05120 became 145.05000."));
    // Entry 6 is CH17 rather than the earlier CH3, and the list ends with CH50. So the skip lines
    // are grouped, with the beyond-channel ones ahead of the outside-model ones.
    EXPECT_EQ(p.details[6], skipped(18, QStringLiteral("CH17"), language.CsvBeyond.arg(17).arg(16)));
    EXPECT_EQ(p.details.last(), skipped(51, QStringLiteral("CH50"), QStringLiteral("RX Frequency 440.00000 is outside the 67.00000 .. 300.00000 MHz the model takes.")));
    EXPECT_EQ(p.rows[1].outcome, QStringLiteral("channel 2, RX Frequency 145.05120 became 145.05000, "
                                                "TX Frequency 145.05120 became 145.05000"));
    EXPECT_EQ(p.rows[0].outcome, QStringLiteral("channel 1"));
    EXPECT_EQ(p.rows[0].name, QStringLiteral("CH1"));
    EXPECT_EQ(p.rows[0].rx, QStringLiteral("145.02500"));
    // Frequencies are shown to 5 places, and a file with no tone column decodes as no tone.
    EXPECT_EQ(p.rows[0].decode, texts.noTone);

    // A name in the file is taken as it stands, even one that looks like a placeholder.
    const ImportPlan odd = plan("Location,Name,Frequency\n1,%2 %1,145.0012\n20,%3,145.0\n");
    EXPECT_EQ(odd.details, (QStringList{QStringLiteral("Channel 1 (%2 %1): RX Frequency 145.00120 became 145.00000."),
                                        QStringLiteral("Channel 1 (%2 %1): TX Frequency 145.00120 became 145.00000."),
                                        skipped(3, QStringLiteral("%3"), language.CsvBeyond.arg(20).arg(16))}));
}

TEST_F(ChannelImportTest, ChannelsTheFileDoesNotNameStayUnlessCleared)
{
    // Indexes 4 and 8 are channels 5 and 9.
    current[4] = NewChannel(FrequencyFromMhz(460.0));
    current[8] = NewChannel(FrequencyFromMhz(461.0));
    const QByteArray csv = list(numbered({1, 5}));
    const ImportPlan kept = plan(csv);
    EXPECT_EQ(kept.channels, (QVector<CopiedChannel>{{1, plain(46256250)}, {5, plain(46256250)}}));
    // Channel 9 stays as it was, and the file's channel 5 simply replaces the old one without
    // counting as cleared.
    EXPECT_EQ(kept.cleared, 0);

    ImportChoices clear;
    clear.clearOthers = true;
    const ImportPlan cleared = plan(csv, clear);
    // Clearing adds an empty entry for channel 9 alone: channel 5 is filled by the file, and
    // channels that were already empty get no entry.
    EXPECT_EQ(cleared.channels, (QVector<CopiedChannel>{{1, plain(46256250)},
                                                         {5, plain(46256250)},
                                                         {9, std::nullopt}}));
    EXPECT_EQ(cleared.cleared, 1);
    EXPECT_EQ(cleared.summary, QStringLiteral("2 channels imported, 1 cleared"));
}

} // namespace
