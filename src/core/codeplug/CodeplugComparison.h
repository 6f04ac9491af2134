#pragma once

#include "core/codeplug/ChannelTexts.h"
#include "core/codeplug/FunctionSettingTexts.h"
#include "core/i18n/TLanguage.h"
#include "core/values/Channel.h"

#include <QList>
#include <QString>

#include <optional>

class Codeplug;
struct CodeplugImage;
class TFun;

// One way two codeplugs differ. The values are kept as stored, so that a difference can be
// written in whatever language is current when it is shown.
struct CodeplugDifference
{
    enum class Kind {
        Model,   // firstText, secondText: the model names
        Band,    // firstText, secondText: the band texts
        Channel, // channel; column, or 0 for a channel in use on one side only; the two channels
        Setting, // setting; the two stored values
        Message, // line (1 or 2); firstText, secondText: the two lines
    };
    Kind kind = Kind::Model;
    int channel = 0;
    int column = 0;
    std::optional<Channel> firstChannel;
    std::optional<Channel> secondChannel;
    qint32 TFun::*setting = nullptr;
    qint32 firstValue = 0;
    qint32 secondValue = 0;
    int line = 0;
    QString firstText;
    QString secondText;

    bool operator==(const CodeplugDifference &other) const = default;
};

// The texts differences are written in: the channel window's titles and list items, the
// function settings window's captions and items, and the message texts of one language.
struct ComparisonTexts
{
    ChannelTexts channels = BuiltInChannelTexts();
    FunctionSettingTexts settings = FunctionSettingTexts::builtIn();
    TLanguage messages;

    // What the windows show for a language: their built-in texts for the first language of the
    // list (index 0), the language file's otherwise; the message texts always from the file.
    static ComparisonTexts forLanguage(int languageIndex, const QString &languageFilePath);
};

// A difference as the compare window lists it: what differs, and how each codeplug holds it.
struct DifferenceTexts
{
    QString item;   // "Channel 3: RX Frequency", "Squelch level"
    QString first;  // "462.56250"
    QString second; // "462.57500"
};

// Every way the second codeplug differs from the first: the model and the band, then channel by
// channel (a channel in use on one side only as one difference, else each column that differs),
// then the function settings in the order their window shows them, then the two lines of the
// embedded message. The save date of a data file is no difference.
QList<CodeplugDifference> CompareCodeplugs(const CodeplugImage &first, const CodeplugImage &second);

// A difference in the given texts: channel columns named by the channel grid's titles and shown
// as the grid shows them, settings named by their captions and shown as the function settings
// window shows them; a stored value that window cannot show is given as the number with a note.
DifferenceTexts DescribeDifference(const CodeplugDifference &difference, const ComparisonTexts &texts);
// The same as one line: "Channel 3: RX Frequency 462.56250 → 462.57500", "Squelch level: 5 → 6".
QString DifferenceLine(const CodeplugDifference &difference, const ComparisonTexts &texts);

