/*
 * Plans and applies the import of a read channel file onto a codeplug, and the codeplug is not
 * touched until ApplyImport. placeRows first gives each row either a channel number or a skip kind
 * with its reason, checking the model's frequency limits and channel count. PlanImport then turns
 * each placed row into a channel: it puts its frequencies through EnterChannelFrequency for the
 * chosen band, scales its power, and can clear unused channels. ImportWording writes the summary
 * and details. BandHoldingMost counts frequencies per band so the plan can offer a band that fits
 * the imported channels better.
 */
#include "core/interchange/ChannelImport.h"

#include "core/codeplug/ChannelRules.h"
#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/Codeplug.h"
#include "core/codeplug/CodeplugEdit.h"
#include "core/i18n/TLanguage.h"
#include "core/values/ModelBand.h"
#include "core/values/TMacType.h"

#include <QMap>
#include <QSet>

#include <algorithm>

namespace {

// A model limit as the summary names it: "67", "300".
QString limitText(double mhz)
{
    return QString::number(mhz, 'g', 10);
}

// Shows a tone the way the channel window does: the language's no-tone text for no tone, else the
// tone's own text.
QString toneText(const Tone &tone, const ChannelTexts &texts)
{
    return tone.isNone() ? texts.noTone : tone.text();
}

// Counts the frequencies that lie inside the band named by the text, using a scratch ModelBand
// that only gets the band text assigned.
int countWithin(const QString &band, const QVector<double> &mhz)
{
    ModelBand probe;
    AssignBandText(probe, band);
    return int(std::count_if(mhz.cbegin(), mhz.cend(), [&](double f) { return WithinBand(probe, f); }));
}

// Builds the words of a plan in the current language.
class ImportWording
{
public:
    ImportWording(const ChannelTexts &texts, const TLanguage &language)
        : m_texts(texts), m_language(language)
    {
    }

    // Columns are numbered from 1, so column 1 is titles[0].
    QString title(int column) const { return m_texts.titles[column - 1]; }

    // Without a name the channel is named by its number alone; with one, the number is passed as
    // text alongside the name.
    QString channel(int number, const QString &name) const
    {
        return name.isEmpty() ? m_language.ImportChannel.arg(number)
                              : m_language.ImportChannelNamed.arg(QString::number(number), name);
    }

    QString detail(int number, const QString &name, const QString &what) const
    {
        return m_language.ImportDetail.arg(channel(number, name), what);
    }

    QString skippedLine(const ImportRow &row, const QString &reason) const
    {
        return row.name.isEmpty() ? m_language.CsvSkipped.arg(QString::number(row.line), reason)
                                  : m_language.CsvSkippedNamed.arg(QString::number(row.line), row.name, reason);
    }

