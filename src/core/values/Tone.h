#pragma once

#include <QString>

#include <optional>

// The tone a channel decodes or encodes: none, a CTCSS tone in tenths of a hertz, or a DCS code
// sent normal or inverted. A DCS code keeps its three digits as the record carries them, one
// hex digit each, so that a code a radio holds outside the octal range is written back as read.
class Tone
{
public:
    enum class Kind { None, Ctcss, DcsNormal, DcsInverted };

    Tone() = default;
    // tenths: 0 to 9999, the four digits the record has room for.
    static Tone ctcss(int tenths);
    // code: 0x000 to 0xFFF.
    static Tone dcs(int code, bool inverted);

    // The tone of a text: empty is none, "D" + three hex digits + "N" or "I" is DCS, a number
    // whose tenths fit four digits is CTCSS, except 800.0 to 899.9 Hz, which the record would
    // carry as a DCS code. Nothing for any other text.
    static std::optional<Tone> fromText(const QString &text);
    // The tone of the record's two bytes: FF FF none, a high digit 8 DCS normal and C inverted,
    // otherwise four decimal digits of tenths; anything else is none.
    static Tone fromRecord(quint8 low, quint8 high);
    void toRecord(quint8 &low, quint8 &high) const;
    // Whether the record's two bytes give the tone back: not so for a CTCSS tone from 800.0 to
    // 899.9 Hz, whose digit 8 stands where the record marks a DCS code.
    bool storable() const;

    Kind kind() const { return m_kind; }
    int code() const { return m_code; }
    bool isNone() const { return m_kind == Kind::None; }
    // "88.5", "D023N"; empty for none.
    QString text() const;

    bool operator==(const Tone &other) const = default;

private:
    Tone(Kind kind, int code) : m_kind(kind), m_code(code) {}

    Kind m_kind = Kind::None;
    int m_code = 0;
};
