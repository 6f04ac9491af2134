/*
 * Converts frequencies between MHz as doubles and Frequency, an integer count of 10 Hz units. It
 * also converts a Channel to and from ChannelData, which holds MHz doubles, tone texts and plain
 * flag values.
 */
#include "codeplug/Channel.h"

#include "app/Utilities.h"
#include "radio/TBWriteRead.h"

#include <cmath>

Frequency FrequencyFromMhz(double mhz)
{
    // One MHz is 100000 units; for example, 145.5 gives 14550000. Rounding avoids losing a unit to
    // binary fractions.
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

std::optional<Channel> ChannelFromRecordData(const ChannelData &data)
{
    const std::optional<Tone> decode = Tone::fromText(data.decodeTone);
    const std::optional<Tone> encode = Tone::fromText(data.encodeTone);
    // The finiteness test runs before the conversion, and any tone text that does not parse
    // refuses the whole channel.
    if (!decode || !encode || !std::isfinite(data.rx) || FrequencyFromMhz(data.rx) < 0)
        return std::nullopt;
    Channel c;
    c.rx = FrequencyFromMhz(data.rx);
    // A TX of -1.0 or less means no TX, which matches the -1.0 that RecordDataOf writes.
    if (data.tx > -1.0) {
        if (!std::isfinite(data.tx) || FrequencyFromMhz(data.tx) < 0)
            return std::nullopt;
        c.tx = FrequencyFromMhz(data.tx);
    }
    c.decode = *decode;
    c.encode = *encode;
    c.power = data.power;
    c.width = data.width;
    c.scanAdd = data.scanAdd;
    c.beatShift = data.beatShift;
    c.busyLockout = data.busyLockout;
    return c;
}

ChannelData RecordDataOf(const Channel &channel)
{
    ChannelData d;
    d.rx = MhzOf(channel.rx);
    // -1.0 marks a channel without TX, which ChannelFromRecordData reads back as no TX.
    d.tx = channel.tx ? MhzOf(*channel.tx) : -1.0;
    d.decodeTone = channel.decode.text();
    d.encodeTone = channel.encode.text();
    d.power = channel.power;
    d.width = channel.width;
    d.scanAdd = channel.scanAdd;
    d.beatShift = channel.beatShift;
    d.busyLockout = channel.busyLockout;
    return d;
}