    // Joins parts with ImportJoin: the imported count, then the adjusted, outside-band and cleared
    // counts only when above zero, then the skipped count followed by one reason per skip kind. A
    // count of exactly one uses the singular text. The limits and channel count it names come from
    // the model band passed in.
    QString summary(const ImportPlan &plan, const QMap<ImportSkip, int> &skips, const ModelBand &current) const
    {
        const TLanguage &l = m_language;
        QStringList parts;
        parts << (plan.imported == 1 ? l.ImportSumImportedOne : l.ImportSumImported.arg(plan.imported));
        if (plan.adjusted > 0)
            parts << l.ImportSumAdjusted.arg(plan.adjusted);
        if (plan.outsideBand > 0)
            parts << l.ImportSumOutsideBand.arg(QString::number(plan.outsideBand), plan.bandText);
        if (plan.cleared > 0)
            parts << l.ImportSumCleared.arg(plan.cleared);
        if (plan.skipped > 0) {
            QStringList reasons;
            // QMap iterates in key order, which for ImportSkip is its declaration order, so
            // reasons appear as Beyond, Repeated, OutsideModel, Mode, NoTx, Unreadable.
            for (auto it = skips.cbegin(); it != skips.cend(); ++it) {
                const QString count = QString::number(it.value());
                switch (it.key()) {
                case ImportSkip::Unreadable:
                    reasons << l.ImportSumUnreadable.arg(count);
                    break;
                case ImportSkip::Mode:
                    reasons << l.ImportSumMode.arg(count);
                    break;
                case ImportSkip::NoTx:
                    reasons << l.ImportSumNoTx.arg(count);
                    break;
                case ImportSkip::OutsideModel:
                    reasons << l.ImportSumOutside.arg(count, limitText(current.ModelFreqLimitB), limitText(current.ModelFreqLimitA));
                    break;
                case ImportSkip::Beyond:
                    reasons << l.ImportSumBeyond.arg(count, QString::number(current.ChannelCount));
                    break;
                case ImportSkip::Repeated:
                    reasons << l.ImportSumRepeated.arg(count);
                    break;
                }
            }
            const QString list = reasons.join(l.ImportJoin);
            parts << (plan.skipped == 1 ? l.ImportSumSkippedOne.arg(list)
                                        : l.ImportSumSkipped.arg(QString::number(plan.skipped), list));
        }
        return parts.join(l.ImportJoin);
    }

private:
    const ChannelTexts &m_texts;
    const TLanguage &m_language;
};

// Where the rows go and why the others stay out; the channel rules come after.
struct Fate
{
    // Set when the row stays out; reason is then the text shown for it.
    std::optional<ImportSkip> skip;
    QString reason;
    // The channel the row goes to, counted from 1; 0 while it has none.
    int channel = 0;
};

// Decides, in file order, either a channel or a skip for each row; the result holds one Fate per
// row at the same index. Only the limits and channel count of the band passed in are checked here.
QVector<Fate> placeRows(const CsvFile &file, const ImportChoices &choices, const ChannelTexts &texts, const ModelBand &current,
                        const TLanguage &language)
{
    const bool numbered = choices.placement == ImportPlacement::Numbered;
    // Files count their channels from 1, some from 0.
    int lowest = 1;
    for (const CsvRow &row : file.rows)
        if (row.number)
            lowest = std::min(lowest, *row.number);
    // E.g. Locations 0, 1, 2 give base 0 and channels 1, 2, 3; Locations 1, 2, 3 give base 1 and
    // the same channels. A negative lowest Location keeps base 1.
    const int base = lowest == 0 ? 0 : 1;
    // A frequency outside the model's limits, named with its column.
    auto outside = [&](int column, Frequency f) {
        return OutsideModelLimits(texts.titles[column - 1], MhzOf(f), current, language);
    };

    QVector<Fate> fates;
    // Channels already given to earlier rows. A later row with the same Location is skipped as
    // repeated, and the first row keeps the channel.
    QSet<int> taken;
    // In-order placement counts up from the chosen first channel and advances only on a placed
    // row, so skipped rows leave no gap.
    int next = choices.first;
    for (const CsvRow &row : file.rows) {
        Fate fate;
        auto skip = [&](ImportSkip kind, const QString &reason) {
            fate.skip = kind;
            fate.reason = reason;
        };
        // The checks run in this order and the first that fails decides the skip kind. A row with
        // another mode whose frequency is also outside the limits therefore counts as Mode.
        // Placement is looked at only for rows that passed every frequency check, and the location
        // check applies only to numbered placement.
        if (numbered && !row.number) {
            skip(ImportSkip::Unreadable, row.locationProblem);
        } else if (!row.channel) {
            skip(ImportSkip::Unreadable, row.problem);
        } else if (row.txBelowZero) {
            skip(ImportSkip::NoTx, language.CsvNoTx);
        } else if (!row.otherMode.isEmpty()) {
            skip(ImportSkip::Mode, language.CsvMode.arg(row.otherMode));
        } else if (const auto rx = outside(ColRx, row.channel->rx)) {
            skip(ImportSkip::OutsideModel, *rx);
        } else if (const auto tx = row.channel->tx ? outside(ColTx, *row.channel->tx) : std::nullopt) {
            skip(ImportSkip::OutsideModel, *tx);
        } else if (numbered) {
            // With base 0, Location 5 becomes channel 6; with base 1 it stays 5. Results below 1
            // or above the channel count are Beyond.
            const int number = *row.number - base + 1;
            if (number < 1 || number > current.ChannelCount)
                skip(ImportSkip::Beyond, language.CsvBeyond.arg(number).arg(current.ChannelCount));
            else if (taken.contains(number))
                skip(ImportSkip::Repeated, language.CsvTwice.arg(number));
            else
                fate.channel = number;
        } else if (next < 1 || next > current.ChannelCount) {
            // Once next passes the channel count, every later readable row lands here, since next
            // no longer advances.
            skip(ImportSkip::Beyond, language.CsvNoRoom.arg(current.ChannelCount));
        } else {
            fate.channel = next++;
        }
        // Both placements record the channel, though only numbered placement looks it up.
        if (fate.channel > 0)
            taken.insert(fate.channel);
        fates.append(fate);
    }
    return fates;
}

} // namespace

