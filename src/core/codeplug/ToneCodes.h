#pragma once

#include "core/values/Tone.h"

#include <QString>
#include <QStringList>

// The tone vocabulary: CTCSS tones as hertz with one decimal ("88.5"), DCS codes as
// "D" + three octal digits + "N" or "I" ("D023N"), and the no-tone text for none.

// The 206 items of every tone box: "None", 39 CTCSS tones, 83 DCS codes normal, then inverted.
QStringList DropDownToneList();

// The tone picker's table texts: 42 CTCSS entries "code-tone-label" and three empty texts, then
// 85 DCS entries "number-Dcode" and three empty texts (133 in all).
QStringList PickerToneValues();

// The one rule for a tone text, wherever it is typed, pasted or read: a number becomes a CTCSS
// tone clamped to 30.0 .. 290.0 ("290.0" when it does not convert), a DCS code of three octal
// digits gets upper-case letters ("d023n" is D023N) and, without a polarity, the normal one
// ("D023" is D023N); anything else becomes "D777N". An empty text stays empty.
QString NormalizeToneText(const QString &text);

// Whether the rule above stored another tone than the text names: a CTCSS value clamped or
// rounded ("300" stored as 290.0, "023" as 30.0, "88.56" as 88.6) or a text that is no tone
// ("D999N" stored as D777N). Another spelling of the same tone ("88", "d023n", "D023") is none.
bool ToneTextAdjusted(const QString &given, const QString &stored);

// What a tone box's text stores: no tone when the text is empty or is the no-tone text, else
// the text in canonical form by the rule above. Blanks are kept: a caller that trims does so
// before.
struct ToneChoice
{
    bool noTone = true;
    QString tone; // canonical tone text; empty for no tone
    QString given; // the text the choice was made from
    // The tone stored is another than the one given names; the user is to be told.
    bool adjusted = false;
};
ToneChoice ChooseTone(const QString &text, const QString &noToneText);
// The tone a choice stores.
Tone ToneOfChoice(const ToneChoice &choice);

// The letters a DCS code is typed with besides its digits: D, I and N in either case.
bool IsDcsLetter(QChar c);

// A tone text the radio can take: one that the rule above keeps as it is (CTCSS 30.0 .. 290.0
// with one decimal, DCS with three octal digits and N or I). An empty text is no tone text.
bool IsToneText(const QString &text);
