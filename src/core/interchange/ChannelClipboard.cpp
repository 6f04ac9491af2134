/*
 * Moves channels between the channel table and the clipboard, and turns clipboard content into
 * paste plans. A copy puts two forms into one QMimeData: tab-separated text laid out like the
 * channel window, and a Latin-1 private form under ChannelsMimeType. A paste prefers the private
 * form and falls back to text read in any of the given languages. PlanPaste and PlanValuePaste
 * then fit the result to the model (channel count, frequency limits, frequency raster, tone rule)
 * and collect their notes into one Caution message. Nothing is written to the table here; callers
 * apply the returned channels.
 */
#include "core/interchange/ChannelClipboard.h"

#include "core/base/Utilities.h"
#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/ToneCodes.h"
#include "core/i18n/TLanguage.h"
#include "core/values/ModelBand.h"

#include <QMimeData>

// Its presence in a paste makes ChannelsFromMimeData try the private form first. It also makes
// PlanClipboardPaste skip the single-value paste.
const char *const ChannelsMimeType = "application/x-zq410-channels";

namespace {

// The first line of private data must equal this exactly, or the whole paste is refused as
// damaged.
const QByteArray PrivateHeader = QByteArrayLiteral("ZQ410-CHANNELS 1");
// Counts the number field plus the channel columns. Column col always sits in field col - 1, in
// the text form, in the private form and in titles.
constexpr int TextColumns = 10;

} // namespace

