#pragma once

#include "codeplug/Channel.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

class TALL;
class TFun;

// One value of the codeplug that the radio cannot take.
struct CodeplugProblem
{
    enum class Kind {
        Setting,   // a function setting outside the range Normalize keeps; Normalize mends it
        Frequency, // outside the model's limits
        Tone,      // not a tone text
        ListValue, // a list column's value that is not 0 or 1
    };
    Kind kind = Kind::Setting;
    int channel = 0; // 1 ... for a channel; 0 for a function setting
    QString item;    // the setting's field name, or the channel column's name
    QString value;
    QString range;

    // "Channel 3: RX frequency 700.00000 is outside 300.00000 .. 650.00000",
    // "SquelchLevel: 12 is outside 0 .. 9".
    QString text() const;
};

// What the record of a channel column is called in problem and difference lines.
QString ChannelColumnName(int column);

// Checks the codeplug in memory before it goes to a radio: every function setting inside the
// range Normalize keeps, every channel in use with its frequencies inside the current model's
// limits, its tones none or tones the radio can take and its list values 0 or 1. Channel k is
// at index k - 1.
QList<CodeplugProblem> CheckCodeplug(const QVector<std::optional<Channel>> &channels, const TFun &fun,
                                     const TALL &all);
// The same for the codeplug in memory (the document's channels, Fun, ALL).
QList<CodeplugProblem> CheckCurrentCodeplug();

// True when every problem is a function setting, which Normalize brings into range.
bool OnlySettingProblems(const QList<CodeplugProblem> &problems);
QStringList ProblemLines(const QList<CodeplugProblem> &problems);
