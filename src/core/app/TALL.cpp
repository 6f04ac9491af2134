/*
 * Helpers over the application state record: copying a catalogue model into it, setting the band
 * text with its parsed limits, and range tests against both.
 */
#include "app/TALL.h"

#include "app/Utilities.h"
#include "codeplug/TMacList.h"

void MakeModelCurrent(TALL &all, const TMacType *model)
{
    // A null model leaves every field as it was, CurrentModel included.
    if (!model)
        return;
    all.CurrentModel = model;
    all.ModelName = model->Name;
    all.ModelCode = model->Code;
    all.ModelFreqLimitA = model->FreqLimitA;
    all.ModelFreqLimitB = model->FreqLimitB;
    all.ChannelCount = model->ChannelCount;
}

void AssignBandText(TALL &all, const QString &bandText)
{
    all.BandText = bandText;
    ParseBandText(bandText, all.BandLow, all.BandHigh);
}

bool WithinModelLimits(const TALL &all, double mhz)
{
    // Limit B is the lower bound and A the upper; a frequency equal to either limit passes.
    return mhz >= all.ModelFreqLimitB && mhz <= all.ModelFreqLimitA;
}

bool WithinBand(const TALL &all, double mhz)
{
    return mhz >= all.BandLow && mhz <= all.BandHigh;
}