namespace {

// Encodes a tone as one ASCII token for the private form. For example, code 885 gives "C885", and
// DCS code 0x13 gives "D013", or "I013" when inverted.
QString toneCode(const Tone &tone)
{
    switch (tone.kind()) {
    case Tone::Kind::None:
        return QStringLiteral("N");
    case Tone::Kind::Ctcss:
        return QStringLiteral("C%1").arg(tone.code());
    case Tone::Kind::DcsNormal:
        return QStringLiteral("D%1").arg(tone.code(), 3, 16, QLatin1Char('0'));
    case Tone::Kind::DcsInverted:
        return QStringLiteral("I%1").arg(tone.code(), 3, 16, QLatin1Char('0'));
    }
    return QString();
}

// Inverse of toneCode. "C" takes any decimal value from 0 to 9999. "D" and "I" take exactly three
// hex digits. Any other leading letter, or a bare letter other than "N", gives nullopt.
std::optional<Tone> toneOfCode(const QString &code)
{
    if (code == QLatin1String("N"))
        return Tone();
    if (code.size() < 2)
        return std::nullopt;
    bool ok = false;
    const QString digits = code.mid(1);
    if (code.at(0) == QLatin1Char('C')) {
        const int tenths = digits.toInt(&ok);
        if (!ok || tenths < 0 || tenths > 9999)
            return std::nullopt;
        return Tone::ctcss(tenths);
    }
    const int dcs = digits.toInt(&ok, 16);
    if (!ok || digits.size() != 3 || dcs < 0 || dcs > 0xFFF)
        return std::nullopt;
    if (code.at(0) == QLatin1Char('D'))
        return Tone::dcs(dcs, false);
    if (code.at(0) == QLatin1Char('I'))
        return Tone::dcs(dcs, true);
    return std::nullopt;
}

// Ignores surrounding spaces and letter case, so " high " matches "High".
bool sameText(const QString &a, const QString &b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// A failure result that carries only the reason, for the callers below to show.
ClipboardChannels refused(const QString &problem)
{
    ClipboardChannels result;
    result.problem = problem;
    return result;
}

// Refuses text ParseNumber cannot read and negative values. Zero is accepted.
std::optional<Frequency> frequencyOf(const QString &text)
{
    double mhz = 0.0;
    if (!ParseNumber(text, mhz) || mhz < 0.0)
        return std::nullopt;
    return FrequencyFromMhz(mhz);
}

// The item index of a list value in any of the languages.
std::optional<int> indexOfItem(const QString &text, QStringList ChannelTexts::*list,
                               const QVector<ChannelTexts> &languages)
{
    // Languages are searched in order and the first match wins. Only the position is returned, not
    // which language matched.
    for (const ChannelTexts &l : languages) {
        const QStringList &items = l.*list;
        for (int i = 0; i < items.size(); ++i)
            if (sameText(text, items.at(i)))
                return i;
    }
    return std::nullopt;
}

// All ten fields must match the titles of one single language. A line mixing titles from two
// languages is not a title line.
bool isTitleLine(const QStringList &fields, const QVector<ChannelTexts> &languages)
{
    if (fields.size() != TextColumns)
        return false;
    for (const ChannelTexts &l : languages) {
        bool all = true;
        // Stops at the first field that differs.
        for (int c = 0; c < TextColumns && all; ++c)
            all = sameText(fields.at(c), l.titles.at(c));
        if (all)
            return true;
    }
    return false;
}

QString badValue(const TLanguage &language, int line, const QString &value, const QString &title)
{
    return language.PasteBadLine.arg(line).arg(language.PasteBadValue.arg(value.trimmed(), title));
}

} // namespace

// The "no tone" word of any language yields ChooseTone of two empty strings. Any other text goes
// to ChooseTone trimmed, and its choice may report an adjustment.
ToneChoice ToneOfText(const QString &text, const QVector<ChannelTexts> &languages)
{
    const QString t = text.trimmed();
    for (const ChannelTexts &l : languages)
        if (sameText(t, l.noTone))
            return ChooseTone(QString(), QString());
    return ChooseTone(t, QString());
}

// Writes one title line, then one line per channel, with a final newline. An unused channel keeps
// nine empty fields after its number; ChannelsFromText reads such a line back as unused because
// its RX field is empty.
QString ChannelsAsText(const QVector<CopiedChannel> &channels, const ChannelTexts &texts)
{
    QStringList lines;
    lines.append(QStringList(texts.titles.begin(), texts.titles.end()).join(QLatin1Char('\t')));
    for (const CopiedChannel &c : channels) {
        // Starts with ten empty strings, so unused channels still have the full column count.
        QStringList fields(TextColumns);
        fields[0] = QString::number(c.number);
        if (const auto &ch = c.channel) {
            // As the channel window shows it.
            for (int col = ColRx; col <= ColBusyLockout; ++col)
                fields[col - 1] = ChannelShownText(*ch, col, texts);
        }
        lines.append(fields.join(QLatin1Char('\t')));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Writes one space-separated line per channel after the header. A used channel gives its number,
// raw RX, raw TX or "-", two tone tokens and one 0/1 per list column, ten fields in all. An unused
// channel gives "number -". Every token is ASCII, so toLatin1 loses nothing.
QByteArray ChannelsAsPrivateData(const QVector<CopiedChannel> &channels)
{
    QStringList lines;
    for (const CopiedChannel &c : channels) {
        QStringList fields{QString::number(c.number)};
        if (const auto &ch = c.channel) {
            fields << QString::number(ch->rx) << (ch->tx ? QString::number(*ch->tx) : QStringLiteral("-"))
                   << toneCode(ch->decode) << toneCode(ch->encode);
            for (int col = ColPower; col <= ColBusyLockout; ++col)
                fields << QString::number((*ch).*ListColumnOf(col).flag);
        } else {
            fields << QStringLiteral("-");
        }
        lines.append(fields.join(QLatin1Char(' ')));
    }
    QByteArray data = PrivateHeader + '\n';
    for (const QString &line : lines)
        data += line.toLatin1() + '\n';
    return data;
}

// The object is new and unowned. The caller must hand it to something that takes ownership, as
// QClipboard::setMimeData does.
QMimeData *ChannelsMimeData(const QVector<CopiedChannel> &channels, const ChannelTexts &texts)
{
    auto *mime = new QMimeData;
    mime->setText(ChannelsAsText(channels, texts));
    mime->setData(QLatin1String(ChannelsMimeType), ChannelsAsPrivateData(channels));
    return mime;
}

// All or nothing: any malformed line refuses the whole paste as damaged, so a partial channel list
// never comes from this form.
ClipboardChannels ChannelsFromPrivateData(const QByteArray &data, const TLanguage &language)
{
    QList<QByteArray> lines = data.split('\n');
    if (lines.isEmpty() || lines.first() != PrivateHeader)
        return refused(language.PasteDamaged);
    lines.removeFirst();
    // The data ends with '\n', so split leaves an empty last element, which is dropped here.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    ClipboardChannels result;
    for (const QByteArray &line : lines) {
        const QStringList f = QString::fromLatin1(line).split(QLatin1Char(' '));
        bool ok = false;
        CopiedChannel entry;
        entry.number = f.value(0).toInt(&ok);
        if (!ok)
            return refused(language.PasteDamaged);
        // The unused form "n -".
        if (f.size() == 2 && f.at(1) == QLatin1String("-")) {
            result.channels.append(entry);
            continue;
        }
        if (f.size() != 10)
            return refused(language.PasteDamaged);
        Channel ch;
        bool rxOk = false;
        ch.rx = f.at(1).toLongLong(&rxOk);
        // Starts true so that "-", meaning no TX, passes the check below.
        bool txOk = true;
        if (f.at(2) != QLatin1String("-"))
            ch.tx = f.at(2).toLongLong(&txOk);
        const std::optional<Tone> decode = toneOfCode(f.at(3));
        const std::optional<Tone> encode = toneOfCode(f.at(4));
        bool flagsOk = true;
        for (int col = ColPower; col <= ColBusyLockout; ++col) {
            bool flagOk = false;
            int &flag = ch.*ListColumnOf(col).flag;
            flag = f.at(col - 1).toInt(&flagOk);
            // Only 0 and 1 are accepted as flags, the values ChannelsAsPrivateData writes.
            flagsOk = flagsOk && flagOk && (flag == 0 || flag == 1);
        }
        if (!rxOk || !txOk || ch.rx < 0 || (ch.tx && *ch.tx < 0) || !decode || !encode || !flagsOk)
            return refused(language.PasteDamaged);
        ch.decode = *decode;
        ch.encode = *encode;
        entry.channel = ch;
        result.channels.append(entry);
    }
    // A header with no lines gives ok false with PasteEmpty.
    result.ok = !result.channels.isEmpty();
    if (!result.ok)
        result.problem = language.PasteEmpty;
    return result;
}

// Accepts CRLF line ends, trailing blank lines and one optional title line at the top in any
// language. Line numbers in messages are 1-based and count the title line. Any bad field refuses
// the whole paste, but tone texts are never refused; ChooseTone adjusts them instead.
ClipboardChannels ChannelsFromText(const QString &text, const QVector<ChannelTexts> &languages,
                                   const TLanguage &language)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        return refused(language.PasteEmpty);

    // Error messages name columns with the first language's titles, or the built-in ones when no
    // languages are given.
    const ChannelTexts &shown = languages.isEmpty() ? BuiltInChannelTexts() : languages.first();
    ClipboardChannels result;
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNumber = i + 1;
        const QStringList f = lines.at(i).split(QLatin1Char('\t'));
        if (i == 0 && isTitleLine(f, languages))
            continue;
        if (f.size() != TextColumns)
            return refused(language.PasteBadLine.arg(lineNumber).arg(language.PasteColumnCount.arg(f.size()).arg(TextColumns)));
        CopiedChannel entry;
        bool numberOk = false;
        entry.number = f.at(0).trimmed().toInt(&numberOk);
        // An empty number field is allowed. PlanPaste places channels by position and never uses
        // this number.
        if (!numberOk && !f.at(0).trimmed().isEmpty())
            return refused(i == 0 ? language.PasteBadTitles : badValue(language, lineNumber, f.at(0), shown.titles[0]));
        // An empty RX field marks an unused channel, and the rest of the line is ignored.
        if (f.at(1).trimmed().isEmpty()) {
            result.channels.append(entry);
            continue;
        }
        Channel ch;
        const std::optional<Frequency> rx = frequencyOf(f.at(1));
        if (!rx)
            return refused(badValue(language, lineNumber, f.at(1), shown.titles[1]));
        ch.rx = *rx;
        if (!f.at(2).trimmed().isEmpty()) {
            ch.tx = frequencyOf(f.at(2));
            if (!ch.tx)
                return refused(badValue(language, lineNumber, f.at(2), shown.titles[2]));
        }
        for (const int col : {int(ColDecode), int(ColEncode)}) {
            const ToneChoice choice = ToneOfText(f.at(col - 1), languages);
            (col == ColDecode ? ch.decode : ch.encode) = ToneOfChoice(choice);
            if (choice.adjusted)
                result.adjustedTones.append({int(result.channels.size()), col, choice});
        }
        for (int col = ColPower; col <= ColBusyLockout; ++col) {
            const ListColumn list = ListColumnOf(col);
            const QString &text = f.at(col - 1);
            // The stored flag is the item's position in the column's list.
            const std::optional<int> index = indexOfItem(text, list.items, languages);
            if (!index)
                return refused(badValue(language, lineNumber, text, shown.titles[col - 1]));
            ch.*list.flag = *index;
        }
        entry.channel = ch;
        result.channels.append(entry);
    }
    // Reached when the text holds only a title line.
    if (result.channels.isEmpty())
        return refused(language.PasteEmpty);
    result.ok = true;
    return result;
}

// A private form that is damaged or empty does not end the paste. The text form in the same
// QMimeData is tried next.
ClipboardChannels ChannelsFromMimeData(const QMimeData &mime, const QVector<ChannelTexts> &languages,
                                       const TLanguage &language)
{
    if (mime.hasFormat(QLatin1String(ChannelsMimeType))) {
        ClipboardChannels result = ChannelsFromPrivateData(mime.data(QLatin1String(ChannelsMimeType)), language);
        if (result.ok)
            return result;
    }
    if (!mime.hasText())
        return refused(language.PasteEmpty);
    return ChannelsFromText(mime.text(), languages, language);
}

namespace {

// A frequency of a paste inside the model's limits: onto the raster, told when that moved it
// and when it lies outside the band.
Frequency pastedFrequency(double mhz, int number, const QString &title, const ModelBand &current, const TLanguage &language,
                          QStringList &adjustments)
{
    const QString before = FormatFrequency(mhz);
    const FrequencyEntry e = EnterFrequency(before, FrequencyField::ChannelDialog, current, language);
    double snapped = mhz;
    ParseNumber(e.text, snapped);
    if (e.text != before)
        adjustments.append(language.PasteAdjusted.arg(number).arg(title, before, e.text));
    else if (e.message)
        adjustments.append(language.PasteNoted.arg(number).arg(title, before, e.message->text));
    return FrequencyFromMhz(snapped);
}

void appendToneAdjustment(const ToneChoice &choice, int number, const QString &title, const TLanguage &language,
                          QStringList &adjustments)
{
    if (choice.adjusted)
        adjustments.append(language.PasteAdjusted.arg(number).arg(title, choice.given, choice.tone));
}

// No message when there is nothing to report, otherwise all lines under one Caution box.
std::optional<RuleMessage> reportOf(const QStringList &lines, const TLanguage &language)
{
    if (lines.isEmpty())
        return std::nullopt;
    return RuleMessage{language.Caution, lines.join(QLatin1Char('\n'))};
}

} // namespace

// Places clipboard channels on consecutive numbers from start, ignoring their copied numbers.
// Example: start 98, ChannelCount 100, five channels → 98, 99 and 100 are planned, and at i = 3
// number 101 ends the loop with leftOut = 5 − 3 = 2. A channel whose frequency lies outside the
// model is skipped but keeps its place in the numbering.
PastePlan PlanPaste(const ClipboardChannels &clipboard, int start, const ChannelTexts &texts, const ModelBand &current,
                    const TLanguage &language)
{
    PastePlan plan;
    if (!clipboard.ok) {
        plan.message = RuleMessage{language.Caution, language.PasteRefused + QLatin1Char('\n') + clipboard.problem};
        return plan;
    }
    // A start of zero or below pastes from channel 1.
    const int first = qMax(1, start);
    for (int i = 0; i < clipboard.channels.size(); ++i) {
        const int number = first + i;
        if (number > current.ChannelCount) {
            plan.leftOut = int(clipboard.channels.size()) - i;
            break;
        }
        CopiedChannel entry{number, clipboard.channels.at(i).channel};
        if (entry.channel) {
            Channel &ch = *entry.channel;
            // A frequency the model cannot take is never replaced by another one.
            std::optional<QString> outside = OutsideModelLimits(texts.titles[1], MhzOf(ch.rx), current, language);
            // TX is checked only when RX passed, so a skipped channel gets one reason.
            if (!outside && ch.tx)
                outside = OutsideModelLimits(texts.titles[2], MhzOf(*ch.tx), current, language);
            if (outside) {
                plan.skipped.append(language.PasteSkipped.arg(number).arg(*outside));
                continue;
            }
            ch.rx = pastedFrequency(MhzOf(ch.rx), number, texts.titles[1], current, language, plan.adjustments);
            if (ch.tx)
                ch.tx = pastedFrequency(MhzOf(*ch.tx), number, texts.titles[2], current, language, plan.adjustments);
            // Reports the tone adjustments made while reading the text form, matched by clipboard
            // position.
            for (const ClipboardChannels::AdjustedTone &t : clipboard.adjustedTones)
                if (t.index == i)
                    appendToneAdjustment(t.choice, number, texts.titles[t.col - 1], language, plan.adjustments);
            // A tone the clipboard holds exactly may still be one the rule does not keep.
            for (const int col : {int(ColDecode), int(ColEncode)}) {
                Tone &tone = col == ColDecode ? ch.decode : ch.encode;
                if (tone.isNone())
                    continue;
                // ChooseTone reports nothing for a tone the rule keeps as it is.
                const ToneChoice choice = ChooseTone(tone.text(), QString());
                tone = ToneOfChoice(choice);
                appendToneAdjustment(choice, number, texts.titles[col - 1], language, plan.adjustments);
            }
        }
        plan.channels.append(entry);
    }
    // Report order is adjustments, then skipped channels, then the left-out count.
    QStringList lines = plan.adjustments + plan.skipped;
    if (plan.leftOut > 0)
        lines.append(language.PasteLeftOut.arg(plan.leftOut).arg(current.ChannelCount));
    plan.accepted = !plan.channels.isEmpty();
    // Reached, for example, when start is past ChannelCount and every channel is left out. A
    // refusal where channels were skipped already explains itself through the skipped lines.
    if (!plan.accepted && plan.skipped.isEmpty())
        lines.prepend(language.PasteRefused);
    plan.message = reportOf(lines, language);
    return plan;
}

// Strips trailing CR and LF. Empty text, several lines, or any tab mean it is not one value; e.g.
// "145.5\r\n" → "145.5".
std::optional<QString> SingleValueOfText(const QString &text)
{
    QString value = text;
    while (value.endsWith(QLatin1Char('\n')) || value.endsWith(QLatin1Char('\r')))
        value.chop(1);
    if (value.trimmed().isEmpty() || value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\t')))
        return std::nullopt;
    return value.trimmed();
}

// Puts one value into one column of each listed channel. The value is parsed and checked once
// before the loop. A frequency outside the model refuses the whole paste, unlike PlanPaste, which
// skips single channels.
PastePlan PlanValuePaste(const QString &value, int col, const QList<int> &numbers,
                         const QVector<std::optional<Channel>> &channels, const QVector<ChannelTexts> &languages,
                         const ModelBand &current, const TLanguage &language)
{
    PastePlan plan;
    auto refuse = [&](const QString &why) {
        plan.message = RuleMessage{language.Caution, language.PasteValueRefused.arg(why)};
        return plan;
    };
    if (col < ColRx || col > ColBusyLockout)
        return refuse(language.PasteNoCell);
    const ChannelTexts &shown = languages.isEmpty() ? BuiltInChannelTexts() : languages.first();
    const QString &title = shown.titles[col - 1];
    const bool frequencyColumn = col == ColRx || col == ColTx;
    const bool toneColumn = col == ColDecode || col == ColEncode;

    double mhz = 0.0;
    ToneChoice tone;
    int item = 0;
    if (frequencyColumn) {
        if (!ParseNumber(value, mhz) || mhz < 0.0)
            return refuse(language.PasteBadValue.arg(value, title));
        if (const std::optional<QString> outside = OutsideModelLimits(title, mhz, current, language))
            return refuse(*outside);
    } else if (toneColumn) {
        tone = ToneOfText(value, languages);
    } else {
        const std::optional<int> index = indexOfItem(value, ListColumnOf(col).items, languages);
        if (!index)
            return refuse(language.PasteBadValue.arg(value, title));
        item = *index;
    }

    for (const int number : numbers) {
        // Numbers outside the table are ignored silently.
        if (number < 1 || number > channels.size())
            continue;
        std::optional<Channel> channel = channels.at(number - 1);
        // Only an RX frequency brings a place into use, as typing does.
        if (!channel && col != ColRx)
            continue;
        // An encode tone needs a TX frequency. The channel is known to exist here because the
        // check above has already passed over unused places.
        if (col == ColEncode && !channel->tx)
            continue;
        if (frequencyColumn) {
            const Frequency f = pastedFrequency(mhz, number, title, current, language, plan.adjustments);
            // An unused place given an RX frequency becomes a new channel.
            if (!channel)
                channel = NewChannel(f);
            else if (col == ColRx)
                channel->rx = f;
            else
                channel->tx = f;
        } else if (toneColumn) {
            (col == ColDecode ? channel->decode : channel->encode) = ToneOfChoice(tone);
            appendToneAdjustment(tone, number, title, language, plan.adjustments);
        } else {
            (*channel).*ListColumnOf(col).flag = item;
        }
        plan.channels.append({number, channel});
    }
    // Not one listed place could take the value.
    if (plan.channels.isEmpty())
        return refuse(language.PasteNoCell);
    plan.accepted = true;
    plan.message = reportOf(plan.adjustments, language);
    return plan;
}

// Text without the private format that reads as one value pastes into the target column of the
// selected channels, or of the target channel when none is selected. Everything else pastes whole
// channels from target.channel. Without mime data, the clipboard keeps PasteEmpty as the problem
// PlanPaste reports.
PastePlan PlanClipboardPaste(const QMimeData *mime, const PasteTarget &target,
                             const QVector<std::optional<Channel>> &channels, const QVector<ChannelTexts> &languages,
                             const ModelBand &current, const TLanguage &language)
{
    if (mime && !mime->hasFormat(QLatin1String(ChannelsMimeType)) && mime->hasText()) {
        if (const std::optional<QString> value = SingleValueOfText(mime->text())) {
            const QList<int> cells = target.selected.isEmpty() ? QList<int>{target.channel} : target.selected;
            return PlanValuePaste(*value, target.col, cells, channels, languages, current, language);
        }
    }
    ClipboardChannels clipboard;
    clipboard.problem = language.PasteEmpty;
    if (mime)
        clipboard = ChannelsFromMimeData(*mime, languages, language);
    const ChannelTexts &shown = languages.isEmpty() ? BuiltInChannelTexts() : languages.first();
    return PlanPaste(clipboard, target.channel, shown, current, language);
}
