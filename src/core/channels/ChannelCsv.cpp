/*
 * Writes channels as CSV and reads a CSV back into a planned import. Export walks the channels,
 * csvLineOf turns each into fields in CsvColumnNames order and csvField quotes them. Import strips
 * a BOM, picks the separator from the first line and cuts the text into records with line numbers
 * in splitCsv. RowReader maps header names to indexes and reads every later record into a
 * ParsedRow; the first unreadable value refuses the whole file. PlanCsvImport then skips rows
 * whose numbers are out of range or repeated, turns wattages into high or low, and sends each
 * channel alone through PlanPaste, gathering adjustments and skipped lines into one message.
 */
#include "channels/ChannelCsv.h"

#include "app/TALL.h"
#include "app/Utilities.h"
#include "channels/ToneCodes.h"
#include "codeplug/ChannelTable.h"
#include "i18n/TLanguage.h"

#include <QSet>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

// Frequencies and offsets beyond this are no radio's; they are refused before any arithmetic.
constexpr double MaxMhz = 100000.0;

// Written into tone columns the channel does not use, so that every line has a value in each tone
// column.
const char *const NeutralCtcss = "88.5";
const char *const NeutralDcs = "023";

QString dcsDigits(const Tone &tone)
{
    // The code is written in base 16 padded to three digits: code 0x23 gives "023". dcs() reads
    // the digits back as text after "D", so they round-trip unchanged.
    return QStringLiteral("%1").arg(tone.code(), 3, 16, QLatin1Char('0'));
}

QChar polarityLetter(const Tone &tone)
{
    // Anything but inverted DCS, including CTCSS and no tone, gives "N", so DtcsPolarity always
    // has two letters.
    return tone.kind() == Tone::Kind::DcsInverted ? QLatin1Char('R') : QLatin1Char('N');
}

bool isDcs(const Tone &tone)
{
    return tone.kind() == Tone::Kind::DcsNormal || tone.kind() == Tone::Kind::DcsInverted;
}

QString crossSide(const Tone &tone)
{
    // No tone gives an empty side; the reader's CrossMode check accepts these names lower-cased
    // and an empty side.
    if (tone.kind() == Tone::Kind::Ctcss)
        return QStringLiteral("Tone");
    return isDcs(tone) ? QStringLiteral("DTCS") : QString();
}

