/*
 * Checks the text and number helpers the program relies on. These are: frequency snapping onto
 * channel rasters, reading band limits from band texts, the binary, reversed, byte and choice text
 * conversions, and number formatting and parsing that ignore the locale. It also checks that
 * ShowMessage passes only known message types to the installed handler. Frequencies are compared
 * as their FormatFrequency text throughout, so doubles that differ only past the fifth decimal
 * still count as equal.
 */
#include "core/base/ShowMessage.h"
#include "core/base/Utilities.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// One snapping case: the frequency given to SnapFrequency and the frequency expected back.
struct SnapCase
{
    double in;
    double out;
};

class SnapFrequencyTest : public ::testing::TestWithParam<SnapCase>
{
};

TEST_P(SnapFrequencyTest, RoundsDownOntoTheRaster)
{
    const SnapCase c = GetParam();
    // Both sides go through FormatFrequency, so the check compares five-decimal text, not exact
    // doubles that could differ in their last bits; the input is streamed to name the failing
    // case.
    EXPECT_EQ(FormatFrequency(SnapFrequency(c.in)), FormatFrequency(c.out)) << c.in;
}

// Each case is either already on a raster and must come back unchanged, or must come down to the
// nearest raster point below it, e.g. 460.0070 to 460.0050 and 460.0073 to 460.00625, never up.
INSTANTIATE_TEST_SUITE_P(Raster, SnapFrequencyTest,
                         ::testing::Values(SnapCase{460.0125, 460.0125},   // multiple of 6.25 kHz
                                           SnapCase{460.0070, 460.0050},   // 5 kHz raster, remainder 200
                                           SnapCase{460.0030, 460.0000},
                                           SnapCase{460.00625, 460.00625},
                                           SnapCase{460.0080, 460.0050},   // 100 Hz/10 Hz digits 00
                                           SnapCase{460.0073, 460.00625},  // 6.25 kHz raster
                                           SnapCase{460.005, 460.005},
                                           SnapCase{450.0, 450.0},
                                           SnapCase{469.99999, 469.99375}, // remainder 624
                                           SnapCase{67.5, 67.5},           // seven digits padded to eight
                                           SnapCase{450.01875, 450.01875}));

TEST(SnapFrequency, ReturnsTheArgumentUnroundedWhenOnTheRaster)
{
    // 460.0125 is on the raster; the argument itself comes back, not a recomputed value.
    const double f = 460.0125000001;
    // Exact double equality here, unlike the text comparison above, proves the very same value is
    // returned and not one rebuilt from raster steps.
    EXPECT_EQ(SnapFrequency(f), f);
}

TEST(ParseBandText, ReadsBothLimits)
{
    // Leading blanks, as in " 27 -  72MHz", and extra blanks after the dash must still parse.
    const struct { const char *text; double low; double high; } cases[] = {
        {" 27 -  72MHz", 27.0, 72.0},
        {"136 - 174MHz", 136.0, 174.0},
        {"450 - 470MHz", 450.0, 470.0},
    };
    for (const auto &c : cases) {
        // Both outputs start at a value no case expects, so a limit that is not written fails the
        // comparisons.
        double low = -1, high = -1;
        ASSERT_TRUE(ParseBandText(QString::fromLatin1(c.text), low, high)) << c.text;
        EXPECT_EQ(low, c.low);
        EXPECT_EQ(high, c.high);
    }
}

TEST(ParseBandText, RefusesTextsWithoutDashNumberOrUnit)
{
    // Texts that lack the dash, the low number, the unit or a numeric low limit must be refused,
    // and so must an empty text.
    for (const char *text : {"450 470MHz", " - 470MHz", "450 - 470", "abc - 470MHz", ""}) {
        // Sentinels show that a refused text leaves both outputs unchanged rather than
        // half-written.
        double low = 1.5, high = 2.5;
        EXPECT_FALSE(ParseBandText(QString::fromLatin1(text), low, high)) << text;
        EXPECT_EQ(low, 1.5) << "outputs stay untouched";
        EXPECT_EQ(high, 2.5);
    }
}

