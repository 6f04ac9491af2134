#pragma once

#include <QString>
#include <QStringList>

// The tone vocabulary: CTCSS tones as hertz with one decimal ("88.5"), DCS codes as
// "D" + three octal digits + "N" or "I" ("D023N"), and the no-tone text for none.

// The 206 items of every tone box: "None", 39 CTCSS tones, 83 DCS codes normal, then inverted.
QStringList DropDownToneList();

// The tone picker's table texts: 42 CTCSS entries "code-tone-label" and three empty texts, then
// 85 DCS entries "number-Dcode" and three empty texts (133 in all).
QStringList PickerToneValues();

// Brings a typed tone text into its canonical form: a number becomes a CTCSS tone clamped to
// 30.0 .. 290.0 ("290.0" when it does not convert), a well-formed DCS code gets upper-case
// letters ("d023n" is D023N), anything else becomes "D777N". An empty text stays empty.
QString NormalizeToneText(const QString &text);

// What a tone box's text stores: no tone when the text is empty or is the no-tone text, else
// the text in canonical form by the rule above. Blanks are kept: a caller that trims does so
// before.
struct ToneChoice
{
    bool noTone = true;
    QString tone; // canonical tone text; empty for no tone
};
ToneChoice ChooseTone(const QString &text, const QString &noToneText);

// A tone text the radio can take: one that the rule above keeps as it is (CTCSS 30.0 .. 290.0
// with one decimal, DCS with three octal digits and N or I). An empty text is no tone text.
bool IsToneText(const QString &text);
