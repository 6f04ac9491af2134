/*
 * Holds the tone tables and the one rule that turns typed, pasted or read tone text into canonical
 * form. The drop-down list and the picker texts are built from the CTCSS and DCS tables here.
 * NormalizeToneText applies the rule, and ToneTextAdjusted compares its result with what was given
 * to decide whether the user must be told. ChooseTone runs both for one tone box and records the
 * outcome, which ToneOfChoice turns into a Tone. IsToneText uses the rule as a test: a text is a
 * tone text when normalizing leaves it unchanged.
 */
#include "core/codeplug/ToneCodes.h"

#include "core/base/Utilities.h"
#include "core/codeplug/ChannelTexts.h"

#include <cmath>

namespace {

// The 39 CTCSS tones of the drop-down list, in rising order, each as its canonical one-decimal
// text.
const char *const kCtcss[] = {"67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",
                              "88.5",  "91.5",  "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9",
                              "114.8", "118.8", "123.0", "127.3", "131.8", "136.5", "141.3", "146.2",
                              "151.4", "156.7", "162.2", "167.9", "173.8", "179.9", "186.2", "192.8",
                              "203.5", "210.7", "218.1", "225.7", "233.6", "241.8", "250.3"};

// The 83 DCS codes of the drop-down list, each three octal digits, in rising order. The list shows
// each one twice, once with N and once with I.
const char *const kDcs[] = {"023", "025", "026", "031", "032", "043", "047", "051", "054", "065", "071", "072",
                            "073", "074", "114", "115", "116", "125", "131", "132", "134", "143", "152", "155",
                            "156", "162", "165", "172", "174", "205", "223", "226", "243", "244", "245", "251",
                            "261", "263", "265", "271", "306", "311", "315", "331", "343", "346", "351", "364",
                            "365", "371", "411", "412", "413", "423", "431", "432", "445", "464", "465", "466",
                            "503", "506", "516", "532", "546", "565", "606", "612", "624", "627", "631", "632",
                            "654", "662", "664", "703", "712", "723", "731", "732", "734", "743", "754"};

// The picker's CTCSS table: code, tone and label of its 42 entries.
const char *const kPickerCtcss[][2] = {
    {"67.0", "XZ"},  {"69.3", "WZ"},  {"71.9", "XA"},  {"74.4", "WA"},  {"77.0", "XB"},  {"79.7", "WB"},
    {"82.5", "YZ"},  {"85.4", "YA"},  {"88.5", "YB"},  {"91.5", "ZZ"},  {"94.8", "ZA"},  {"97.4", "ZB"},
    {"100.0", "1Z"}, {"103.5", "1A"}, {"107.2", "1B"}, {"110.9", "2Z"}, {"114.8", "2A"}, {"118.8", "2B"},
    {"123.0", "3Z"}, {"127.3", "3A"}, {"131.8", "3B"}, {"136.5", "4Z"}, {"141.3", "4A"}, {"146.2", "4B"},
    {"151.4", "5Z"}, {"156.7", "5A"}, {"162.2", "5B"}, {"167.9", "6Z"}, {"173.8", "6A"}, {"179.9", "6B"},
    {"186.2", "7Z"}, {"192.8", "7A"}, {"203.5", "M1"}, {"206.5", "8Z"}, {"210.7", "M2"}, {"218.1", "M3"},
    {"225.7", "M4"}, {"229.1", "9Z"}, {"233.6", "M5"}, {"241.8", "M6"}, {"250.3", "M7"}, {"254.1", "0Z"}};

// Only the digits 0 to 7 may follow the D of a DCS code.
bool isOctal(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('7');
}

} // namespace

QStringList DropDownToneList()
{
    // Item 0 is the no-tone text, so each CTCSS tone sits one past its table index, and the
    // inverted codes start at 1 + 39 + 83 = 123.
    QStringList items{BuiltInChannelTexts().noTone};
    for (const char *t : kCtcss)
        items.append(QLatin1String(t));
    for (const char *code : kDcs)
        items.append(QLatin1Char('D') + QLatin1String(code) + QLatin1Char('N'));
    for (const char *code : kDcs)
        items.append(QLatin1Char('D') + QLatin1String(code) + QLatin1Char('I'));
    return items;
}

