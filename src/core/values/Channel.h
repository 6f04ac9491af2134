#pragma once

#include "core/values/Tone.h"

#include <QString>

#include <optional>

// A frequency in units of 10 Hz: the last of the five decimals of a MHz text and the unit of
// the record's eight digits.
using Frequency = qint64;

Frequency FrequencyFromMhz(double mhz);
double MhzOf(Frequency frequency);
// "460.05000".
QString FrequencyText(Frequency frequency);

// A channel in use. The five flags hold the item index of their list (power 0 Low, 1 High;
// width 0 Wide, 1 Narrow; the yes/no columns 0 Yes, 1 No), which is also the bit the record
// carries.
struct Channel
{
    Frequency rx = 0;
    std::optional<Frequency> tx; // none: no transmit frequency
    Tone decode;
    Tone encode;
    int power = 0;
    int width = 0;
    int scanAdd = 0;
    int beatShift = 0;
    int busyLockout = 0;

    bool operator==(const Channel &other) const = default;
};
