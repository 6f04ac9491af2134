#pragma once

#include "core/values/Channel.h"

#include <QString>

#include <array>

class TFun;

using Record = std::array<quint8, 16>;

// Turns the codeplug into the radio's 16-byte records and back. Holds no state; encoders
// refuse (return false) only where a value cannot be turned into the record's digits.
class TBWriteRead
{
public:
    static void FillBlock(Record &buffer, int highest = 15);
    static qint64 HexToInt(const QString &hex, bool *ok = nullptr);
    static quint8 HexPairToByte(const QString &pair, bool *ok = nullptr);

    // A channel in use. Refused: a frequency outside the eight digits (negative, 1000 MHz or
    // more), a CTCSS tone of 800.0 to 899.9 Hz, whose digits the record would read as DCS.
    static bool EncodeChannel(Record &buffer, const Channel &channel);
    // False for a channel not in use: a hex letter among the RX digits.
    static bool DecodeChannel(const Record &buffer, Channel &channel);

    static bool EncodeText(Record &buffer, const QString &text);
    static QString DecodeText(const Record &buffer);

    static bool EncodeSettingsA(Record &buffer, const TFun &fun);
    static void DecodeSettingsA(const Record &buffer, TFun &fun);
    static bool EncodeSettingsB(Record &buffer, const TFun &fun);
    static void DecodeSettingsB(const Record &buffer, TFun &fun);

    static bool EncodeIdentity(Record &buffer, const QString &modelCode, quint8 bandCode);
    // Returns the band code; the model code read backwards from the record goes to modelCode.
    static quint8 DecodeIdentity(const Record &buffer, QString &modelCode);

    static bool EncodeChannelMap(Record &buffer, const QString &bits);

    // dateText "yyyy-MM-dd HH:mm", bandDigits six decimal digits, modelText "P" + code.
    static bool EncodeHeader(Record &buffer, const QString &dateText, const QString &bandDigits,
                             const QString &modelText);
    static void DecodeHeader(const Record &buffer, QString &dateText, QString &bandDigits, QString &modelText);

    // A tone to its two bytes (low, high) and back. No tone: FF FF.
    static bool EncodeTone(const Tone &tone, quint8 &low, quint8 &high);
    static Tone DecodeTone(quint8 low, quint8 high);

    // Eight BCD digits of a frequency in units of 10 Hz, least significant pair first.
    static bool EncodeFrequency(Frequency frequency, quint8 *bytes);
    static bool DecodeFrequency(const quint8 *bytes, Frequency &frequency);
};
