/*
 * Converts channels, names, settings, the identity, the channel map and the header between program
 * values and 16-byte records, and back. Each encoder first sets the record to FF bytes (the
 * channel map to zeros) and then overwrites only the bytes it owns; the matching decoder reads the
 * same positions. Frequencies and header band digits are packed two decimal digits per byte by
 * parsing each digit pair as hexadecimal. They are unpacked by printing the bytes as hex and
 * refusing any result that holds a letter. No call keeps state.
 */
#include "radio/TBWriteRead.h"

#include "app/Utilities.h"
#include "codeplug/TFun.h"
#include "codeplug/Tone.h"

#include <cmath>

namespace {

// Two uppercase hex digits, zero-padded: 0x0A gives "0A". DecodeFrequency relies on the uppercase,
// because it looks only for the letters in kHexLetters.
QString hexByte(quint8 b)
{
    return QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
}

// Uppercase only, to match what hexByte prints.
const QString kHexLetters = QStringLiteral("ABCDEF");

// A number as at least `width` decimal digits, or empty when it does not fit or is negative.
QString fixedDigits(double value, int width)
{
    if (!std::isfinite(value))
        return {};
    const double r = std::round(value);
    // The bound is 10^width, so width 8 admits 0 to 99999999. The halfway rounding of std::round
    // maps 12.5 to 13.
    if (r < 0 || r >= std::pow(10.0, width))
        return {};
    // Pads on the left: 1465 with width 8 becomes "00001465".
    return QString::number(qint64(r)).rightJustified(width, QLatin1Char('0'));
}

} // namespace

// Sets bytes 0..highest to 0xFF and stops at the record's end, so a highest above 15 is harmless.
// A negative highest changes nothing.
void TBWriteRead::FillBlock(Record &buffer, int highest)
{
    for (int i = 0; i <= highest && i < int(buffer.size()); ++i)
        buffer[size_t(i)] = 0xFF;
}

// Surrounding blanks are ignored. The ok flag and a zero result tell a parse failure apart from a
// real "0".
qint64 TBWriteRead::HexToInt(const QString &hex, bool *ok)
{
    bool good = false;
    const qint64 v = hex.trimmed().toLongLong(&good, 16);
    if (ok)
        *ok = good;
    return good ? v : 0;
}

// Only exactly two characters are accepted, so "7" or "123" fail. A pair such as "45" yields 0x45,
// which is what turns decimal digits into packed BCD.
quint8 TBWriteRead::HexPairToByte(const QString &pair, bool *ok)
{
    bool good = pair.size() == 2;
    qint64 v = good ? HexToInt(pair, &good) : 0;
    if (ok)
        *ok = good;
    return good ? quint8(v) : 0;
}

// True as soon as any character of letters appears anywhere in text.
bool TBWriteRead::HasHexLetter(const QString &letters, const QString &text)
{
    for (const QChar c : letters)
        if (text.contains(c))
            return true;
    return false;
}

// Writes four bytes at bytes, least significant digit pair first. Example: 146.52 MHz becomes
// 14652000 tens of hertz, "14652000", and then bytes 00 20 65 14. Values of 1000 MHz or more,
// negative values and non-finite values produce no digits and return false, leaving bytes
// unwritten.
bool TBWriteRead::EncodeFrequency(double mhz, quint8 *bytes)
{
    const QString d = fixedDigits(mhz * 100000.0, 8);
    if (d.isEmpty())
        return false;
    bool ok = true;
    bool good = false;
    // The lowest two digits go to the first byte.
    bytes[0] = HexPairToByte(d.mid(6, 2), &good);
    ok &= good;
    bytes[1] = HexPairToByte(d.mid(4, 2), &good);
    ok &= good;
    bytes[2] = HexPairToByte(d.mid(2, 2), &good);
    ok &= good;
    bytes[3] = HexPairToByte(d.mid(0, 2), &good);
    ok &= good;
    return ok;
}

