/*
 * Compares two codeplug images and keeps each difference as stored values, then writes those
 * differences in the texts of one language. CompareCodeplugs appends to a single list in a fixed
 * order: model, band, channels, function settings, then the two message lines. DescribeDifference
 * and DifferenceLine read the kept values later through ComparisonTexts, so one comparison can be
 * shown in any language without comparing again. Channels are compared column by column through
 * their value texts, and settings through their stored integers.
 */
#include "core/codeplug/CodeplugComparison.h"

#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/Codeplug.h"
#include "core/i18n/LanguageTexts.h"
#include "core/values/TMacType.h"

namespace {

using Kind = CodeplugDifference::Kind;

// A model the image resolved is compared by its Name; otherwise its raw model code is used, so two
// unresolved images with the same code count as the same model.
QString modelName(const CodeplugImage &image)
{
    return image.model ? image.model->Name : image.modelCode;
}

// Nothing is appended for equal texts. The line is 0 for model and band, and 1 or 2 for the
// message lines.
void compareTexts(QList<CodeplugDifference> &differences, Kind kind, int line, const QString &first,
                  const QString &second)
{
    if (first == second)
        return;
    CodeplugDifference d;
    d.kind = kind;
    d.line = line;
    d.firstText = first;
    d.secondText = second;
    differences.append(d);
}

void compareChannels(QList<CodeplugDifference> &differences, const CodeplugImage &first, const CodeplugImage &second)
{
    // A channel number past the end of an image's list counts as not in use, so images holding
    // different channel counts still compare place by place.
    const auto channelOf = [](const CodeplugImage &image, int number) {
        return number <= image.channels.size() ? image.channels[number - 1] : std::nullopt;
    };
    // Covers the longer list: with 128 and 200 places, places 129 to 200 compare the second
    // image's channels against nullopt on the first side.
    const int places = int(qMax(first.channels.size(), second.channels.size()));
    for (int number = 1; number <= places; ++number) {
        CodeplugDifference d;
        d.kind = Kind::Channel;
        d.channel = number;
        d.firstChannel = channelOf(first, number);
        d.secondChannel = channelOf(second, number);
        // Two empty places, or two equal channels, give no difference.
        if (d.firstChannel == d.secondChannel)
            continue;
        // A channel in use on one side only gives one difference with column 0, which
        // DescribeDifference shows as the whole channel.
        if (!d.firstChannel || !d.secondChannel) {
            differences.append(d);
            continue;
        }
        // Each differing column appends its own copy of d with that column set, so one channel can
        // give several differences. Both channels are in use here, which DescribeDifference relies
        // on when it dereferences them for a column.
        for (int col = ColRx; col <= ColBusyLockout; ++col) {
            if (ChannelValueText(*d.firstChannel, col) == ChannelValueText(*d.secondChannel, col))
                continue;
            d.column = col;
            differences.append(d);
        }
    }
}

void compareSettings(QList<CodeplugDifference> &differences, const TFun &first, const TFun &second)
{
    // In the order the function settings window shows them.
    const FunctionSettingTexts order = FunctionSettingTexts::builtIn();
    // The built-in texts serve only for their order, so the order does not change with the
    // language.
    for (const FunctionSettingTexts::Setting &s : order.settings()) {
        if (first.*s.field == second.*s.field)
            continue;
        CodeplugDifference d;
        d.kind = Kind::Setting;
        d.setting = s.field;
        d.firstValue = first.*s.field;
        d.secondValue = second.*s.field;
        differences.append(d);
    }
}

// A channel column as the grid shows it; a value its list has no item for as the stored value.
QString columnText(const Channel &channel, int col, const ComparisonTexts &texts)
{
    // An empty shown text means the column's list has no item for the stored value.
    const QString shown = ChannelShownText(channel, col, texts.channels);
    if (!shown.isEmpty())
        return shown;
    const QString value = ChannelValueText(channel, col);
    // An empty value reads as CompareEmpty, and any other value is filled into CompareStored.
    return value.isEmpty() ? texts.messages.CompareEmpty : texts.messages.CompareStored.arg(value);
}

// Every column of a channel in use, each named by its title.
QString channelText(const std::optional<Channel> &channel, const ComparisonTexts &texts)
{
    // An empty place reads as CompareNotInUse instead of listing columns.
    if (!channel)
        return texts.messages.CompareNotInUse;
    QStringList columns;
    for (int col = ColRx; col <= ColBusyLockout; ++col)
        columns << texts.channels.titles[col - 1] + QLatin1Char(' ') + columnText(*channel, col, texts);
    return columns.join(QStringLiteral(", "));
}

QString settingText(const FunctionSettingTexts::Setting &setting, qint32 value, const ComparisonTexts &texts)
{
    // A value the settings window cannot show is given as the number in CompareStored.
    if (!texts.settings.shows(setting, value))
        return texts.messages.CompareStored.arg(value);
    return texts.settings.shownText(setting, value, texts.messages);
}

} // namespace