QStringList PickerToneValues()
{
    QStringList values;
    int n = 1;
    for (const auto &entry : kPickerCtcss) {
        // Upper-casing happens before the tone and label are filled in, so it touches only the
        // two-digit hex number. Entry 10 gives "0A-91.5-ZZ" and entry 42 gives "2A-254.1-0Z".
        values.append(QStringLiteral("%1-%2-%3")
                          .arg(n, 2, 16, QLatin1Char('0'))
                          .toUpper()
                          .arg(QLatin1String(entry[0]), QLatin1String(entry[1])));
        ++n;
    }
    // Three empty entries close the CTCSS part of the table.
    for (int i = 0; i < 3; ++i)
        values.append(QString());
    // The picker offers two DCS codes more than the drop-down list: 525 and 645.
    QStringList codes;
    for (const char *code : kDcs)
        codes.append(QLatin1String(code));
    codes.append(QStringLiteral("525"));
    codes.append(QStringLiteral("645"));
    // Sorting as text keeps numeric order because every code has three digits: 525 lands between
    // 516 and 532, and 645 between 632 and 654.
    codes.sort();
    for (int i = 0; i < codes.size(); ++i)
        values.append(QStringLiteral("%1-D%2").arg(i + 1).arg(codes[i]));
    for (int i = 0; i < 3; ++i)
        values.append(QString());
    return values;
}

QString NormalizeToneText(const QString &text)
{
    if (text.isEmpty())
        return text;
    // Only an ASCII digit in first place makes the text a CTCSS value. Other digit characters fall
    // to the DCS check and end as "D777N".
    if (text.at(0).isDigit() && text.at(0).unicode() < 128) {
        double v = 0.0;
        if (!ParseNumber(text, v))
            return QStringLiteral("290.0");
        // Clamped before formatting with one decimal: "300" becomes 290.0, and "023" reads as 23
        // and becomes 30.0.
        v = qBound(30.0, v, 290.0);
        return FormatNumber(v, 1);
    }
    // The tone boxes let lower-case letters through, and the offered list and a paste read
    // "d023n" as D023N: a lower-case "d" is the same code, not a text to replace.
    const QChar d = text.at(0);
    // The text must be four or five characters, start with D or d, and have three octal digits.
    // "D08N" fails on its 8 and "D0231" on its last character, and both become D777N.
    if ((text.size() == 4 || text.size() == 5) && (d == QLatin1Char('D') || d == QLatin1Char('d'))
        && isOctal(text.at(1)) && isOctal(text.at(2)) && isOctal(text.at(3))) {
        // A code without its polarity is sent normal, as most codes are.
        const QChar p = text.size() == 4 ? QLatin1Char('N') : text.at(4);
        if (p == QLatin1Char('N') || p == QLatin1Char('I') || p == QLatin1Char('n') || p == QLatin1Char('i'))
            return QLatin1Char('D') + text.mid(1, 3) + p.toUpper();
    }
    return QStringLiteral("D777N");
}

bool ToneTextAdjusted(const QString &given, const QString &stored)
{
    // With nothing stored, any non-empty given text counts as adjusted and the empty text does
    // not.
    if (stored.isEmpty())
        return !given.isEmpty();
    if (stored.at(0) == QLatin1Char('D')) {
        // For DCS, the upper-cased given text must equal the stored code, or equal it without its
        // N. So "d023n" and "D023" are unchanged, while "D999N", stored as D777N, is adjusted.
        const QString code = given.toUpper();
        return code != stored && code + QLatin1Char('N') != stored;
    }
    double hz = 0.0;
    // A CTCSS text that does not parse was stored as 290.0, so it counts as adjusted.
    if (!ParseNumber(given, hz))
        return true;
    // Tenths that are not whole mean a rounding took place, as with "88.56". Otherwise the
    // one-decimal forms are compared, so "88" and "88.50" are not adjusted while "300", stored as
    // 290.0, is.
    const bool roundedAway = std::abs(hz * 10.0 - std::round(hz * 10.0)) > 1e-6;
    return roundedAway || FormatNumber(hz, 1) != stored;
}

ToneChoice ChooseTone(const QString &text, const QString &noToneText)
{
    ToneChoice choice;
    choice.given = text;
    // The no-tone text is compared exactly. Another case, or blanks around it, go through the rule
    // like any other text.
    if (text.isEmpty() || text == noToneText)
        return choice;
    choice.noTone = false;
    choice.tone = NormalizeToneText(text);
    choice.adjusted = ToneTextAdjusted(text, choice.tone);
    return choice;
}

Tone ToneOfChoice(const ToneChoice &choice)
{
    // The rule's texts are all tones a record holds.
    return choice.noTone ? Tone() : Tone::fromText(choice.tone).value_or(Tone());
}

bool IsDcsLetter(QChar c)
{
    return QStringLiteral("DINdin").contains(c);
}

bool IsToneText(const QString &text)
{
    // Empty is refused before the rule runs, because the rule would keep an empty text unchanged.
    return !text.isEmpty() && NormalizeToneText(text) == text;
}
