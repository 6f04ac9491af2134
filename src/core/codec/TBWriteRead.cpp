/*
 * Packs codeplug values into 16-byte records and reads them back, with no shared state between
 * calls. Frequencies are stored as packed decimal digits, least significant pair first. Channels
 * combine two frequencies, two tones and a flag byte. Text, settings, identity and header records
 * use fixed byte positions that each encoder and its decoder must keep alike. Most encoders first
 * fill the record with 0xFF, so any byte they skip reads as blank.
 */
#include "core/codec/TBWriteRead.h"

#include "core/base/Utilities.h"
#include "core/values/TFun.h"
#include "core/values/Tone.h"

namespace {

// Two uppercase hex digits; for example, 10 gives "0A".
QString hexByte(quint8 b)
{
    return QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
}

// The record's eight digits hold 0 to 999.99999 MHz.
constexpr Frequency FrequencyLimit = 100000000;

// Packs a value from 0 to 99 into one byte, one decimal digit per nibble; for example, 47 gives
// 0x47.
quint8 bcd(qint64 twoDigits)
{
    return quint8(((twoDigits / 10) << 4) | (twoDigits % 10));
}

} // namespace

// Clipped to the record's 16 bytes whatever highest is.
void TBWriteRead::FillBlock(Record &buffer, int highest)
{
    for (int i = 0; i <= highest && i < int(buffer.size()); ++i)
        buffer[size_t(i)] = 0xFF;
}

qint64 TBWriteRead::HexToInt(const QString &hex, bool *ok)
{
    bool good = false;
    const qint64 v = hex.trimmed().toLongLong(&good, 16);
    if (ok)
        *ok = good;
    // Unparsable text gives 0 and sets *ok to false.
    return good ? v : 0;
}

quint8 TBWriteRead::HexPairToByte(const QString &pair, bool *ok)
{
    // Exactly two characters are needed; for example, "A" or "0AB" is refused.
    bool good = pair.size() == 2;
    qint64 v = good ? HexToInt(pair, &good) : 0;
    if (ok)
        *ok = good;
    return good ? quint8(v) : 0;
}

bool TBWriteRead::EncodeFrequency(Frequency frequency, quint8 *bytes)
{
    if (frequency < 0 || frequency >= FrequencyLimit)
        return false;
    for (int i = 0; i < 4; ++i) {
        // For example, 145.5 MHz is 14550000 units, which gives the bytes 00 00 55 14.
        bytes[i] = bcd(frequency % 100);
        frequency /= 100;
    }
    return true;
}

bool TBWriteRead::DecodeFrequency(const quint8 *bytes, Frequency &frequency)
{
    Frequency f = 0;
    // Byte 3 holds the most significant pair, so reading starts there. A blank 0xFF record fails
    // at once.
    for (int i = 3; i >= 0; --i) {
        const int high = bytes[i] >> 4;
        const int low = bytes[i] & 0x0F;
        // A hex letter among the digits: no frequency stored.
        if (high > 9 || low > 9)
            return false;
        f = f * 100 + high * 10 + low;
    }
    frequency = f;
    return true;
}

bool TBWriteRead::EncodeTone(const Tone &tone, quint8 &low, quint8 &high)
{
    // The bytes are set to 0xFF before the check, so a refused tone leaves FF FF.
    low = 0xFF;
    high = 0xFF;
    if (!tone.storable())
        return false;
    tone.toRecord(low, high);
    return true;
}

Tone TBWriteRead::DecodeTone(quint8 low, quint8 high)
{
    return Tone::fromRecord(low, high);
}

bool TBWriteRead::EncodeChannel(Record &buffer, const Channel &channel)
{
    // The fill keeps bytes 4–7 at 0xFF for a channel without TX, and DecodeChannel reads that as
    // no TX. Bytes 13–15 also stay 0xFF.
    FillBlock(buffer);
    if (!EncodeFrequency(channel.rx, &buffer[0]))
        return false;
    if (channel.tx && !EncodeFrequency(*channel.tx, &buffer[4]))
        return false;
    if (!EncodeTone(channel.decode, buffer[8], buffer[9]))
        return false;
    if (!EncodeTone(channel.encode, buffer[10], buffer[11]))
        return false;
    // Flag bits from 4 down to 0 are scanAdd, power, width, beatShift and busyLockout. For
    // example, the new-channel values 1, 1, 0, 1, 1 give 0x1B.
    buffer[12] = quint8((channel.scanAdd << 4) | (channel.power << 3) | (channel.width << 2) | (channel.beatShift << 1)
                        | channel.busyLockout);
    return true;
}

bool TBWriteRead::DecodeChannel(const Record &buffer, Channel &channel)
{
    // The channel is built in a local copy, so the caller's channel stays untouched when RX does
    // not decode.
    Channel c;
    if (!DecodeFrequency(&buffer[0], c.rx))
        return false;
    Frequency tx = 0;
    if (DecodeFrequency(&buffer[4], tx))
        c.tx = tx;
    c.decode = DecodeTone(buffer[8], buffer[9]);
    c.encode = DecodeTone(buffer[10], buffer[11]);
    const quint8 flags = buffer[12];
    c.busyLockout = flags & 1;
    c.beatShift = (flags >> 1) & 1;
    c.width = (flags >> 2) & 1;
    c.power = (flags >> 3) & 1;
    c.scanAdd = (flags >> 4) & 1;
    channel = c;
    return true;
}