// One CSV field: quotes around it when it holds a separator, a quote or a line break.
QString csvField(const QString &value)
{
    // The semicolon is quoted too because a reader may pick ";" as the separator.
    if (!value.contains(QLatin1Char(',')) && !value.contains(QLatin1Char('"')) && !value.contains(QLatin1Char('\n'))
        && !value.contains(QLatin1Char('\r')) && !value.contains(QLatin1Char(';')))
        return value;
    QString quoted = value;
    // Inner quotes are doubled: a"b is written "a""b".
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QStringList csvLineOf(int number, const Channel &ch)
{
    QString duplex;
    QString offset = QStringLiteral("0.00000");
    // No tx is "off"; tx equal to rx leaves Duplex empty with offset zero; otherwise the sign says
    // which way and Offset is the distance, so rx 145.0 and tx 144.4 give "-" and an offset of 0.6
    // MHz.
    if (!ch.tx) {
        duplex = QStringLiteral("off");
    } else if (*ch.tx != ch.rx) {
        duplex = *ch.tx > ch.rx ? QStringLiteral("+") : QStringLiteral("-");
        offset = FrequencyText(std::abs(*ch.tx - ch.rx));
    }

    const Tone &enc = ch.encode;
    const Tone &dec = ch.decode;
    QString mode;
    QString rTone = QLatin1String(NeutralCtcss);
    QString cTone = QLatin1String(NeutralCtcss);
    QString dtcs = QLatin1String(NeutralDcs);
    QString rxDtcs = QLatin1String(NeutralDcs);
    QString cross = QStringLiteral("Tone->Tone");
    if (enc.kind() == Tone::Kind::Ctcss)
        rTone = enc.text();
    if (dec.kind() == Tone::Kind::Ctcss)
        cTone = dec.text();
    if (isDcs(enc))
        dtcs = dcsDigits(enc);
    if (isDcs(dec))
        rxDtcs = dcsDigits(dec);
    // The order of the tests matters: CTCSS encode with no decode is "Tone"; equal CTCSS on both
    // sides is "TSQL"; DCS on both sides with one code is "DTCS" whatever the polarities, which
    // travel in DtcsPolarity; any other tone pair is "Cross" with each side named. No tone at all
    // leaves the mode empty and CrossMode at its neutral text.
    if (enc.kind() == Tone::Kind::Ctcss && dec.isNone()) {
        mode = QStringLiteral("Tone");
    } else if (enc.kind() == Tone::Kind::Ctcss && enc == dec) {
        mode = QStringLiteral("TSQL");
    } else if (isDcs(enc) && isDcs(dec) && enc.code() == dec.code()) {
        mode = QStringLiteral("DTCS");
    } else if (!enc.isNone() || !dec.isNone()) {
        mode = QStringLiteral("Cross");
        cross = crossSide(enc) + QStringLiteral("->") + crossSide(dec);
    }
    const QString polarity = QString(polarityLetter(enc)) + polarityLetter(dec);

    // Fields follow CsvColumnNames; Name and the last five columns stay empty, TStep is fixed at
    // "5.00", width 1 is NFM, scanAdd 1 is written "S" and power 1 "High".
    return {QString::number(number),
            QString(),
            FrequencyText(ch.rx),
            duplex,
            offset,
            mode,
            rTone,
            cTone,
            dtcs,
            polarity,
            rxDtcs,
            cross,
            ch.width == 1 ? QStringLiteral("NFM") : QStringLiteral("FM"),
            QStringLiteral("5.00"),
            ch.scanAdd == 1 ? QStringLiteral("S") : QString(),
            ch.power == 1 ? QStringLiteral("High") : QStringLiteral("Low"),
            QString(),
            QString(),
            QString(),
            QString(),
            QString()};
}

struct CsvRecord
{
    // Line where the record starts, used in messages; a quoted line break makes a record span
    // several lines.
    int line = 0;
    QStringList fields;
};

struct CsvSplit
{
    QVector<CsvRecord> records;
    // The line of a quoted field that is not closed or has text after its closing quote.
    int badQuoteLine = 0;
};

// A quote opens a quoted field only when the field so far is blank; elsewhere it is kept as text.
// Inside quotes a doubled quote gives one quote and line breaks are kept, yet still counted so
// later line numbers stay right. After the closing quote only blanks may follow before the
// separator or line end; the first other character records its line as badQuoteLine.
CsvSplit splitCsv(const QString &text, QChar separator)
{
    CsvSplit split;
    CsvRecord record;
    QString field;
    int line = 1;
    record.line = line;
    bool inQuotes = false;
    bool afterQuote = false;
    int quoteLine = 0;
    auto endField = [&] {
        record.fields.append(field);
        field.clear();
        afterQuote = false;
    };
    auto endRecord = [&] {
        endField();
        // A record of one blank field is a blank line and is dropped, so empty text yields no
        // records.
        if (!(record.fields.size() == 1 && record.fields.first().trimmed().isEmpty()))
            split.records.append(record);
        record = CsvRecord();
        // Called after the line count moves on, so the next record starts on the following line.
        record.line = line;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (inQuotes) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    inQuotes = false;
                    afterQuote = true;
                }
            } else {
                if (c == QLatin1Char('\n'))
                    ++line;
                field += c;
            }
            continue;
        }
        if (c == separator) {
            endField();
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
            continue;
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            ++line;
            endRecord();
        } else if (afterQuote) {
            if (!c.isSpace() && split.badQuoteLine == 0)
                split.badQuoteLine = line;
        } else if (c == QLatin1Char('"') && field.trimmed().isEmpty()) {
            // Blanks before the opening quote are discarded.
            field.clear();
            inQuotes = true;
            quoteLine = line;
        } else {
            field += c;
        }
    }
    // An unclosed quote at the end reports the line where it opened.
    if (inQuotes && split.badQuoteLine == 0)
        split.badQuoteLine = quoteLine;
    // Ends the last record when the text has no final line break; with one, the trailing blank
    // record is dropped.
    endRecord();
    return split;
}

