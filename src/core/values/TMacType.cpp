/*
 * Provides plain setters that fill a catalogue model after construction. None of them checks or
 * deduplicates what it stores.
 */
#include "core/values/TMacType.h"

TMacType::TMacType(const QString &code, qint32 channelCount, const QString &name)
    : Code(code), Name(name), ChannelCount(channelCount)
{
}

void TMacType::SetFreqLimits(double lowest, double highest)
{
    // The lowest limit goes to FreqLimitB and the highest to FreqLimitA, so SetFreqLimits(67.0,
    // 300.0) gives B 67 and A 300.
    FreqLimitB = lowest;
    FreqLimitA = highest;
}

void TMacType::SetReservedBlocks(qint32 blocks)
{
    ReservedBlocks = blocks;
}

void TMacType::AddBand(const QString &bandText)
{
    Bands.append(bandText);
}

void TMacType::SetDefaultBand(const QString &bandText)
{
    DefaultBand = bandText;
}
