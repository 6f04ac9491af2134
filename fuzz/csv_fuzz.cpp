// The CSV reader and the import plan on arbitrary bytes: a file is read or refused with a reason;
// every row of a read file is imported or skipped, each channel at most once and inside the
// model; a frequency is never moved beyond the raster; and the channels imported, written out and
// read again, are the same.
#include "FuzzSupport.h"

#include "core/app/Globals.h"
#include "core/base/TALL.h"
#include "core/codeplug/ChannelRules.h"
#include "core/codeplug/Codeplug.h"
#include "core/i18n/TLanguage.h"
#include "core/interchange/ChannelCsv.h"
#include "core/interchange/ChannelImport.h"
#include "core/values/TMacType.h"

#include <QSet>

#include <algorithm>

// Runs once before any input. All inputs are then planned against model 5917 and its default band.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    StartFuzzing(argc, argv);
    UseModel(QStringLiteral("5917"));
    return 0;
}

namespace {

// The raster moves a frequency down by less than one 6.25 kHz step.
bool onlySnapped(Frequency planned, Frequency given)
{
    // Example: a given 45000630 planned as 45000625 passes with a difference of 5. A planned value
    // above the given one, or 625 or more below it, fails.
    return planned <= given && given - planned < 625;
}

// The properties every plan has; the channels it sets, channel k at index k - 1.
QVector<std::optional<Channel>> checkPlan(const CsvFile &file, const ImportChoices &choices,
                                          const QVector<std::optional<Channel>> &current)
{
    const ChannelTexts texts = BuiltInChannelTexts();
    const ImportPlan plan = PlanImport(file, choices, current, texts, Document->modelBand(), *Language);
    // Each CSV row must get exactly one plan row, and each one is counted as either imported or
    // skipped.
    if (plan.rows.size() != file.rows.size() || plan.imported + plan.skipped != file.rows.size())
        FuzzFail(QStringLiteral("%1 rows, %2 imported and %3 skipped")
                     .arg(file.rows.size())
                     .arg(plan.imported)
                     .arg(plan.skipped));
    // Each skipped row needs at least one detail line, so there can be no fewer details than
    // skips.
    if (plan.summary.isEmpty() || plan.details.size() < plan.skipped)
        FuzzFail(QStringLiteral("a skipped row is not listed"));
    QVector<std::optional<Channel>> set(Document->modelBand().ChannelCount);
    QSet<int> seen;
    for (int i = 0; i < plan.rows.size(); ++i) {
        const ImportRow &row = plan.rows.at(i);
        // A row is either skipped, with a reason and channel 0, or imported, with a channel above
        // 0 and no reason, and in both cases it has an outcome text.
        if (row.skip.has_value() == (row.channel > 0) || row.outcome.isEmpty())
            FuzzFail(QStringLiteral("line %1 is neither imported nor skipped").arg(row.line));
        if (row.channel == 0)
            continue;
        // Imported channels must lie in 1..ChannelCount, and no two rows may target the same
        // channel.
        if (row.channel < 1 || row.channel > Document->modelBand().ChannelCount || seen.contains(row.channel))
            FuzzFail(QStringLiteral("channel %1 planned outside the model or twice").arg(row.channel));
        seen.insert(row.channel);
    }
    int cleared = 0;
    for (const CopiedChannel &c : plan.channels) {
        if (c.number < 1 || c.number > Document->modelBand().ChannelCount)
            FuzzFail(QStringLiteral("channel %1 is not the model's").arg(c.number));
        if (!c.channel) {
            // An emptied channel is allowed only under clearOthers and never for a channel that a
            // row imports.
            if (!choices.clearOthers || seen.contains(c.number))
                FuzzFail(QStringLiteral("channel %1 emptied unasked").arg(c.number));
            ++cleared;
            continue;
        }
        const Channel &ch = *c.channel;
        // Both receive and, when present, transmit frequencies must lie within the model's limits.
        if (!WithinModelLimits(Document->modelBand(), MhzOf(ch.rx)) || (ch.tx && !WithinModelLimits(Document->modelBand(), MhzOf(*ch.tx))))
            FuzzFail(QStringLiteral("channel %1 has a frequency outside the model").arg(c.number));
        // Later entries for the same number overwrite earlier ones; set keeps channel k at index k
        // - 1.
        set[c.number - 1] = ch;
    }
    if (cleared != plan.cleared)
        FuzzFail(QStringLiteral("%1 channels emptied, %2 counted").arg(cleared).arg(plan.cleared));
    for (int i = 0; i < file.rows.size(); ++i) {
        const int number = plan.rows.at(i).channel;
        if (number == 0)
            continue;
        const Channel &given = *file.rows.at(i).channel;
        const Channel &planned = *set.at(number - 1);
        // The planned channel may only round a frequency down onto the raster, and must keep or
        // drop the transmit frequency exactly as the file did.
        if (!onlySnapped(planned.rx, given.rx) || planned.tx.has_value() != given.tx.has_value()
            || (given.tx && !onlySnapped(*planned.tx, *given.tx)))
            FuzzFail(QStringLiteral("line %1: a frequency was moved").arg(file.rows.at(i).line));
    }
    // Channels that no entry sets stay empty in the result.
    return set;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const CsvFile file = ReadChannelCsv(InputBytes(data, size), *Language);
    // A refused file must give a reason and carry no rows.
    if (!file.ok) {
        if (file.problem.isEmpty() || !file.rows.isEmpty())
            FuzzFail(QStringLiteral("a refused file without a reason or with rows"));
        return 0;
    }
    // Per row, a channel is present exactly when there is no problem, and a number exactly when
    // there is no location problem.
    for (const CsvRow &row : file.rows)
        if (row.channel.has_value() == !row.problem.isEmpty() || row.number.has_value() == !row.locationProblem.isEmpty())
            FuzzFail(QStringLiteral("line %1 is both read and not").arg(row.line));

    const QVector<std::optional<Channel>> none(Document->modelBand().ChannelCount);
    // Default choices onto an empty table. The result is reused below as the source of the round
    // trip.
    const QVector<std::optional<Channel>> numbered = checkPlan(file, ImportChoices(), none);
    ImportChoices inOrder;
    inOrder.placement = ImportPlacement::InOrder;
    // The start channel varies with the input length. For example, 37 bytes with 16 channels gives
    // 37 % 16 = 5, so first is 6.
    inOrder.first = 1 + int(size % Document->modelBand().ChannelCount);
    inOrder.clearOthers = true;
    inOrder.bandText = Document->modelBand().CurrentModel->Bands.value(int(size % Document->modelBand().CurrentModel->Bands.size()));
    QVector<std::optional<Channel>> full(Document->modelBand().ChannelCount);
    // Every channel is filled, so clearOthers has channels to empty and the clear count is
    // exercised.
    for (int k = 0; k < full.size(); ++k)
        full[k] = NewChannel(FrequencyFromMhz(Document->modelBand().BandLow));
    checkPlan(file, inOrder, full);

    // Round trip: the channels planned from the input are exported, read back and planned onto an
    // empty table again.
    const QByteArray written = ChannelsAsCsv(numbered);
    const CsvFile again = ReadChannelCsv(written, *Language);
    const ImportPlan back = PlanImport(again, ImportChoices(), none, BuiltInChannelTexts(), Document->modelBand(), *Language);
    QVector<std::optional<Channel>> read(Document->modelBand().ChannelCount);
    for (const CopiedChannel &c : back.channels)
        if (c.number >= 1 && c.number <= Document->modelBand().ChannelCount)
            read[c.number - 1] = c.channel;
    const int count = int(std::count_if(numbered.cbegin(), numbered.cend(), [](const auto &c) { return c.has_value(); }));
    // The reread must be accepted whenever there is a channel, and must import the same count with
    // no skips or adjustments, giving an identical channel table.
    if ((count > 0 && !again.ok) || back.imported != count || back.skipped != 0 || back.adjusted != 0 || read != numbered)
        FuzzFail(QStringLiteral("the channels written out read back differently:\n") + QString::fromUtf8(written)
                 + back.summary + QLatin1Char('\n') + back.details.join(QLatin1Char('\n')));
    return 0;
}