// The separator of the first line: the semicolon when it has more of them than commas.
QChar separatorOf(const QString &text)
{
    // Only the first line decides; without a line break left(-1) takes the whole text. A tie goes
    // to the comma, so "Location;Frequency;Name" gives ";".
    const QString first = text.left(text.indexOf(QLatin1Char('\n')));
    return first.count(QLatin1Char(';')) > first.count(QLatin1Char(',')) ? QLatin1Char(';') : QLatin1Char(',');
}

bool same(const QString &a, const char *b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

struct ParsedRow
{
    // watts holds a power given as a number, settled later against the file's largest; a non-empty
    // skipReason skips the row without ending the reading; adjustments come from tone
    // normalisation.
    int line = 0;
    int number = 0;
    Channel channel;
    std::optional<double> watts;
    QString skipReason;
    QStringList adjustments;
};

// Reads the lines of the file into channels; the first value it cannot read ends the reading.
class RowReader
{
public:
    RowReader(const QStringList &header, const ChannelTexts &texts, const TLanguage &language)
        : m_texts(texts), m_language(language)
    {
        // Names are trimmed and lower-cased; of a repeated name the first column wins, and unknown
        // names are ignored.
        for (int i = 0; i < header.size(); ++i) {
            const QString name = header.at(i).trimmed().toLower();
            if (!m_columns.contains(name))
                m_columns.insert(name, i);
        }
    }

    bool hasColumn(const char *name) const { return m_columns.contains(QString::fromLatin1(name).toLower()); }

    QString problem() const { return m_problem; }

    // Each failure returns nothing through bad(), which leaves the reason in problem(); the caller
    // then refuses the whole import.
    std::optional<ParsedRow> read(const CsvRecord &record)
    {
        m_record = &record;
        ParsedRow row;
        row.line = record.line;
        bool ok = false;
        // Location must be an integer; its range is checked by PlanCsvImport.
        row.number = value("Location").toInt(&ok);
        if (!ok)
            return bad("Location");
        Channel &ch = row.channel;
        // Frequency must be above zero and at most MaxMhz.
        const std::optional<double> rx = mhz("Frequency", false);
        if (!rx)
            return std::nullopt;
        ch.rx = FrequencyFromMhz(*rx);

        const QString duplex = value("Duplex");
        // Empty is simplex; "off" is receive only; "+" and "-" add or subtract Offset, so rx 145.0
        // with "-" and 0.6 gives 144.4; "split" takes Offset as the tx frequency itself. Signs
        // compare exactly, "split" ignores case.
        if (duplex.isEmpty()) {
            ch.tx = ch.rx;
        } else if (same(duplex, "off")) {
            ch.tx.reset();
        } else if (duplex == QLatin1String("+") || duplex == QLatin1String("-") || same(duplex, "split")) {
            const std::optional<double> offset = mhz("Offset", true);
            if (!offset)
                return std::nullopt;
            const Frequency off = FrequencyFromMhz(*offset);
            ch.tx = duplex == QLatin1String("+") ? ch.rx + off : duplex == QLatin1String("-") ? ch.rx - off : off;
            // A negative tx such as rx 1.0 with "-" and 2.0 only skips this row.
            if (*ch.tx < 0)
                row.skipReason = m_language.CsvNoTx;
        } else {
            return bad("Duplex");
        }

        const QString polarity = value("DtcsPolarity").toUpper();
        // Empty, or two letters each N or R in any case; empty leaves both sides normal.
        if (!polarity.isEmpty()
            && (polarity.size() != 2 || !QStringLiteral("NR").contains(polarity.at(0))
                || !QStringLiteral("NR").contains(polarity.at(1))))
            return bad("DtcsPolarity");
        const bool txInverted = polarity.startsWith(QLatin1Char('R'));
        const bool rxInverted = polarity.endsWith(QLatin1Char('R'));

        const QString toneMode = value("Tone");
        QString encodeKind;
        QString decodeKind;
        QString encodeColumn = QStringLiteral("rToneFreq");
        QString decodeColumn = QStringLiteral("cToneFreq");
        QString encodeDcsColumn = QStringLiteral("DtcsCode");
        QString decodeDcsColumn = QStringLiteral("RxDtcsCode");
        // Tone encodes from rToneFreq only; TSQL takes both sides from cToneFreq; DTCS takes both
        // from DtcsCode; Cross names each side in CrossMode, so "DTCS->Tone" encodes DCS from
        // DtcsCode and decodes CTCSS from cToneFreq. Cross with both sides empty is refused.
        if (same(toneMode, "Tone")) {
            encodeKind = QStringLiteral("tone");
        } else if (same(toneMode, "TSQL")) {
            encodeKind = decodeKind = QStringLiteral("tone");
            encodeColumn = decodeColumn;
        } else if (same(toneMode, "DTCS")) {
            encodeKind = decodeKind = QStringLiteral("dtcs");
            decodeDcsColumn = encodeDcsColumn;
        } else if (same(toneMode, "Cross")) {
            const QStringList sides = value("CrossMode").toLower().split(QStringLiteral("->"));
            auto known = [](const QString &s) { return s.isEmpty() || s == QLatin1String("tone") || s == QLatin1String("dtcs"); };
            if (sides.size() != 2 || !known(sides.at(0)) || !known(sides.at(1))
                || (sides.at(0).isEmpty() && sides.at(1).isEmpty()))
                return bad("CrossMode");
            encodeKind = sides.at(0);
            decodeKind = sides.at(1);
        } else if (!toneMode.isEmpty()) {
            return bad("Tone");
        }
        // An empty kind is no tone; titleIndex picks the column title named in any adjustment
        // line.
        auto tone = [&](const QString &kind, const QString &ctcssColumn, const QString &dcsColumn, bool inverted,
                        int titleIndex) -> std::optional<Tone> {
            if (kind.isEmpty())
                return Tone();
            if (kind == QLatin1String("tone"))
                return ctcss(ctcssColumn, row, titleIndex);
            return dcs(dcsColumn, inverted, row, titleIndex);
        };
        const std::optional<Tone> encode = tone(encodeKind, encodeColumn, encodeDcsColumn, txInverted, 4);
        if (!encode)
            return std::nullopt;
        const std::optional<Tone> decode = tone(decodeKind, decodeColumn, decodeDcsColumn, rxInverted, 3);
        if (!decode)
            return std::nullopt;
        ch.encode = *encode;
        ch.decode = *decode;

        const QString mode = value("Mode");
        // Empty Mode takes the new-channel width; a mode other than FM or NFM, such as "AM", skips
        // the row unless an earlier reason already does.
        if (mode.isEmpty())
            ch.width = NewChannelValue(ColWidth).toInt();
        else if (same(mode, "FM"))
            ch.width = 0;
        else if (same(mode, "NFM"))
            ch.width = 1;
        else if (row.skipReason.isEmpty())
            row.skipReason = m_language.CsvMode.arg(mode);

        const QString skip = value("Skip");
        // Empty or "P" clears scanAdd and "S" sets it, matching what csvLineOf writes.
        if (skip.isEmpty() || same(skip, "P"))
            ch.scanAdd = 0;
        else if (same(skip, "S"))
            ch.scanAdd = 1;
        else
            return bad("Skip");

        QString power = value("Power");
        // Starts at the new-channel power; "High" and "Low" set it directly, and a number with an
        // optional W, such as "5W", is kept as 5 watts for PlanCsvImport.
        ch.power = NewChannelValue(ColPower).toInt();
        if (same(power, "High")) {
            ch.power = 1;
        } else if (same(power, "Low")) {
            ch.power = 0;
        } else if (!power.isEmpty()) {
            if (power.endsWith(QLatin1Char('W'), Qt::CaseInsensitive))
                power.chop(1);
            double watts = 0.0;
            if (!ParseNumber(power.trimmed(), watts) || !(watts >= 0.0) || watts > MaxMhz)
                return bad("Power");
            row.watts = watts;
        }
        // Neither value is carried in the CSV.
        ch.beatShift = NewChannelValue(ColBeatShift).toInt();
        ch.busyLockout = NewChannelValue(ColBusyLockout).toInt();
        return row;
    }

private:
    QString value(const char *column) const { return value(QString::fromLatin1(column)); }

    QString value(const QString &column) const
    {
        const int index = m_columns.value(column.toLower(), -1);
        // A missing column, or a record too short to reach it, gives an empty text; values are
        // trimmed.
        return index >= 0 ? m_record->fields.value(index).trimmed() : QString();
    }

    std::nullopt_t bad(const QString &column)
    {
        // The message names the record's line, the column and its text; returning nullopt_t lets
        // callers write return bad(...) from any optional.
        m_problem = m_language.CsvBadValue.arg(m_record->line).arg(column, value(column));
        return std::nullopt;
    }
    std::nullopt_t bad(const char *column) { return bad(QString::fromLatin1(column)); }

    std::optional<double> mhz(const char *column, bool zeroAllowed)
    {
        double v = 0.0;
        // Negative and too large values are refused, and zero too unless zeroAllowed.
        if (!ParseNumber(value(column), v) || !(v >= 0.0) || v > MaxMhz || (!zeroAllowed && v == 0.0))
            return bad(column);
        return v;
    }

    std::optional<Tone> ctcss(const QString &column, ParsedRow &row, int titleIndex)
    {
        const QString text = value(column);
        double hz = 0.0;
        // The text must start with a digit, so ".5" and "-5" are refused.
        if (text.isEmpty() || !text.at(0).isDigit() || !ParseNumber(text, hz) || hz > MaxMhz)
            return bad(column);
        const QString exact = FormatNumber(hz, 1);
        const QString canonical = NormalizeToneText(exact);
        // An adjustment is noted when clamping changed the tone or more than one decimal was
        // given: "88.53" becomes "88.5", "300" becomes "290.0".
        if (canonical != exact || std::abs(hz * 10.0 - std::round(hz * 10.0)) > 1e-6)
            row.adjustments.append(adjusted(row, titleIndex, text, canonical));
        return Tone::fromText(canonical);
    }

    std::optional<Tone> dcs(const QString &column, bool inverted, ParsedRow &row, int titleIndex)
    {
        const QString digits = value(column);
        const bool hex = std::all_of(digits.begin(), digits.end(), [](QChar c) {
            // Hex digits pass here; NormalizeToneText decides which codes are well formed.
            return c.unicode() < 128 && std::isxdigit(c.unicode());
        });
        if (digits.isEmpty() || digits.size() > 3 || !hex)
            return bad(column);
        // Digits are left-padded and upper-cased and the polarity letter appended: "23" inverted
        // gives "D023I".
        const QString text = QLatin1Char('D') + digits.rightJustified(3, QLatin1Char('0')).toUpper()
                             + (inverted ? QLatin1Char('I') : QLatin1Char('N'));
        const QString canonical = NormalizeToneText(text);
        if (canonical != text)
            row.adjustments.append(adjusted(row, titleIndex, text, canonical));
        return Tone::fromText(canonical);
    }

    QString adjusted(const ParsedRow &row, int titleIndex, const QString &before, const QString &after) const
    {
        return m_language.PasteAdjusted.arg(row.number).arg(m_texts.titles[titleIndex], before, after);
    }

    const ChannelTexts &m_texts;
    const TLanguage &m_language;
    // Lower-cased header name to its field index.
    QHash<QString, int> m_columns;
    // Set by read() and used by value() and bad(); meaningful only during and after a read.
    const CsvRecord *m_record = nullptr;
    QString m_problem;
};

CsvImport refusedImport(const QString &problem, const TLanguage &language)
{
    // Not accepted, no channels; the message wraps the problem in the refusal text.
    CsvImport result;
    result.message = RuleMessage{language.Caution, language.CsvRefused.arg(problem)};
    return result;
}

} // namespace

