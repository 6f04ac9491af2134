/*
 * Checks the tone-text rule and the two tone lists built on it. NormalizeToneText turns typed text
 * into a canonical tone: CTCSS as a one-decimal value kept between 30.0 and 290.0, or DCS as D,
 * three digits and N or I, with D777N for DCS-like or unreadable text. ChooseTone adds the no-tone
 * text on top of that rule, and ToneTextAdjusted tells a respelling from a different tone. Every
 * item of DropDownToneList and the CTCSS field of every PickerToneValues entry must already be
 * canonical.
 */
#include "core/codeplug/ToneCodes.h"

#include <QLocale>

#include <gtest/gtest.h>

// Traced cases: "123.46" rounds to "123.5", "25" is raised to the floor "30.0" and "300" lowered
// to "290.0". Text that starts like a number but does not parse ("1D", "1.2.3") also becomes
// "290.0", while ".5" and "None" fall to "D777N".
TEST(NormalizeToneText, FollowsTheToneTextRule)
{
    struct Case
    {
        const char *in;
        const char *out;
    };
    const Case cases[] = {
        {"", ""},
        {"100", "100.0"},
        {"123.46", "123.5"},
        {"88", "88.0"},
        {"25", "30.0"},
        {"0.5", "30.0"},
        {"300", "290.0"},
        {"290.04", "290.0"},
        {"1D", "290.0"},
        {"1.2.3", "290.0"},
        {"D023N", "D023N"},
        {"D023n", "D023N"},
        {"D754i", "D754I"},
        {"D089N", "D777N"},
        {"D23N", "D777N"},
        {"D0234N", "D777N"},
        // A code without its polarity is the normal one.
        {"D023", "D023N"},
        {"d754", "D754N"},
        {"D089", "D777N"},
        {"D02", "D777N"},
        {"D", "D777N"},
        {"d023n", "D023N"},
        {"d754I", "D754I"},
        {"d089n", "D777N"},
        {"D023X", "D777N"},
        {"None", "D777N"},
        {".5", "D777N"},
    };
    // The input is streamed so that a failing case names itself.
    for (const Case &c : cases)
        EXPECT_EQ(NormalizeToneText(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << "input " << c.in;
}

TEST(NormalizeToneText, WritesThePointWhateverTheNumberFormat)
{
    // QLocale::setDefault is process-wide, so the default is saved and restored here. Only EXPECT
    // checks come in between, so the restore still runs when one fails.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Under a comma-decimal locale the output still uses a point, and "123,4" is not read as a
    // number, so it ends as "290.0".
    EXPECT_EQ(NormalizeToneText(QStringLiteral("123.46")), QStringLiteral("123.5"));
    EXPECT_EQ(NormalizeToneText(QStringLiteral("123,4")), QStringLiteral("290.0"));
    QLocale::setDefault(saved);
}

// No tone only for empty text or an exact match of the current no-tone text. Anything else,
// including another language's word or untrimmed text, goes through NormalizeToneText.
TEST(ChooseTone, NoToneForEmptyOrTheNoToneTextElseTheToneTextRule)
{
    struct Case
    {
        QString text;
        QString noTone;
        bool isNone;
        QString tone;
    };
    const Case cases[] = {
        {"", "None", true, ""},
        {"None", "None", true, ""},
        {QStringLiteral("无"), QStringLiteral("无"), true, ""},
        // Another language's no-tone text is no tone text here: it breaks the rule.
        {"None", QStringLiteral("无"), false, "D777N"},
        {"88", "None", false, "88.0"},
        {"D023n", "None", false, "D023N"},
        {"d023n", "None", false, "D023N"},
        // Blanks are the caller's to trim.
        {" 88", "None", false, "D777N"},
        {"None ", "None", false, "D777N"},
    };
    for (const Case &c : cases) {
        const ToneChoice choice = ChooseTone(c.text, c.noTone);
        EXPECT_EQ(choice.noTone, c.isNone) << c.text.toStdString();
        EXPECT_EQ(choice.tone, c.tone) << c.text.toStdString();
        EXPECT_EQ(choice.given, c.text);
        // The typed text is always kept in given. adjusted is false for no tone and otherwise
        // matches ToneTextAdjusted for the stored tone.
        EXPECT_EQ(choice.adjusted, !c.isNone && ToneTextAdjusted(c.text, c.tone)) << c.text.toStdString();
    }
}

// Another spelling of the same tone is stored silently; any other tone than the one given is
// an adjustment the user is told of.
TEST(ToneTextAdjusted, OnlyWhenTheToneStoredIsAnotherThanTheOneGiven)
{
    struct Case
    {
        const char *given;
        bool adjusted;
    };
    // Not adjusted: "088.50" and "290" only respell 88.5 and 290.0, and "D023" gets normal
    // polarity. Adjusted: "290.04" loses 0.04, "023" is read as 23 and raised to 30.0, and "D999N"
    // becomes D777N.
    const Case cases[] = {
        {"88", false},      {"88.5", false},   {"088.50", false}, {"D023N", false}, {"d023n", false},
        {"D023", false},    {"d754i", false},  {"290", false},    {"30.0", false},  {"300", true},
        {"290.04", true},   {"25", true},      {"023", true},     {"0.5", true},    {"123.46", true},
        {"1D", true},       {"D999N", true},   {"D089N", true},   {"D23N", true},   {"D08", true},
        {"None", true},     {"D023X", true},
    };
    for (const Case &c : cases) {
        const QString given = QString::fromLatin1(c.given);
        EXPECT_EQ(ToneTextAdjusted(given, NormalizeToneText(given)), c.adjusted) << c.given;
    }
}

TEST(DropDownToneList, HasNoneThenCtcssThenDcsNormalThenInverted)
{
    const QStringList items = DropDownToneList();
    // 206 = "None", 39 CTCSS items (1–39), 83 normal DCS items (40–122) and 83 inverted ones
    // (123–205).
    ASSERT_EQ(items.size(), 206);
    EXPECT_EQ(items[0], "None");
    EXPECT_EQ(items[1], "67.0");
    EXPECT_EQ(items[39], "250.3");
    EXPECT_EQ(items[40], "D023N");
    EXPECT_EQ(items[122], "D754N");
    EXPECT_EQ(items[123], "D023I");
    EXPECT_EQ(items[205], "D754I");
    // Each inverted item sits 83 places after its normal twin and differs only in its last letter.
    for (int i = 0; i < 83; ++i) {
        ASSERT_TRUE(items[40 + i].endsWith('N'));
        EXPECT_EQ(items[40 + i].chopped(1) + 'I', items[123 + i]);
    }
    // Every item is already in canonical form, so choosing one stores it unchanged.
    for (int i = 1; i < items.size(); ++i)
        EXPECT_EQ(NormalizeToneText(items[i]), items[i]);
    // Both of these are in the picker (v[33] and v[45 + 63]) but not in the drop-down.
    EXPECT_FALSE(items.contains("206.5"));
    EXPECT_FALSE(items.contains("D525N"));
}

TEST(PickerToneValues, HoldsBothPickerTables)
{
    const QStringList v = PickerToneValues();
    // 133 = 42 CTCSS entries (0–41), three blanks (42–44), 85 DCS entries (45–129) and three
    // blanks (130–132). CTCSS entries read code-tone-suffix, and DCS entries read number-D-code
    // with no polarity.
    ASSERT_EQ(v.size(), 133);
    EXPECT_EQ(v[0], "01-67.0-XZ");
    EXPECT_EQ(v[9], "0A-91.5-ZZ");
    EXPECT_EQ(v[33], "22-206.5-8Z");
    EXPECT_EQ(v[41], "2A-254.1-0Z");
    EXPECT_TRUE(v[42].isEmpty() && v[43].isEmpty() && v[44].isEmpty());
    EXPECT_EQ(v[45], "1-D023");
    EXPECT_EQ(v[45 + 63], "64-D525");
    EXPECT_EQ(v[45 + 73], "74-D645");
    EXPECT_EQ(v[45 + 84], "85-D754");
    EXPECT_TRUE(v[130].isEmpty() && v[131].isEmpty() && v[132].isEmpty());
    // The picker's tones all survive the tone-text rule unchanged, the five extra ones included.
    for (int i = 0; i < 42; ++i)
        EXPECT_EQ(NormalizeToneText(v[i].section('-', 1, 1)), v[i].section('-', 1, 1));
}
