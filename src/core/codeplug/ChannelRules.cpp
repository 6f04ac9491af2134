/*
 * Channel editing rules that return outcomes and messages instead of showing anything.
 * EnterFrequency is the shared check of typed frequencies; EnterChannelFrequency feeds stored
 * frequencies through it. PlanBatch computes a whole batch first, and ApplyBatch then writes an
 * accepted plan, so a refused batch changes nothing. The new-channel defaults come from
 * NewChannelValue, so the grid and NewChannel agree.
 */
#include "core/codeplug/ChannelRules.h"

#include "core/base/Utilities.h"
#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/Codeplug.h"
#include "core/i18n/TLanguage.h"
#include "core/values/ModelBand.h"

namespace {

// Wraps a text as a message under the language's Caution caption.
RuleMessage caution(const TLanguage &language, const QString &text)
{
    return {language.Caution, text};
}

} // namespace

FrequencyEntry EnterFrequency(const QString &typed, FrequencyField field, const ModelBand &current, const TLanguage &language)
{
    FrequencyEntry entry;
    const bool erases = field == FrequencyField::ChannelGrid || field == FrequencyField::ChannelDialog;
    // Blank text erases only in the channel window and dialog. In other places it goes on to the
    // number check.
    if (erases && typed.trimmed().isEmpty()) {
        entry.outcome = FrequencyEntry::Outcome::Erased;
        return entry;
    }
    double f = 0.0;
    if (!ParseNumber(typed, f)) {
        switch (field) {
        case FrequencyField::ChannelGrid:
            // The grid never refuses an entry: the row keeps a valid frequency.
            f = current.BandHigh;
            entry.message = caution(language, language.OutRange);
            break;
        case FrequencyField::ChannelDialog:
            entry.message = caution(language, language.ErrRange);
            return entry;
        case FrequencyField::BatchStart:
            // A start that is not a number gives Refused with no message.
            return entry;
        case FrequencyField::TestFrequency:
            entry.message = RuleMessage{QString(), language.NotANumber.arg(typed)};
            return entry;
        }
    } else if (field != FrequencyField::BatchStart) {
        if (!WithinModelLimits(current, f)) {
            // ModelFreqLimitA is the upper limit. For example, with limits 136–174 and a band of
            // 144–146, 180 becomes 146 and 100 becomes 144, both with ErrRange. 150 stays as it is
            // with OutRange.
            f = f > current.ModelFreqLimitA ? current.BandHigh : current.BandLow;
            entry.message = caution(language, language.ErrRange);
        } else if (!WithinBand(current, f)) {
            entry.message = caution(language, language.OutRange);
        }
    }
    entry.outcome = FrequencyEntry::Outcome::Accepted;
    // Only test frequencies skip the raster.
    entry.text = FormatFrequency(field == FrequencyField::TestFrequency ? f : SnapFrequency(f));
    return entry;
}

FrequencyEntry EnterChannelFrequency(Frequency &frequency, const ModelBand &current, const TLanguage &language)
{
    // The stored value is formatted and entered as if typed in the dialog. Any outcome other than
    // an accepted value that parses back counts as Refused.
    FrequencyEntry entry = EnterFrequency(FrequencyText(frequency), FrequencyField::ChannelDialog, current, language);
    double mhz = 0.0;
    if (entry.outcome == FrequencyEntry::Outcome::Accepted && ParseNumber(entry.text, mhz))
        frequency = FrequencyFromMhz(mhz);
    else
        entry.outcome = FrequencyEntry::Outcome::Refused;
    return entry;
}

std::optional<QString> OutsideModelLimits(const QString &title, double mhz, const ModelBand &current, const TLanguage &language)
{
    if (WithinModelLimits(current, mhz))
        return std::nullopt;
    return language.FrequencyOutsideModel.arg(title, FormatFrequency(mhz), FormatFrequency(current.ModelFreqLimitB),
                                              FormatFrequency(current.ModelFreqLimitA));
}

