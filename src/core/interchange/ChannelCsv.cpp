/*
 * Writes channels as CSV lines in the column layout given by CsvColumnNames and reads such files
 * back into rows. Reading runs in a fixed order: decodeCsv picks an encoding from the bytes,
 * isText refuses control characters, separatorOf picks the separator from the first line, splitCsv
 * cuts records, and a RowReader built on the first record as header turns each later record into a
 * CsvRow. RowReader keeps the current record and the last problem as members, so read must set
 * them before readChannel and its helpers run; a value that cannot be read fails only its own row,
 * through bad(). Writing goes through csvLineOf, which fills columns this radio has no use for
 * with neutral values, and CsvField, which quotes.
 */
#include "core/interchange/ChannelCsv.h"

#include "core/base/CodePage.h"
#include "core/base/Utilities.h"
#include "core/codeplug/ChannelRules.h"
#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/ToneCodes.h"
#include "core/i18n/TLanguage.h"

#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <cctype>
#include <cmath>

QString CsvField(const QString &value)
{
    // A semicolon is quoted as well as a comma, so the field stays one field when the line is read
    // with either separator.
    if (!value.contains(QLatin1Char(',')) && !value.contains(QLatin1Char('"')) && !value.contains(QLatin1Char('\n'))
        && !value.contains(QLatin1Char('\r')) && !value.contains(QLatin1Char(';')))
        return value;
    QString quoted = value;
    // Inner quotes are doubled: a"b becomes "a""b".
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

namespace {

// Frequencies and offsets beyond this are no radio's; they are refused before any arithmetic.
constexpr double MaxMhz = 100000.0;

// Written into tone columns a channel does not use, so every line has a value in each column.
const char *const NeutralCtcss = "88.5";
const char *const NeutralDcs = "023";

QString dcsDigits(const Tone &tone)
{
    // The tone's code as three upper-case-free hex digits, zero-padded: code 0x23 gives "023".
    // dcs() reads the column back as hex digits.
    return QStringLiteral("%1").arg(tone.code(), 3, 16, QLatin1Char('0'));
}

QChar polarityLetter(const Tone &tone)
{
    // N for anything not inverted DCS, CTCSS and no tone included; the polarity column holds
    // encode's letter and then decode's.
    return tone.kind() == Tone::Kind::DcsInverted ? QLatin1Char('R') : QLatin1Char('N');
}

bool isDcs(const Tone &tone)
{
    return tone.kind() == Tone::Kind::DcsNormal || tone.kind() == Tone::Kind::DcsInverted;
}

QString crossSide(const Tone &tone)
{
    if (tone.kind() == Tone::Kind::Ctcss)
        return QStringLiteral("Tone");
    // Empty for no tone, so a channel with only a decode CTCSS gives the cross mode "->Tone",
    // which the reader accepts.
    return isDcs(tone) ? QStringLiteral("DTCS") : QString();
}

QStringList csvLineOf(int number, const Channel &ch)
{
    QString duplex;
    QString offset = QStringLiteral("0.00000");
    // No TX frequency gives duplex "off"; a TX equal to RX leaves duplex empty; in both cases the
    // offset stays 0.00000.
    if (!ch.tx) {
        duplex = QStringLiteral("off");
    } else if (*ch.tx != ch.rx) {
        duplex = *ch.tx > ch.rx ? QStringLiteral("+") : QStringLiteral("-");
        // The offset is always the positive distance, the sign is in duplex: RX 145.5 and TX 144.9
        // give "-" and the text of 0.6 MHz.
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
    // The order of these tests decides the mode: CTCSS encode with no decode is Tone, equal CTCSS
    // both ways is TSQL, DCS both ways with one code is DTCS whatever the polarities, and any
    // other tone pair is Cross; no tone either way leaves the mode empty.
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

    // The fields follow CsvColumnNames in order; the step, the comment and the digital-voice
    // columns are fixed or empty, width 1 writes NFM, scanAdd 1 writes the skip mark S and power 1
    // writes High.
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
    // The line the record starts on, counted from 1; a quoted field with line breaks makes later
    // records start further down.
    int line = 0;
    QStringList fields;
    // The field whose quote is not closed properly, -1 for none.
    int badQuoteField = -1;
};

bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// Splits the text into records. A quoted field may hold separators, doubled quotes and line
// breaks. A quote that is never closed, or text after a closing quote, spoils its record: the
// record ends with the line the quote opened on, and the next line starts afresh, so that a stray
// quote costs one line and not every line up to the next quote.
QVector<CsvRecord> splitCsv(const QString &text, QChar separator)
{
    QVector<CsvRecord> records;
    const qsizetype n = text.size();
    // The index of the next CR or LF from i, or the text's end.
    auto lineEndFrom = [&](qsizetype i) {
        while (i < n && !isLineEnd(text.at(i)))
            ++i;
        return i;
    };
    qsizetype i = 0;
    int line = 1;
    while (i < n) {
        CsvRecord record;
        record.line = line;
        QString field;
        // True after a closing quote: until the next separator only blanks may follow.
        bool afterQuote = false;
        // Where the last quoted field opened, and on which line.
        qsizetype quoteAt = 0;
        int quoteLine = line;
        auto spoil = [&](qsizetype resume, int resumeLine) {
            if (record.badQuoteField < 0)
                record.badQuoteField = int(record.fields.size());
            field.clear();
            i = resume;
            line = resumeLine;
        };
        while (i < n && !isLineEnd(text.at(i))) {
            const QChar c = text.at(i);
            if (c == separator) {
                record.fields.append(field);
                field.clear();
                afterQuote = false;
                ++i;
            } else if (afterQuote) {
                // Blanks after a closing quote are skipped; anything else spoils the record.
                if (!c.isSpace()) {
                    spoil(lineEndFrom(quoteAt), quoteLine);
                    break;
                }
                ++i;
            } else if (c == QLatin1Char('"') && field.trimmed().isEmpty()) {
                QString quoted;
                int lines = 0;
                bool closed = false;
                qsizetype j = i + 1;
                for (; j < n; ++j) {
                    const QChar q = text.at(j);
                    if (q == QLatin1Char('"')) {
                        // Two quotes in a row inside a quoted field stand for one quote and do not
                        // close it.
                        if (j + 1 < n && text.at(j + 1) == QLatin1Char('"')) {
                            quoted += q;
                            ++j;
                            continue;
                        }
                        closed = true;
                        ++j;
                        break;
                    }
                    // Counts the line breaks inside the quoted text, CR LF once, so that the line
                    // numbers of later records stay right.
                    if (q == QLatin1Char('\n') || (q == QLatin1Char('\r') && !(j + 1 < n && text.at(j + 1) == QLatin1Char('\n'))))
                        ++lines;
                    quoted += q;
                }
                // The opening quote's place and line, used by spoil to resume at the end of that
                // line.
                quoteAt = i;
                quoteLine = line;
                if (!closed) {
                    spoil(lineEndFrom(quoteAt), quoteLine);
                    break;
                }
                field = quoted;
                line += lines;
                afterQuote = true;
                i = j;
            } else {
                field += c;
                ++i;
            }
        }
        // After spoil the field was cleared, so the bad field is appended empty at the index
        // badQuoteField names.
        record.fields.append(field);
        // Consumes the line end, CR LF as one break.
        if (i < n) {
            if (text.at(i) == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            ++i;
            ++line;
        }
        // Records whose fields are all blank are dropped, but the line counter has already moved
        // on; a spoiled record is kept even when blank so its problem is reported.
        const bool blank = std::all_of(record.fields.cbegin(), record.fields.cend(),
                                       [](const QString &f) { return f.trimmed().isEmpty(); });
        if (!blank || record.badQuoteField >= 0)
            records.append(record);
    }
    return records;
}

// The separator of the first line that is not blank, outside quotes: the one of comma, semicolon
// and tab it has most of, the comma when it has none.
QChar separatorOf(const QString &text)
{
    // Only leading CR and LF are skipped; a quote toggles counting, and a line break inside quotes
    // does not end the line.
    int commas = 0;
    int semicolons = 0;
    int tabs = 0;
    bool inQuotes = false;
    const qsizetype start = std::find_if(text.cbegin(), text.cend(), [](QChar c) { return !isLineEnd(c); }) - text.cbegin();
    for (QChar c : QStringView(text).mid(start)) {
        if (c == QLatin1Char('"'))
            inQuotes = !inQuotes;
        else if (!inQuotes && isLineEnd(c))
            break;
        else if (!inQuotes && c == QLatin1Char(','))
            ++commas;
        else if (!inQuotes && c == QLatin1Char(';'))
            ++semicolons;
        else if (!inQuotes && c == QLatin1Char('\t'))
            ++tabs;
    }
    // Ties go to the comma: two commas and two semicolons give a comma; a tab needs more than both
    // others.
    if (tabs > commas && tabs > semicolons)
        return QLatin1Char('\t');
    return semicolons > commas ? QLatin1Char(';') : QLatin1Char(',');
}

// UTF-16 without a byte order mark shows as zero bytes in every other place.
std::optional<QStringDecoder::Encoding> unmarkedUtf16(const QByteArray &data)
{
    // Zero bytes counted at even and at odd offsets.
    qsizetype even = 0;
    qsizetype odd = 0;
    for (qsizetype i = 0; i < data.size(); ++i)
        if (data.at(i) == '\0')
            ++(i % 2 ? odd : even);
    const qsizetype units = data.size() / 2;
    // Empty or odd-length data cannot be UTF-16.
    if (units == 0 || data.size() % 2 != 0)
        return std::nullopt;
    // ASCII in UTF-16LE has its zero byte second: "A,1" is 41 00 2C 00 31 00, three zeros at odd
    // offsets in three units and none at even, so little-endian.
    if (odd * 2 > units && even == 0)
        return QStringDecoder::Utf16LE;
    if (even * 2 > units && odd == 0)
        return QStringDecoder::Utf16BE;
    return std::nullopt;
}

QString decodeCsv(const QByteArray &data)
{
    struct Mark
    {
        QByteArray bytes;
        QStringDecoder::Encoding encoding;
    };
    // Checked in this order; the mark is cut off before decoding.
    const Mark marks[] = {{QByteArrayLiteral("\xEF\xBB\xBF"), QStringDecoder::Utf8},
                          {QByteArrayLiteral("\xFF\xFE"), QStringDecoder::Utf16LE},
                          {QByteArrayLiteral("\xFE\xFF"), QStringDecoder::Utf16BE}};
    for (const Mark &mark : marks)
        if (data.startsWith(mark.bytes))
            return QStringDecoder(mark.encoding, QStringDecoder::Flag::Stateless)(data.mid(mark.bytes.size()));
    // Tested before UTF-8 because zero bytes are valid UTF-8; decoded as UTF-8 the text would hold
    // NUL characters and isText would refuse it.
    if (const auto utf16 = unmarkedUtf16(data))
        return QStringDecoder(*utf16, QStringDecoder::Flag::Stateless)(data);
    if (CodePage::isUtf8(data))
        return QString::fromUtf8(data);
    QString text;
    // CodePage::toUnicode must also succeed, otherwise the bytes fall through to the Western code
    // page.
    if (CodePage::looksChinese(data) && CodePage::toUnicode(data, text))
        return text;
    return CodePage::fromWestern(data);
}

// Text holds no control characters but tabs and line breaks.
bool isText(const QString &text)
{
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        // DEL counts as a control character too; a binary file or a wrong decoding is refused as a
        // whole with CsvNotText.
        return (c.unicode() < 0x20 && c != QLatin1Char('\t') && !isLineEnd(c)) || c.unicode() == 0x7F;
    });
}

bool same(const QString &a, const char *b)
{
    // Case-insensitive, so "tsql", "Off" or "high" are read like the written forms.
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// Reads the lines of the file into rows; a value it cannot read spoils only its own row.
class RowReader
{
public:
    RowReader(const QStringList &header, bool decimalComma, const TLanguage &language)
        : m_header(header), m_decimalComma(decimalComma), m_language(language)
    {
        // Names are trimmed and lower-cased; when a name occurs twice the first column wins.
        for (int i = 0; i < header.size(); ++i) {
            const QString name = header.at(i).trimmed().toLower();
            if (!m_columns.contains(name))
                m_columns.insert(name, i);
        }
    }

    bool hasColumn(const char *name) const { return m_columns.contains(QString::fromLatin1(name).toLower()); }

    CsvRow read(const CsvRecord &record)
    {
        // value() reads through m_record, so it must be set before any value is read; it points at
        // the caller's record only for this call.
        m_record = &record;
        CsvRow row;
        row.line = record.line;
        row.name = value("Name");
        row.location = value("Location");
        row.frequency = value("Frequency");
        bool ok = false;
        // A Location that is no integer does not end the row: locationProblem notes it and the
        // channel is still read.
        const int number = row.location.toInt(&ok);
        if (ok)
            row.number = number;
        else
            row.locationProblem = badColumn(QStringLiteral("Location"));
        if (record.badQuoteField >= 0) {
            // The bad field is named by its header title, or by its position from 1 when the
            // record has more fields than the header.
            const QString column = record.badQuoteField < m_header.size() ? m_header.at(record.badQuoteField).trimmed()
                                                                           : QString::number(record.badQuoteField + 1);
            row.problem = m_language.CsvUnclosedQuote.arg(column);
            return row;
        }
        // Cleared so that a problem of an earlier row does not carry over.
        m_problem.clear();
        std::optional<Channel> channel = readChannel(row);
        if (channel)
            row.channel = channel;
        else
            row.problem = m_problem;
        return row;
    }

private:
    std::optional<Channel> readChannel(CsvRow &row)
    {
        Channel ch;
        // Frequency must be a number above 0 and at most MaxMhz; MHz are turned into a Frequency
        // only after that check.
        const std::optional<double> rx = mhz("Frequency", false);
        if (!rx)
            return std::nullopt;
        ch.rx = FrequencyFromMhz(*rx);

        const QString duplex = value("Duplex");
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
            // A minus offset larger than RX, say RX 10 with offset 20, gives TX -10; the row keeps
            // it and flags it for the caller.
            row.txBelowZero = *ch.tx < 0;
        } else {
            return bad("Duplex");
        }

        const QString polarity = value("DtcsPolarity").toUpper();
        // Empty is allowed; otherwise exactly two letters, each N or R, upper-cased first so "nr"
        // is read too. The first letter is for encode, the second for decode.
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
        // Tone reads only the encode CTCSS from rToneFreq; TSQL reads both sides from cToneFreq;
        // DTCS reads both sides from DtcsCode, each with its own polarity letter.
        if (same(toneMode, "Tone")) {
            encodeKind = QStringLiteral("tone");
        } else if (same(toneMode, "TSQL")) {
            encodeKind = decodeKind = QStringLiteral("tone");
            encodeColumn = decodeColumn;
        } else if (same(toneMode, "DTCS")) {
            encodeKind = decodeKind = QStringLiteral("dtcs");
            decodeDcsColumn = encodeDcsColumn;
        } else if (same(toneMode, "Cross")) {
            // Cross reads its sides from CrossMode as "encode->decode", each side empty, tone or
            // dtcs, not both empty; each side then uses its own frequency and code columns.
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
        auto tone = [&](const QString &kind, const QString &ctcssColumn, const QString &dcsColumn, bool inverted,
                        int channelColumn) -> std::optional<Tone> {
            if (kind.isEmpty())
                return Tone();
            if (kind == QLatin1String("tone"))
                return ctcss(ctcssColumn, row, channelColumn);
            return dcs(dcsColumn, inverted, row, channelColumn);
        };
        // Encode is read before decode; the first failure ends the channel and m_problem names its
        // column.
        const std::optional<Tone> encode = tone(encodeKind, encodeColumn, encodeDcsColumn, txInverted, ColEncode);
        if (!encode)
            return std::nullopt;
        const std::optional<Tone> decode = tone(decodeKind, decodeColumn, decodeDcsColumn, rxInverted, ColDecode);
        if (!decode)
            return std::nullopt;
        ch.encode = *encode;
        ch.decode = *decode;

        // An empty mode takes the new-channel width; any other mode but FM and NFM does not fail
        // the row but is kept in otherMode, and width is not set here.
        const QString mode = value("Mode");
        if (mode.isEmpty())
            ch.width = NewChannelValue(ColWidth).toInt();
        else if (same(mode, "FM"))
            ch.width = 0;
        else if (same(mode, "NFM"))
            ch.width = 1;
        else
            row.otherMode = mode;

        const QString skip = value("Skip");
        // P and empty both mean scanned; only S is read as scanAdd 1, as the writer writes it.
        if (skip.isEmpty() || same(skip, "P"))
            ch.scanAdd = 0;
        else if (same(skip, "S"))
            ch.scanAdd = 1;
        else
            return bad("Skip");

        QString power = value("Power");
        // Starts at the new-channel power; High and Low override it, and a number of watts leaves
        // it and is kept in watts instead.
        ch.power = NewChannelValue(ColPower).toInt();
        if (same(power, "High")) {
            ch.power = 1;
        } else if (same(power, "Low")) {
            ch.power = 0;
        } else if (!power.isEmpty()) {
            // An optional W suffix: "5W" and "5 w" both give 5.0 watts.
            if (power.endsWith(QLatin1Char('W'), Qt::CaseInsensitive))
                power.chop(1);
            double watts = 0.0;
            // !(watts >= 0.0) also refuses NaN; the bound reuses MaxMhz.
            if (!number(power.trimmed(), watts) || !(watts >= 0.0) || watts > MaxMhz)
                return bad("Power");
            row.watts = watts;
        }
        ch.beatShift = NewChannelValue(ColBeatShift).toInt();
        ch.busyLockout = NewChannelValue(ColBusyLockout).toInt();
        return ch;
    }

    QString value(const char *column) const { return value(QString::fromLatin1(column)); }

    QString value(const QString &column) const
    {
        const int index = m_columns.value(column.toLower(), -1);
        // A column missing from the header, or a record shorter than the header, gives an empty
        // string.
        return index >= 0 ? m_record->fields.value(index).trimmed() : QString();
    }

    // A number as the file writes it, with "." always and "," too where it is not the separator;
    // the text with "." for the one the number has.
    QString pointed(const QString &text) const
    {
        // Only where the separator is not a comma, the text has no "." and exactly one ",":
        // "145,500" becomes "145.500" in a semicolon file; any other text is left as it is.
        if (m_decimalComma && !text.contains(QLatin1Char('.')) && text.count(QLatin1Char(',')) == 1)
            return QString(text).replace(QLatin1Char(','), QLatin1Char('.'));
        return text;
    }

    bool number(const QString &text, double &v) const { return ParseNumber(pointed(text), v); }

    QString badColumn(const QString &column) const { return m_language.CsvBadColumn.arg(column, value(column)); }

    std::nullopt_t bad(const QString &column)
    {
        m_problem = badColumn(column);
        return std::nullopt;
    }
    std::nullopt_t bad(const char *column) { return bad(QString::fromLatin1(column)); }

    std::optional<double> mhz(const char *column, bool zeroAllowed)
    {
        double v = 0.0;
        // !(v >= 0.0) refuses negatives and NaN; zero is allowed only where asked, as for Offset.
        if (!number(value(column), v) || !(v >= 0.0) || v > MaxMhz || (!zeroAllowed && v == 0.0))
            return bad(column);
        return v;
    }

    std::optional<Tone> ctcss(const QString &column, CsvRow &row, int channelColumn)
    {
        const QString text = value(column);
        double hz = 0.0;
        // A CTCSS text must start with a digit, so "+88.5" or ".5" are refused before parsing.
        if (text.isEmpty() || !text.at(0).isDigit() || !number(text, hz) || hz > MaxMhz)
            return bad(column);
        // The tone rule gets the text with a decimal point, while a change notes the text as the
        // file has it: "88,5" is given as "88.5" and shown as "88,5".
        return chosen(pointed(text), text, row, channelColumn);
    }

    std::optional<Tone> dcs(const QString &column, bool inverted, CsvRow &row, int channelColumn)
    {
        const QString digits = value(column);
        // Only ASCII hex digits are accepted, checked before std::isxdigit sees the value.
        const bool hex = std::all_of(digits.begin(), digits.end(), [](QChar c) {
            return c.unicode() < 128 && std::isxdigit(c.unicode());
        });
        if (digits.isEmpty() || digits.size() > 3 || !hex)
            return bad(column);
        const QString text = QLatin1Char('D') + digits.rightJustified(3, QLatin1Char('0')).toUpper()
                             + (inverted ? QLatin1Char('I') : QLatin1Char('N'));
        return chosen(text, text, row, channelColumn);
    }

    // The tone the tone rule stores for a text; a change is noted with the text as the file has it.
    static Tone chosen(const QString &given, const QString &shown, CsvRow &row, int channelColumn)
    {
        const ToneChoice choice = ChooseTone(given, QString());
        // Only a tone the rule adjusted is recorded, with the channel-window column, the shown
        // text and the rule's tone.
        if (choice.adjusted)
            row.changes.append({channelColumn, shown, choice.tone});
        return ToneOfChoice(choice);
    }

    const QStringList m_header;
    const bool m_decimalComma;
    const TLanguage &m_language;
    QHash<QString, int> m_columns;
    const CsvRecord *m_record = nullptr;
    QString m_problem;
};

CsvFile refusedFile(const QString &problem)
{
    CsvFile file;
    // ok stays false and no rows are given.
    file.problem = problem;
    return file;
}

} // namespace

QStringList CsvColumnNames()
{
    // The same order as the fields csvLineOf returns; the written header is this list joined by
    // commas.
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
        // Places not in use are skipped, so Location keeps each channel's own number and gaps
        // remain.
        if (!channels.at(i))
            continue;
        QStringList fields = csvLineOf(i + 1, *channels.at(i));
        for (QString &f : fields)
            f = CsvField(f);
        text += fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    // UTF-8 without a byte order mark, which decodeCsv reads as UTF-8 again.
    return text.toUtf8();
}

CsvFile ReadChannelCsv(const QByteArray &data, const TLanguage &language)
{
    const QString text = decodeCsv(data);
    if (!isText(text))
        return refusedFile(language.CsvNotText);
    const QChar separator = separatorOf(text);
    const QVector<CsvRecord> records = splitCsv(text, separator);
    if (records.isEmpty())
        return refusedFile(language.CsvNoChannels);

    // The first record is always taken as the header; decimal commas are read wherever the
    // separator is not a comma.
    RowReader reader(records.first().fields, separator != QLatin1Char(','), language);
    for (const char *required : {"Location", "Frequency"})
        if (!reader.hasColumn(required))
            return refusedFile(language.CsvNoColumn.arg(QLatin1String(required)));
    // A header with no line under it holds no channels.
    if (records.size() == 1)
        return refusedFile(language.CsvNoChannels);

    CsvFile file;
    file.ok = true;
    // Every record after the header becomes a row, even one whose values cannot be read.
    for (qsizetype i = 1; i < records.size(); ++i)
        file.rows.append(reader.read(records.at(i)));
    return file;
}