// Reverses EncodeFrequency. Bytes 00 20 65 14 read back as "14652000", which is 146.52 MHz. An
// erased field FF FF FF FF prints as "FFFFFFFF", is refused here, and leaves mhz unchanged.
bool TBWriteRead::DecodeFrequency(const quint8 *bytes, double &mhz)
{
    const QString t = hexByte(bytes[3]) + hexByte(bytes[2]) + hexByte(bytes[1]) + hexByte(bytes[0]);
    if (HasHexLetter(kHexLetters, t))
        return false;
    bool ok = false;
    const qint64 n = t.toLongLong(&ok, 10);
    if (!ok)
        return false;
    // Back from tens of hertz to megahertz.
    mhz = double(n) / 100000.0;
    return true;
}

// Both bytes are FF before the parse, so an unparsable tone leaves FF FF in the record as well as
// returning false.
bool TBWriteRead::EncodeTone(const QString &tone, quint8 &low, quint8 &high)
{
    low = 0xFF;
    high = 0xFF;
    const std::optional<Tone> t = Tone::fromText(tone);
    if (!t)
        return false;
    t->toRecord(low, high);
    return true;
}

QString TBWriteRead::DecodeTone(quint8 low, quint8 high)
{
    return Tone::fromRecord(low, high).text();
}

// Layout: bytes 0..3 hold the receive frequency, 4..7 the transmit frequency, 8..9 the decode
// tone, 10..11 the encode tone and byte 12 the flags. Bytes 13..15 stay FF. It returns false on
// the first field that cannot be encoded, with the earlier fields already written.
bool TBWriteRead::EncodeChannel(Record &buffer, const ChannelData &channel)
{
    FillBlock(buffer);
    if (!EncodeFrequency(channel.rx, &buffer[0]))
        return false;
    // A tx of -1.0 or below is not encoded. Its four bytes stay FF, which DecodeChannel reads back
    // as "no transmit frequency".
    if (channel.tx > -1.0 && !EncodeFrequency(channel.tx, &buffer[4]))
        return false;
    if (!EncodeTone(channel.decodeTone, buffer[8], buffer[9]))
        return false;
    if (!EncodeTone(channel.encodeTone, buffer[10], buffer[11]))
        return false;
    // Bit 4 is scanAdd, bit 3 power, bit 2 width, bit 1 beatShift and bit 0 busyLockout. For
    // example, scanAdd 1 and power 1 with the rest 0 give 0x18.
    buffer[12] = quint8((channel.scanAdd << 4) | (channel.power << 3) | (channel.width << 2) | (channel.beatShift << 1)
                        | channel.busyLockout);
    return true;
}

bool TBWriteRead::DecodeChannel(const Record &buffer, ChannelData &channel)
{
    // Decodes into a fresh value so that channel is left untouched when the receive frequency
    // fails.
    ChannelData c;
    if (!DecodeFrequency(&buffer[0], c.rx))
        return false;
    // An unreadable transmit field is not an error: it means no transmit frequency.
    if (!DecodeFrequency(&buffer[4], c.tx))
        c.tx = -1.0;
    c.decodeTone = DecodeTone(buffer[8], buffer[9]);
    c.encodeTone = DecodeTone(buffer[10], buffer[11]);
    const quint8 flags = buffer[12];
    c.busyLockout = flags & 1;
    c.beatShift = (flags >> 1) & 1;
    c.width = (flags >> 2) & 1;
    c.power = (flags >> 3) & 1;
    c.scanAdd = (flags >> 4) & 1;
    channel = c;
    return true;
}

// Takes at most the first 16 characters. Characters above U+00FF are stored as '?', and the unused
// bytes keep FF.
bool TBWriteRead::EncodeText(Record &buffer, const QString &text)
{
    FillBlock(buffer);
    for (int i = 0; i < text.size() && i < 16; ++i) {
        const char16_t u = text.at(i).unicode();
        buffer[size_t(i)] = u <= 0xFF ? quint8(u) : quint8('?');
    }
    return true;
}