std::optional<RuleMessage> ToneAdjustedMessage(const ToneChoice &choice, int number, const QString &title,
                                               const TLanguage &language)
{
    if (!choice.adjusted)
        return std::nullopt;
    // With a channel number, PasteAdjusted takes the number first and then the column, the given
    // text and the stored tone. The rule text always follows on a new line.
    const QString line = number > 0 ? language.PasteAdjusted.arg(number).arg(title, choice.given, choice.tone)
                                    : language.ToneAdjusted.arg(title, choice.given, choice.tone);
    return caution(language, line + QLatin1Char('\n') + language.ToneRule);
}

QString NewChannelValue(int col)
{
    switch (col) {
    case ColDecode:
    case ColEncode:
        return QStringLiteral("0");
    case ColPower:
        // The values are text because they fill grid cells. NewChannel turns them back into
        // numbers.
        return QStringLiteral("1"); // High
    case ColWidth:
        return QStringLiteral("0"); // Wide
    case ColScanAdd:
    case ColBeatShift:
    case ColBusyLockout:
        return QStringLiteral("1"); // No
    default:
        return {};
    }
}

Channel NewChannel(Frequency rx)
{
    Channel channel;
    channel.rx = rx;
    channel.tx = rx;
    channel.power = NewChannelValue(ColPower).toInt();
    channel.width = NewChannelValue(ColWidth).toInt();
    channel.scanAdd = NewChannelValue(ColScanAdd).toInt();
    channel.beatShift = NewChannelValue(ColBeatShift).toInt();
    channel.busyLockout = NewChannelValue(ColBusyLockout).toInt();
    return channel;
}

BatchPlan PlanBatch(const BatchRequest &request, const ModelBand &current, const TLanguage &language)
{
    BatchPlan plan;
    double rx = 0.0;
    double tx = 0.0;
    // A start frequency that does not parse refuses the batch with no message, whether or not a
    // range is set.
    if (!ParseNumber(request.rx, rx) || !ParseNumber(request.tx, tx))
        return plan;
    if (request.range) {
        if (request.from > request.to) {
            plan.message = RuleMessage{language.Confirmation, language.FChBigT};
            return plan;
        }
        if (!WithinModelLimits(current, rx) || !WithinModelLimits(current, tx)) {
            plan.message = caution(language, language.ErrRange);
            return plan;
        }
    }
    double step = 0.0;
    if (!ParseNumber(request.stepKHz, step)) {
        plan.message = caution(language, language.ErrRange);
        return plan;
    }
    // kHz to MHz; for example, 12.5 gives 0.0125, which is negated for a descending run.
    step /= 1000.0;
    if (request.descending)
        step = -step;
    const int from = request.range ? qMax(request.from, 1) : 1;
    // For example, a range of 0 to 200 on a model of 128 channels runs 1 to 128.
    const int to = request.range ? qMin(request.to, request.channelCount) : request.channelCount;
    for (int number = from; number <= to; ++number) {
        // The clamped value is kept in rx and tx and advances from there. For example, with an
        // upper limit of 174, a run going up that reaches 174 stays at 174 for every later
        // channel.
        rx = qBound(current.ModelFreqLimitB, rx, current.ModelFreqLimitA);
        tx = qBound(current.ModelFreqLimitB, tx, current.ModelFreqLimitA);
        BatchPlan::Entry entry{number, request.settings};
        entry.channel.rx = FrequencyFromMhz(SnapFrequency(rx));
        entry.channel.tx = FrequencyFromMhz(SnapFrequency(tx));
        plan.channels.append(entry);
        // The unsnapped values advance.
        rx += step;
        tx += step;
    }
    plan.accepted = true;
    return plan;
}

int ApplyBatch(Codeplug &codeplug, const BatchPlan &plan)
{
    if (!plan.accepted)
        return 0;
    int written = 0;
    for (const BatchPlan::Entry &entry : plan.channels) {
        // Plan numbers outside the codeplug's channels are skipped and not counted.
        if (entry.number < 1 || entry.number > codeplug.channelCount())
            continue;
        codeplug.setChannel(entry.number, entry.channel);
        ++written;
    }
    return written;
}
