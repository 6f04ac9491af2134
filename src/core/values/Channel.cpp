/*
 * Converts between MHz values and frequencies counted in 10 Hz steps.
 */
#include "core/values/Channel.h"

#include "core/base/Utilities.h"

#include <cmath>

Frequency FrequencyFromMhz(double mhz)
{
    // Rounds to the nearest step, so 462.5625 MHz becomes 46256250.
    return std::llround(mhz * 100000.0);
}

double MhzOf(Frequency frequency)
{
    return double(frequency) / 100000.0;
}

QString FrequencyText(Frequency frequency)
{
    return FormatFrequency(MhzOf(frequency));
}