bool TBWriteRead::EncodeText(Record &buffer, const QString &text)
{
    FillBlock(buffer);
    for (int i = 0; i < text.size() && i < 16; ++i) {
        const char16_t u = text.at(i).unicode();
        // Characters above 0xFF become '?'. Text past 16 characters is dropped, and bytes after a
        // short text stay 0xFF.
        buffer[size_t(i)] = u <= 0xFF ? quint8(u) : quint8('?');
    }
    return true;
}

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
    // Bit 1 holds BatterySave and bit 0 holds BeepTone; for example, 1 and 1 give 3.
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
    // Bytes 0–9 follow this field order, which DecodeSettingsB repeats. The two lists must change
    // together.
    const qint32 fields[] = {fun.VoicePrompt, fun.VoiceLanguage, fun.ScanMode, fun.VoxEnabled, fun.VoxLevel,
                             fun.VoxInhibitOnReceive, fun.LowVolInhibitTx, fun.HighVolInhibitTx, fun.Alarm, fun.FmRadio};
    for (size_t i = 0; i < 10; ++i)
        buffer[i] = quint8(fields[i]);
    return true;
}

void TBWriteRead::DecodeSettingsB(const Record &buffer, TFun &fun)
{
    qint32 *fields[] = {&fun.VoicePrompt, &fun.VoiceLanguage, &fun.ScanMode, &fun.VoxEnabled, &fun.VoxLevel,
                        &fun.VoxInhibitOnReceive, &fun.LowVolInhibitTx, &fun.HighVolInhibitTx, &fun.Alarm, &fun.FmRadio};
    for (size_t i = 0; i < 10; ++i)
        *fields[i] = buffer[i];
}

bool TBWriteRead::EncodeIdentity(Record &buffer, const QString &modelCode, quint8 bandCode)
{
    FillBlock(buffer);
    // The model code is padded with spaces or cut to four characters. For example, "AB" becomes
    // "AB  ", and it is stored backwards in bytes 6 to 3 after the 'P' in byte 7.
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
    for (int i : {6, 5, 4, 3})
        code.append(QChar(char16_t(buffer[size_t(i)])));
    // Trim blanks and control characters at both ends.
    int b = 0;
    int e = code.size();
    // Anything up to 0x20 counts as blank, so the spaces that EncodeIdentity pads with are removed
    // again.
    while (b < e && code.at(b).unicode() <= 0x20)
        ++b;
    while (e > b && code.at(e - 1).unicode() <= 0x20)
        --e;
    modelCode = code.mid(b, e - b);
    return buffer[2];
}

bool TBWriteRead::EncodeChannelMap(Record &buffer, const QString &bits)
{
    // Bytes with no bits stay 0x00, not 0xFF. Sixteen bytes of eight characters hold one
    // 128-character piece.
    buffer.fill(0x00);
    for (int j = 0; j < 16 && j * 8 < bits.size(); ++j)
        buffer[size_t(j)] = quint8(BinaryTextToDecimal(ReverseText(bits.mid(j * 8, 8))).toULongLong());
    return true;
}

bool TBWriteRead::EncodeHeader(Record &buffer, const QString &dateText, const QString &bandDigits,
                               const QString &modelText)
{
    FillBlock(buffer);
    // The model text is padded with spaces and cut to five bytes.
    const QString model = (modelText + QString(8, QLatin1Char(' '))).left(5);
    for (int i = 0; i < 5; ++i) {
        const char16_t u = model.at(i).unicode();
        buffer[size_t(i)] = u <= 0xFF ? quint8(u) : quint8('?');
    }
    if (bandDigits.size() != 6)
        return false;
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        // Each pair is read as hex. For example, "145174" becomes the bytes 0x14 0x51 0x74.
        const qint64 v = HexToInt(bandDigits.mid(i * 2, 2), &ok);
        if (!ok)
            return false;
        buffer[size_t(5 + i)] = quint8(v);
    }
    bool ok = false;
    const int year = dateText.left(4).toInt(&ok);
    if (!ok || year < 0 || year > 0xFFFF)
        return false;
    // The year is stored low byte first. For example, 4660 is "1234", which gives byte 8 = 0x34
    // and byte 9 = 0x12.
    const QString h = QStringLiteral("%1").arg(year, 4, 16, QLatin1Char('0'));
    buffer[8] = HexPairToByte(h.mid(2, 2));
    buffer[9] = HexPairToByte(h.mid(0, 2));
    // These offsets of "yyyy-MM-dd HH:mm" hold month, day, hour and minute, which go to bytes
    // 10–13.
    const int positions[] = {5, 8, 11, 14};
    for (int i = 0; i < 4; ++i) {
        const int v = dateText.mid(positions[i], 2).toInt(&ok);
        if (!ok)
            return false;
        buffer[size_t(10 + i)] = quint8(v);
    }
    return true;
}

void TBWriteRead::DecodeHeader(const Record &buffer, QString &dateText, QString &bandDigits, QString &modelText)
{
    modelText.clear();
    for (int i = 0; i < 5; ++i)
        modelText.append(QChar(char16_t(buffer[size_t(i)])));
    // Each band byte comes back as two hex digits, the reverse of EncodeHeader.
    bandDigits = hexByte(buffer[5]) + hexByte(buffer[6]) + hexByte(buffer[7]);
    const qint64 year = HexToInt(hexByte(buffer[9]) + hexByte(buffer[8]));
    auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    dateText = QString::number(year) + QLatin1Char('-') + two(buffer[10]) + QLatin1Char('-') + two(buffer[11])
               + QLatin1Char(' ') + two(buffer[12]) + QLatin1Char(':') + two(buffer[13]);
}
