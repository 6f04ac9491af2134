/*
 * Converts channel tones between the value in memory, the two record bytes and the text shown and
 * typed. CTCSS tones travel as four packed decimal digits of tenths of a hertz. DCS codes travel
 * as twelve bits under a high nibble of 8 or C, and FF FF means none. fromText refuses text it
 * cannot map, and fromRecord reads unusable bytes as none.
 */
#include "core/values/Tone.h"

#include "core/base/Utilities.h"

#include <cmath>

namespace {

constexpr int NoCode = -1;

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return NoCode;
}

quint8 bcd(int twoDigits)
{
    // Expects 0 to 99, e.g. 85 gives 0x85.
    return quint8(((twoDigits / 10) << 4) | (twoDigits % 10));
}

// Two packed decimal digits, or NoCode when a nibble is no decimal digit.
int fromBcd(quint8 b)
{
    const int high = b >> 4;
    const int low = b & 0x0F;
    return high > 9 || low > 9 ? NoCode : high * 10 + low;
}

} // namespace

Tone Tone::ctcss(int tenths)
{
    return Tone(Kind::Ctcss, qBound(0, tenths, 9999));
}

Tone Tone::dcs(int code, bool inverted)
{
    // Bits above the twelfth are dropped, so the code fits the record's twelve bits.
    return Tone(inverted ? Kind::DcsInverted : Kind::DcsNormal, code & 0xFFF);
}

std::optional<Tone> Tone::fromText(const QString &text)
{
    if (text.isEmpty())
        return Tone();
    if (text.at(0) == QLatin1Char('D')) {
        if (text.size() != 5)
            return std::nullopt;
        const QChar polarity = text.at(4);
        if (polarity != QLatin1Char('N') && polarity != QLatin1Char('I'))
            return std::nullopt;
        int code = 0;
        for (int i = 1; i <= 3; ++i) {
            const int d = hexDigit(text.at(i));
            if (d == NoCode)
                return std::nullopt;
            code = code * 16 + d;
        }
        return dcs(code, polarity == QLatin1Char('I'));
    }
    double hz = 0.0;
    if (!ParseNumber(text, hz))
        return std::nullopt;
    // "88.5" gives 885 tenths. "850" gives 8500, which storable refuses because its record high
    // byte would be 0x85.
    const double tenths = std::round(hz * 10.0);
    if (tenths < 0 || tenths > 9999)
        return std::nullopt;
    const Tone tone = ctcss(int(tenths));
    if (!tone.storable())
        return std::nullopt;
    return tone;
}

bool Tone::storable() const
{
    return m_kind != Kind::Ctcss || m_code < 8000 || m_code >= 9000;
}

Tone Tone::fromRecord(quint8 low, quint8 high)
{
    if (low == 0xFF && high == 0xFF)
        return Tone();
    // The low nibble of the high byte and the whole low byte form the DCS code: bytes 0x23, 0x80
    // give code 0x023, normal.
    const int code = ((high & 0x0F) << 8) | low;
    if ((high >> 4) == 0x8)
        return dcs(code, false);
    if ((high >> 4) == 0xC)
        return dcs(code, true);
    // Low 0x85 and high 0x08 give 8 and 85, so 885 tenths, 88.5 Hz. A nibble above 9 makes the
    // tone none.
    const int upper = fromBcd(high);
    const int lower = fromBcd(low);
    if (upper == NoCode || lower == NoCode)
        return Tone();
    return ctcss(upper * 100 + lower);
}

void Tone::toRecord(quint8 &low, quint8 &high) const
{
    switch (m_kind) {
    case Kind::None:
        low = 0xFF;
        high = 0xFF;
        return;
    case Kind::Ctcss:
        // 885 tenths become low bcd(85) = 0x85 and high bcd(8) = 0x08. Tenths up to 9999 keep the
        // high nibble at 9 or below.
        low = bcd(m_code % 100);
        high = bcd(m_code / 100);
        return;
    case Kind::DcsNormal:
    case Kind::DcsInverted:
        low = quint8(m_code & 0xFF);
        // Code 0x023 inverted gives low 0x23 and high 0xC0.
        high = quint8((m_kind == Kind::DcsNormal ? 0x80 : 0xC0) | (m_code >> 8));
        return;
    }
}

QString Tone::text() const
{
    switch (m_kind) {
    case Kind::None:
        return {};
    case Kind::Ctcss:
        return FormatNumber(m_code / 10.0, 1);
    case Kind::DcsNormal:
    case Kind::DcsInverted:
        // toUpper runs while only %1 is filled, so code 0x02a gives "D02A". The polarity letter
        // replaces %2 afterwards.
        return QStringLiteral("D%1%2")
            .arg(m_code, 3, 16, QLatin1Char('0'))
            .toUpper()
            .arg(m_kind == Kind::DcsNormal ? QLatin1Char('N') : QLatin1Char('I'));
    }
    return {};
}