// Drops every FF byte wherever it sits, so the FF padding of EncodeText vanishes. Every other byte
// becomes the character with that code.
QString TBWriteRead::DecodeText(const Record &buffer)
{
    QString t;
    for (quint8 b : buffer)
        if (b != 0xFF)
            t.append(QChar(char16_t(b)));
    return t;
}

bool TBWriteRead::EncodeSettingsA(Record &buffer, const TFun &fun)
{
    FillBlock(buffer);
    // Bit 1 holds BatterySave and bit 0 BeepTone. Bytes 4..15 stay FF.
    buffer[0] = quint8((fun.BatterySave * 2) | fun.BeepTone);
    buffer[1] = quint8(fun.SquelchLevel);
    buffer[2] = quint8(fun.SideKey);
    buffer[3] = quint8(fun.TxTimeout);
    return true;
}

void TBWriteRead::DecodeSettingsA(const Record &buffer, TFun &fun)
{
    fun.BatterySave = (buffer[0] >> 1) & 1;
    fun.BeepTone = buffer[0] & 1;
    fun.SquelchLevel = buffer[1];
    fun.SideKey = buffer[2];
    fun.TxTimeout = buffer[3];
}

bool TBWriteRead::EncodeSettingsB(Record &buffer, const TFun &fun)
{
    FillBlock(buffer);
    // The byte order is this field order. DecodeSettingsB lists the same fields in the same order,
    // and the two lists must change together.
    const qint32 fields[] = {fun.VoicePrompt, fun.VoiceLanguage, fun.ScanMode, fun.VoxEnabled, fun.VoxLevel,
                             fun.VoxInhibitOnReceive, fun.LowVolInhibitTx, fun.HighVolInhibitTx, fun.Alarm, fun.FmRadio};
    for (size_t i = 0; i < 10; ++i)
        buffer[i] = quint8(fields[i]);
    return true;
}

void TBWriteRead::DecodeSettingsB(const Record &buffer, TFun &fun)
{
    // Pointers into fun, in the same order as the list in EncodeSettingsB.
    qint32 *fields[] = {&fun.VoicePrompt, &fun.VoiceLanguage, &fun.ScanMode, &fun.VoxEnabled, &fun.VoxLevel,
                        &fun.VoxInhibitOnReceive, &fun.LowVolInhibitTx, &fun.HighVolInhibitTx, &fun.Alarm, &fun.FmRadio};
    for (size_t i = 0; i < 10; ++i)
        *fields[i] = buffer[i];
}

// The model code is padded with spaces or cut to four characters and stored backwards in bytes
// 6..3, after 'P' in byte 7. For example, "AB" puts 'A' in byte 6, 'B' in byte 5 and spaces in
// bytes 4 and 3. Byte 2 holds bandCode, bytes 1 and 0 are zero, and bytes 8..15 stay FF.
bool TBWriteRead::EncodeIdentity(Record &buffer, const QString &modelCode, quint8 bandCode)
{
    FillBlock(buffer);
    const QString code = (modelCode + QStringLiteral("    ")).left(4);
    auto byteOf = [](QChar c) { return c.unicode() <= 0xFF ? quint8(c.unicode()) : quint8('?'); };
    buffer[7] = 'P';
    buffer[6] = byteOf(code.at(0));
    buffer[5] = byteOf(code.at(1));
    buffer[4] = byteOf(code.at(2));
    buffer[3] = byteOf(code.at(3));
    buffer[2] = bandCode;
    buffer[1] = 0x00;
    buffer[0] = 0x00;
    return true;
}

quint8 TBWriteRead::DecodeIdentity(const Record &buffer, QString &modelCode)
{
    QString code;
    // Reads in the order 6, 5, 4, 3 to undo the backwards storage. Byte 7 is not read.
    for (int i : {6, 5, 4, 3})
        code.append(QChar(char16_t(buffer[size_t(i)])));
    // Trim blanks and control characters at both ends.
    int b = 0;
    int e = code.size();
    while (b < e && code.at(b).unicode() <= 0x20)
        ++b;
    while (e > b && code.at(e - 1).unicode() <= 0x20)
        --e;
    modelCode = code.mid(b, e - b);
    return buffer[2];
}

