#pragma once

#include "core/codeplug/ChannelTexts.h"
#include "core/codeplug/FunctionSettingTexts.h"
#include "core/i18n/TLanguage.h"
#include "core/values/Channel.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

class Codeplug;
class TFun;
struct ModelBand;

// The texts a problem is told in: the message texts, and the names and choices of the function
// settings window and of the channel window, all of one language.
struct CheckTexts
{
    TLanguage language;
    FunctionSettingTexts settings;
    ChannelTexts channels;

    // The texts of a language: the message texts given, the windows' texts from its file (the
    // built-in ones for the first language of the list, index 0).
    static CheckTexts forLanguage(const TLanguage &language, int languageIndex, const QString &languageFilePath);
};

// One value of the codeplug that the radio cannot take.
struct CodeplugProblem
{
    enum class Kind {
        Setting,   // a function setting outside the range Normalize keeps; Normalize mends it
        Frequency, // outside the model's limits
        Tone,      // not a tone text
        ListValue, // a list column's value that is not one of its items
    };
    Kind kind = Kind::Setting;
    int channel = 0;                  // 1 ... for a channel; 0 for a function setting
    int column = 0;                   // the channel's column (ChannelColumn)
    qint32 TFun::*field = nullptr;    // the function setting
    qint32 stored = 0;                // the setting's or the list column's stored value
    QString value;                    // the frequency or tone text
    QString lowest;                   // the model's limits, for a frequency
    QString highest;

    // "TX Time Out: stored value 99 is none of the 11 choices Off, 30 … 300",
    // "Channel 3, RX Frequency: 700.00000 is outside 300.00000 .. 650.00000".
    QString text(const CheckTexts &texts) const;
};

// Checks the codeplug in memory before it goes to a radio: every function setting inside the
// range Normalize keeps, every channel in use with its frequencies inside the current model's
// limits, its tones none or tones the radio can take and its list values items of their lists.
// Channel k is at index k - 1.
QList<CodeplugProblem> CheckCodeplug(const QVector<std::optional<Channel>> &channels, const TFun &fun,
                                     const ModelBand &current);
// The same for a codeplug document.
QList<CodeplugProblem> CheckCodeplug(const Codeplug &codeplug);

// True when every problem is a function setting, which Normalize brings into range.
bool OnlySettingProblems(const QList<CodeplugProblem> &problems);
// One line per problem.
QStringList ProblemLines(const QList<CodeplugProblem> &problems, const CheckTexts &texts);
// The lines of the question whether to bring the function settings into range: each setting's
// line with what Normalize makes of it, as the function settings window shows it.
QStringList NormalizeLines(const QList<CodeplugProblem> &problems, const CheckTexts &texts);