QStringList CsvColumnNames()
{
    // Import matches columns by name, so only export depends on this order.
    return {QStringLiteral("Location"), QStringLiteral("Name"),         QStringLiteral("Frequency"),
            QStringLiteral("Duplex"),   QStringLiteral("Offset"),       QStringLiteral("Tone"),
            QStringLiteral("rToneFreq"), QStringLiteral("cToneFreq"),   QStringLiteral("DtcsCode"),
            QStringLiteral("DtcsPolarity"), QStringLiteral("RxDtcsCode"), QStringLiteral("CrossMode"),
            QStringLiteral("Mode"),     QStringLiteral("TStep"),        QStringLiteral("Skip"),
            QStringLiteral("Power"),    QStringLiteral("Comment"),      QStringLiteral("URCALL"),
            QStringLiteral("RPT1CALL"), QStringLiteral("RPT2CALL"),     QStringLiteral("DVCODE")};
}

QByteArray ChannelsAsCsv(const QVector<std::optional<Channel>> &channels)
{
    QString text = CsvColumnNames().join(QLatin1Char(',')) + QStringLiteral("\r\n");
    for (int i = 0; i < channels.size(); ++i) {
        // Unused slots are skipped; Location is the index plus one. The output is UTF-8 without a
        // BOM.
        if (!channels.at(i))
            continue;
        QStringList fields = csvLineOf(i + 1, *channels.at(i));
        for (QString &f : fields)
            f = csvField(f);
        text += fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    return text.toUtf8();
}

CsvImport PlanCsvImport(const QByteArray &data, const ChannelTexts &texts, const TALL &all, const TLanguage &language)
{
    QString text = QString::fromUtf8(data);
    // Without this the BOM would prefix the first column name and Location could go unfound.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const CsvSplit split = splitCsv(text, separatorOf(text));
    if (split.badQuoteLine > 0)
        return refusedImport(language.CsvBadQuote.arg(split.badQuoteLine), language);
    if (split.records.isEmpty())
        return refusedImport(language.CsvNoChannels, language);

    // The first record is the header; only Location and Frequency are required.
    RowReader reader(split.records.first().fields, texts, language);
    for (const char *required : {"Location", "Frequency"})
        if (!reader.hasColumn(required))
            return refusedImport(language.CsvNoColumn.arg(QLatin1String(required)), language);

    QVector<ParsedRow> rows;
    for (int i = 1; i < split.records.size(); ++i) {
        std::optional<ParsedRow> row = reader.read(split.records.at(i));
        // One unreadable row refuses the whole import with the reader's problem.
        if (!row)
            return refusedImport(reader.problem(), language);
        rows.append(*row);
    }

    QSet<int> seen;
    std::optional<double> mostWatts;
    for (ParsedRow &row : rows) {
        // Rows already skipped claim no number, so a later line may still take it; of repeated
        // numbers the first kept line wins.
        if (!row.skipReason.isEmpty())
            continue;
        if (row.number < 1 || row.number > all.ChannelCount)
            row.skipReason = language.CsvBeyond.arg(row.number).arg(all.ChannelCount);
        else if (seen.contains(row.number))
            row.skipReason = language.CsvTwice.arg(row.number);
        else
            seen.insert(row.number);
        // Only kept rows count towards the largest wattage.
        if (row.skipReason.isEmpty() && row.watts)
            mostWatts = qMax(mostWatts.value_or(0.0), *row.watts);
    }

    CsvImport result;
    for (ParsedRow &row : rows) {
        if (!row.skipReason.isEmpty()) {
            result.skipped.append(language.CsvSkipped.arg(row.line).arg(row.skipReason));
            continue;
        }
        if (row.watts)
            row.channel.power = *row.watts >= *mostWatts ? 1 : 0;
        ClipboardChannels one;
        one.ok = true;
        one.channels.append(CopiedChannel{row.number, row.channel});
        // Each channel is planned alone at its own number, so the channel rules apply to it and
        // the other channels stay untouched.
        const PastePlan plan = PlanPaste(one, row.number, texts, all, language);
        result.adjustments += row.adjustments;
        result.adjustments += plan.adjustments;
        result.skipped += plan.skipped;
        result.channels += plan.channels;
    }

    // Adjustments come before skipped lines; when no channel remains, the refusal line goes first
    // and nothing is accepted.
    QStringList lines = result.adjustments + result.skipped;
    result.accepted = !result.channels.isEmpty();
    if (!result.accepted)
        lines.prepend(language.CsvRefused.arg(language.CsvNoChannels));
    if (!lines.isEmpty())
        result.message = RuleMessage{language.Caution, lines.join(QLatin1Char('\n'))};
    return result;
}