// Starts from zeros rather than FF, so channels without a bit stay zero. Each slice of up to eight
// characters of bits is reversed with ReverseText, converted with BinaryTextToDecimal and parsed
// as a number into one byte. At most 16 slices (128 characters) are used, and a parse failure
// yields 0.
bool TBWriteRead::EncodeChannelMap(Record &buffer, const QString &bits)
{
    buffer.fill(0x00);
    for (int j = 0; j < 16 && j * 8 < bits.size(); ++j)
        buffer[size_t(j)] = quint8(BinaryTextToDecimal(ReverseText(bits.mid(j * 8, 8))).toULongLong());
    return true;
}

// Layout: bytes 0..4 hold the model text, 5..7 the band digit pairs, 8..9 the year (low byte
// first), and 10..13 month, day, hour and minute as plain binary. Bytes 14 and 15 stay FF. A false
// return can leave the bytes written before the failing field in the record.
bool TBWriteRead::EncodeHeader(Record &buffer, const QString &dateText, const QString &bandDigits,
                               const QString &modelText)
{
    FillBlock(buffer);
    // Padded with spaces and cut to exactly five characters.
    const QString model = (modelText + QString(8, QLatin1Char(' '))).left(5);
    for (int i = 0; i < 5; ++i) {
        const char16_t u = model.at(i).unicode();
        buffer[size_t(i)] = u <= 0xFF ? quint8(u) : quint8('?');
    }
    // Each digit pair is parsed as hexadecimal, so "123456" yields bytes 0x12 0x34 0x56.
    if (bandDigits.size() != 6)
        return false;
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const qint64 v = HexToInt(bandDigits.mid(i * 2, 2), &ok);
        if (!ok)
            return false;
        buffer[size_t(5 + i)] = quint8(v);
    }
    bool ok = false;
    const int year = dateText.left(4).toInt(&ok);
    if (!ok || year < 0 || year > 0xFFFF)
        return false;
    // The year as four hex digits. 2024 gives "07e8", so byte 8 is 0xE8 and byte 9 is 0x07. The
    // lowercase letters are accepted by HexToInt.
    const QString h = QStringLiteral("%1").arg(year, 4, 16, QLatin1Char('0'));
    buffer[8] = HexPairToByte(h.mid(2, 2));
    buffer[9] = HexPairToByte(h.mid(0, 2));
    // The offsets of MM, dd, HH and mm in "yyyy-MM-dd HH:mm".
    const int positions[] = {5, 8, 11, 14};
    for (int i = 0; i < 4; ++i) {
        const int v = dateText.mid(positions[i], 2).toInt(&ok);
        if (!ok)
            return false;
        buffer[size_t(10 + i)] = quint8(v);
    }
    return true;
}

// Reverses EncodeHeader without any checks. Bytes E8 07 in positions 8 and 9 give year 0x07E8,
// which is 2024.
void TBWriteRead::DecodeHeader(const Record &buffer, QString &dateText, QString &bandDigits, QString &modelText)
{
    modelText.clear();
    for (int i = 0; i < 5; ++i)
        modelText.append(QChar(char16_t(buffer[size_t(i)])));
    bandDigits = hexByte(buffer[5]) + hexByte(buffer[6]) + hexByte(buffer[7]);
    const qint64 year = HexToInt(hexByte(buffer[9]) + hexByte(buffer[8]));
    auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    dateText = QString::number(year) + QLatin1Char('-') + two(buffer[10]) + QLatin1Char('-') + two(buffer[11])
               + QLatin1Char(' ') + two(buffer[12]) + QLatin1Char(':') + two(buffer[13]);
}