// Starting most at -1 makes the first band win even when it holds none of the frequencies. A later
// band replaces it only if it holds more, or as many while being the preferred band. With counts
// 3, 5, 5 and the third band preferred, the third wins. With the second preferred, the second
// wins, because the third is not more.
QString BandHoldingMost(const QStringList &bands, const QString &preferred, const QVector<double> &mhz)
{
    QString best;
    int most = -1;
    for (const QString &band : bands) {
        const int count = countWithin(band, mhz);
        if (count > most || (count == most && band == preferred)) {
            best = band;
            most = count;
        }
    }
    return best;
}

ImportPlan PlanImport(const CsvFile &file, const ImportChoices &choices, const QVector<std::optional<Channel>> &current,
                      const ChannelTexts &texts, const ModelBand &model, const TLanguage &language)
{
    ImportPlan plan;
    // The band chosen for the import replaces the model's band only in this copy; the codeplug's
    // own band changes when the plan is applied.
    ModelBand target = model;
    if (!choices.bandText.isEmpty())
        AssignBandText(target, choices.bandText);
    plan.bandText = target.BandText;
    const ImportWording words(texts, language);
    // Rows are placed against model, not target; target is used only by EnterChannelFrequency
    // below.
    const QVector<Fate> fates = placeRows(file, choices, texts, model, language);

    // The highest wattage among placed rows that give one. Each placed row with a wattage then
    // gets power 1 when it reaches this value and 0 otherwise: rows of 5 W and 1 W become 1 and 0,
    // and rows all at 5 W all become 1. Every placed row with a wattage contributed here, so the
    // value is always set when a row's wattage is compared with it.
    std::optional<double> mostWatts;
    for (int i = 0; i < file.rows.size(); ++i)
        if (fates.at(i).channel > 0 && file.rows.at(i).watts)
            mostWatts = std::max(mostWatts.value_or(0.0), *file.rows.at(i).watts);

    QStringList adjustments;
    QStringList bandNotes;
    QMap<ImportSkip, QStringList> skippedLines;
    QVector<double> frequencies;
    QSet<int> placed;
    for (int i = 0; i < file.rows.size(); ++i) {
        const CsvRow &source = file.rows.at(i);
        const Fate &fate = fates.at(i);
        ImportRow row;
        row.line = source.line;
        row.name = source.name;
        row.location = source.location;
        // Unreadable rows keep the frequency text as written; readable ones show the parsed
        // frequencies and tones in the channel window's format.
        row.rx = source.frequency;
        if (source.channel) {
            row.rx = FrequencyText(source.channel->rx);
            row.tx = source.channel->tx ? FrequencyText(*source.channel->tx) : QString();
            row.decode = toneText(source.channel->decode, texts);
            row.encode = toneText(source.channel->encode, texts);
        }
        if (fate.skip) {
            row.skip = fate.skip;
            row.outcome = language.ImportRowSkipped.arg(fate.reason);
            // Skipped lines are grouped by kind so that the details list them in the order of the
            // summary's reasons.
            skippedLines[*fate.skip] << words.skippedLine(row, fate.reason);
            ++plan.skipped;
            plan.rows.append(row);
            continue;
        }

        row.channel = fate.channel;
        Channel ch = *source.channel;
        // Rows without a wattage keep the power their channel was read with.
        if (source.watts)
            ch.power = *source.watts >= *mostWatts ? 1 : 0;
        QStringList changes;
        QStringList notes;
        // Puts one frequency through the channel rules for the target band. A changed text becomes
        // an adjustment with the column title and the before and after texts, and a message from
        // the rule becomes an out-of-band note. A frequency the rule does not accept is neither
        // reported nor counted for the band suggestion.
        auto frequency = [&](Frequency &f, int column) {
            const QString before = FrequencyText(f);
            const FrequencyEntry entry = EnterChannelFrequency(f, target, language);
            if (entry.outcome != FrequencyEntry::Outcome::Accepted)
                return;
            frequencies.append(MhzOf(f));
            if (entry.text != before)
                changes << language.ImportAdjusted.arg(words.title(column), before, entry.text);
            // Inside the model's limits the only thing left to tell is the band.
            if (entry.message)
                notes << language.ImportOutOfBand.arg(words.title(column), entry.text, target.BandText);
        };
        frequency(ch.rx, ColRx);
        if (ch.tx)
            frequency(*ch.tx, ColTx);
        // Changes made while the file was read are reported along with those made by the channel
        // rules.
        for (const CsvChange &change : source.changes)
            changes << language.ImportAdjusted.arg(words.title(change.column), change.before, change.after);

        row.adjusted = !changes.isEmpty();
        row.outsideBand = !notes.isEmpty();
        // The outcome starts with the target channel, then lists every change, then every band
        // note, all joined by ImportJoin.
        row.outcome = (QStringList{language.ImportRowTo.arg(row.channel)} + changes + notes).join(language.ImportJoin);
        for (const QString &change : changes)
            adjustments << words.detail(row.channel, row.name, change);
        for (const QString &note : notes)
            bandNotes << words.detail(row.channel, row.name, note);
        plan.adjusted += row.adjusted ? 1 : 0;
        plan.outsideBand += row.outsideBand ? 1 : 0;
        ++plan.imported;
        plan.channels.append(CopiedChannel{row.channel, ch});
        placed.insert(row.channel);
        plan.rows.append(row);
    }

    if (choices.clearOthers) {
        for (int number = 1; number <= model.ChannelCount; ++number) {
            // Only channels in use now are cleared, and places past the end of current count as
            // unused. Each cleared place is added as an entry without a channel and counted in
            // plan.cleared.
            if (placed.contains(number) || number > current.size() || !current.at(number - 1))
                continue;
            plan.channels.append(CopiedChannel{number, std::nullopt});
            ++plan.cleared;
        }
    }
    // Numbered rows and cleared places are appended out of channel order, and sorting by number
    // gives the channel order the plan promises. Numbers are unique, so the sort's lack of
    // stability does not matter.
    std::sort(plan.channels.begin(), plan.channels.end(),
              [](const CopiedChannel &a, const CopiedChannel &b) { return a.number < b.number; });

    if (model.CurrentModel) {
        plan.suggestedBand = BandHoldingMost(model.CurrentModel->Bands, model.CurrentModel->DefaultBand, frequencies);
        // Offers the band only when three things hold. It must differ from the current band. More
        // than half of the imported rows must have a band note: for 10 imported, at least 6. And
        // it must hold strictly more of the imported frequencies, with receive and transmit
        // counted separately.
        plan.offerBand = !plan.suggestedBand.isEmpty() && plan.suggestedBand != plan.bandText
                         && plan.outsideBand * 2 > plan.imported
                         && countWithin(plan.suggestedBand, frequencies) > countWithin(plan.bandText, frequencies);
    }

    QMap<ImportSkip, int> skips;
    for (auto it = skippedLines.cbegin(); it != skippedLines.cend(); ++it)
        skips.insert(it.key(), int(it.value().size()));
    plan.summary = words.summary(plan, skips, model);
    // Details list all adjustments first, then band notes, then skipped lines grouped by skip
    // kind.
    plan.details = adjustments + bandNotes;
    for (const QStringList &lines : std::as_const(skippedLines))
        plan.details += lines;
    return plan;
}

void ApplyImport(Codeplug &codeplug, const ImportPlan &plan)
{
    // The band is set before the channels. An empty bandText leaves the band as it is, and an
    // entry without a channel clears that place.
    CodeplugEdit step(codeplug, {&TLanguage::StepImportChannels});
    if (!plan.bandText.isEmpty())
        codeplug.setBand(plan.bandText);
    for (const CopiedChannel &c : plan.channels)
        codeplug.setChannel(c.number, c.channel);
}