TEST(TextConversions, BinaryReverseBytesIfThen)
{
    EXPECT_EQ(BinaryTextToDecimal(QStringLiteral("00000101")), QStringLiteral("5"));
    // An empty binary text converts to "0", not to an empty result.
    EXPECT_EQ(BinaryTextToDecimal(QString()), QStringLiteral("0"));
    EXPECT_EQ(BinaryTextToDecimal(QStringLiteral("11111111")), QStringLiteral("255"));
    EXPECT_EQ(ReverseText(QStringLiteral("10000000")), QStringLiteral("00000001"));
    // The byte 0xFF must come out as the character U+00FF, not as a negative or replacement
    // character, so each byte maps to one character of the same code.
    const char bytes[] = {'\x06', 'P', '\xff'};
    const QString t = BytesToText(bytes, 3);
    ASSERT_EQ(t.size(), 3);
    EXPECT_EQ(t.at(0).unicode(), 6);
    EXPECT_EQ(t.at(2).unicode(), 0xFF);
    EXPECT_EQ(IfThenText(true, QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("a"));
    EXPECT_EQ(IfThenText(false, QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("b"));
}

TEST(Numbers, PointIsTheSeparatorWhateverTheLocaleSays)
{
    // Saves the default locale so it can be restored at the end, because QLocale::setDefault
    // changes every later QLocale() in the process.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Confirms the German locale really uses a comma, otherwise the test would prove nothing about
    // ignoring the locale.
    ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    EXPECT_EQ(FormatFrequency(460.05), QStringLiteral("460.05000"));
    EXPECT_EQ(FormatNumber(88.5, 1), QStringLiteral("88.5"));
    double v = 0;
    EXPECT_TRUE(ParseNumber(QStringLiteral("460.05000"), v));
    EXPECT_DOUBLE_EQ(v, 460.05);
    EXPECT_TRUE(ParseNumber(QStringLiteral(" 455 "), v));
    EXPECT_DOUBLE_EQ(v, 455.0);
    // A comma is refused even though it is the locale's own separator, and so are a second point
    // and an empty text.
    EXPECT_FALSE(ParseNumber(QStringLiteral("460,05"), v));
    EXPECT_FALSE(ParseNumber(QStringLiteral("1.2.3"), v));
    EXPECT_FALSE(ParseNumber(QString(), v));
    QLocale::setDefault(previous);
}

// Five decimals with halves rounded away from zero: a value just below 450.01875 rounds up to it.
TEST(Numbers, FiveDecimalsRoundHalfAway)
{
    EXPECT_EQ(FormatFrequency(462.5625), QStringLiteral("462.56250"));
    EXPECT_EQ(FormatFrequency(450.018749999), QStringLiteral("450.01875"));
    // A tiny negative value rounds to zero and prints with no minus sign.
    EXPECT_EQ(FormatFrequency(-0.000001), QStringLiteral("0.00000"));
}

TEST(ShowMessage, UnknownTypeShowsNothingAndAnswersOne)
{
    int calls = 0;
    MessageHandler previous = SetMessageHandler([&](const QString &, const QString &, int) {
        ++calls;
        return ResultNo;
    });
    // An unknown type returns 1 without reaching the handler, as the unchanged count of zero
    // shows.
    for (const int unknown : {0, 4, 21, 23})
        EXPECT_EQ(ShowMessage(QStringLiteral("c"), QStringLiteral("t"), unknown), 1) << unknown;
    EXPECT_EQ(calls, 0);
    // Known types reach the handler and return its answer, one call each, giving two.
    for (const int known : {MsgYesNo, MsgYesNoCancel})
        EXPECT_EQ(ShowMessage(QStringLiteral("c"), QStringLiteral("t"), known), ResultNo) << known;
    EXPECT_EQ(calls, 2);
    SetMessageHandler(std::move(previous));
}

} // namespace
