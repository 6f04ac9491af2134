/*
 * Checks a codeplug for stored values outside what is accepted and turns each finding into a
 * sentence in the current language. CheckCodeplug collects problems in a fixed order: function
 * settings outside their range first, then, for each channel in use, its RX and TX frequencies
 * against the model limits, its tone texts and its list indexes. CheckTexts bundles the language,
 * setting texts and channel texts that CodeplugProblem::text needs. ProblemLines lists the
 * problems as found, while NormalizeLines adds to each setting problem the value that Normalize
 * would store instead.
 */
#include "core/codeplug/CodeplugCheck.h"

#include "core/base/Utilities.h"
#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/Codeplug.h"
#include "core/codeplug/ToneCodes.h"
#include "core/i18n/LanguageTexts.h"
#include "core/values/TFun.h"

#include <algorithm>

namespace {

// A long list is cut to its first two choices and its last: "Off, 30 … 300".
QString choiceList(const QStringList &choices)
{
    // Up to five choices are listed in full. Six choices such as Off, 30, 60, 120, 180, 300 become
    // "Off, 30 … 300".
    constexpr int Whole = 5;
    if (choices.size() <= Whole)
        return choices.join(QStringLiteral(", "));
    return choices[0] + QStringLiteral(", ") + choices[1] + QStringLiteral(" … ") + choices.last();
}

void checkFrequency(QList<CodeplugProblem> &problems, int channel, int column, Frequency frequency,
                    const ModelBand &current)
{
    if (WithinModelLimits(current, MhzOf(frequency)))
        return;
    CodeplugProblem p;
    p.kind = CodeplugProblem::Kind::Frequency;
    p.channel = channel;
    p.column = column;
    p.value = FrequencyText(frequency);
    // Limit B is shown as the lowest frequency and limit A as the highest.
    p.lowest = FormatFrequency(current.ModelFreqLimitB);
    p.highest = FormatFrequency(current.ModelFreqLimitA);
    problems.append(p);
}

// The setting's value once Normalize has brought it into range.
qint32 normalized(qint32 TFun::*field, qint32 stored)
{
    // A scratch TFun gets only this field set, is normalised, and the field is read back; the
    // codeplug's own settings stay untouched.
    TFun fun;
    fun.*field = stored;
    fun.Normalize();
    return fun.*field;
}

} // namespace

CheckTexts CheckTexts::forLanguage(const TLanguage &language, int languageIndex, const QString &languageFilePath)
{
    return {language, FunctionSettingTexts::forLanguage(languageIndex, languageFilePath),
            ChannelTextsForLanguage(languageIndex, languageFilePath)};
}

QString CodeplugProblem::text(const CheckTexts &texts) const
{
    const TLanguage &l = texts.language;
    const QString number = QString::number(channel);
    // The column is clamped into the title range, so a problem with no channel column, such as a
    // setting problem, still indexes a title.
    const QString title = texts.channels.titles.at(qBound(0, column - 1, int(texts.channels.titles.size()) - 1));
    switch (kind) {
    case Kind::Setting: {
        const FunctionSettingTexts::Setting &setting = texts.settings.setting(field);
        const QStringList choices = texts.settings.choices(setting, l);
        return l.CheckSetting.arg(setting.caption, texts.settings.storedNumber(setting, stored),
                                  QString::number(choices.size()), choiceList(choices));
    }
    case Kind::Frequency:
        return l.CheckFrequency.arg(number, title, value, lowest, highest);
    case Kind::Tone:
        return l.CheckTone.arg(number, title, value);
    case Kind::ListValue: {
        // The item list of the problem's list column gives the number of choices and the choices
        // offered.
        const QStringList choices = texts.channels.*ListColumnOf(column).items;
        return l.CheckChannelChoice.arg(number, title, QString::number(stored), QString::number(choices.size()),
                                        choiceList(choices));
    }
    }
    return QString();
}

QList<CodeplugProblem> CheckCodeplug(const QVector<std::optional<Channel>> &channels, const TFun &fun,
                                     const ModelBand &current)
{
    QList<CodeplugProblem> problems;
    // FunFieldRanges gives each setting field with its inclusive range; a setting problem records
    // only the field and the stored value.
    for (const FunFieldRange &r : FunFieldRanges()) {
        const qint32 value = fun.*r.field;
        if (value < r.lowest || value > r.highest) {
            CodeplugProblem p;
            p.field = r.field;
            p.stored = value;
            problems.append(p);
        }
    }
    for (int n = 1; n <= channels.size(); ++n) {
        const std::optional<Channel> &channel = channels[n - 1];
        // Places not in use are skipped entirely.
        if (!channel)
            continue;
        checkFrequency(problems, n, ColRx, channel->rx, current);
        if (channel->tx)
            checkFrequency(problems, n, ColTx, *channel->tx, current);
        for (int column : {ColDecode, ColEncode}) {
            const Tone &tone = column == ColDecode ? channel->decode : channel->encode;
            // A tone other than none must be a text that IsToneText accepts.
            if (!tone.isNone() && !IsToneText(tone.text())) {
                CodeplugProblem p;
                p.kind = CodeplugProblem::Kind::Tone;
                p.channel = n;
                p.column = column;
                p.value = tone.text();
                problems.append(p);
            }
        }
        // The list columns run without gaps from ColPower to ColBusyLockout, and each is checked
        // for the item indexes 0 and 1 of its two-item list.
        for (int column = ColPower; column <= ColBusyLockout; ++column) {
            const int value = (*channel).*ListColumnOf(column).flag;
            if (value != 0 && value != 1) {
                CodeplugProblem p;
                p.kind = CodeplugProblem::Kind::ListValue;
                p.channel = n;
                p.column = column;
                p.stored = value;
                problems.append(p);
            }
        }
    }
    return problems;
}

QList<CodeplugProblem> CheckCodeplug(const Codeplug &codeplug)
{
    return CheckCodeplug(codeplug.channels(), codeplug.fun(), codeplug.modelBand());
}

bool OnlySettingProblems(const QList<CodeplugProblem> &problems)
{
    // True also for an empty list, since all_of holds when there is nothing to test.
    return std::all_of(problems.begin(), problems.end(),
                       [](const CodeplugProblem &p) { return p.kind == CodeplugProblem::Kind::Setting; });
}

QStringList ProblemLines(const QList<CodeplugProblem> &problems, const CheckTexts &texts)
{
    QStringList lines;
    for (const CodeplugProblem &p : problems)
        lines << p.text(texts);
    return lines;
}

QStringList NormalizeLines(const QList<CodeplugProblem> &problems, const CheckTexts &texts)
{
    QStringList lines;
    for (const CodeplugProblem &p : problems) {
        if (p.kind != CodeplugProblem::Kind::Setting) {
            lines << p.text(texts);
            continue;
        }
        const FunctionSettingTexts::Setting &setting = texts.settings.setting(p.field);
        // CheckBecomes joins the problem sentence with the shown text of the value Normalize would
        // store for that setting.
        lines << texts.language.CheckBecomes.arg(
            p.text(texts), texts.settings.shownText(setting, normalized(p.field, p.stored), texts.language));
    }
    return lines;
}