ComparisonTexts ComparisonTexts::forLanguage(int languageIndex, const QString &languageFilePath)
{
    ComparisonTexts texts;
    // The window texts are chosen by index, while the messages are always loaded from the language
    // file.
    texts.channels = ChannelTextsForLanguage(languageIndex, languageFilePath);
    texts.settings = FunctionSettingTexts::forLanguage(languageIndex, languageFilePath);
    LoadLanguageTexts(texts.messages, languageFilePath);
    return texts;
}

QList<CodeplugDifference> CompareCodeplugs(const CodeplugImage &first, const CodeplugImage &second)
{
    QList<CodeplugDifference> differences;
    compareTexts(differences, Kind::Model, 0, modelName(first), modelName(second));
    compareTexts(differences, Kind::Band, 0, first.bandText, second.bandText);
    compareChannels(differences, first, second);
    compareSettings(differences, first.fun, second.fun);
    compareTexts(differences, Kind::Message, 1, first.message.Line1, second.message.Line1);
    compareTexts(differences, Kind::Message, 2, first.message.Line2, second.message.Line2);
    return differences;
}

DifferenceTexts DescribeDifference(const CodeplugDifference &d, const ComparisonTexts &texts)
{
    const TLanguage &m = texts.messages;
    switch (d.kind) {
    case Kind::Model:
        return {m.ModelType, d.firstText, d.secondText};
    case Kind::Band:
        return {m.Frequency, d.firstText, d.secondText};
    case Kind::Channel:
        // Column 0 is a channel in use on one side only, so each side is written out as a whole
        // channel or as not in use.
        if (d.column == 0)
            return {m.CompareChannel.arg(d.channel), channelText(d.firstChannel, texts),
                    channelText(d.secondChannel, texts)};
        return {m.CompareChannelField.arg(d.channel).arg(texts.channels.titles[d.column - 1]),
                columnText(*d.firstChannel, d.column, texts), columnText(*d.secondChannel, d.column, texts)};
    case Kind::Setting: {
        // The caption and the items are looked up by the member pointer stored in the difference.
        const FunctionSettingTexts::Setting &s = texts.settings.setting(d.setting);
        return {s.caption, settingText(s, d.firstValue, texts), settingText(s, d.secondValue, texts)};
    }
    case Kind::Message:
        return {m.CompareMessageLine.arg(d.line), m.CompareQuoted.arg(d.firstText), m.CompareQuoted.arg(d.secondText)};
    }
    // Reached only for a kind the switch does not name, and then gives empty texts.
    return {};
}

QString DifferenceLine(const CodeplugDifference &difference, const ComparisonTexts &texts)
{
    const DifferenceTexts t = DescribeDifference(difference, texts);
    // A channel's column reads on from its title: "Channel 3: RX Frequency 462.56250 → …".
    const bool column = difference.kind == Kind::Channel && difference.column > 0;
    // A column difference uses CompareFieldLine, because its item already ends in the column's
    // title.
    const QString &format = column ? texts.messages.CompareFieldLine : texts.messages.CompareLine;
    return format.arg(t.item, t.first, t.second);
}
