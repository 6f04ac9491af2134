/*
 * Keeps a ModelBand in step with the chosen model and band, and checks frequencies against the
 * model's limits or the band's ends.
 */
#include "core/values/ModelBand.h"

#include "core/base/Utilities.h"
#include "core/values/TMacType.h"

void MakeModelCurrent(ModelBand &current, const TMacType *model)
{
    // A null model leaves every field as it was.
    if (!model)
        return;
    current.CurrentModel = model;
    current.ModelName = model->Name;
    current.ModelCode = model->Code;
    current.ModelFreqLimitA = model->FreqLimitA;
    current.ModelFreqLimitB = model->FreqLimitB;
    current.ChannelCount = model->ChannelCount;
}

void AssignBandText(ModelBand &current, const QString &bandText)
{
    current.BandText = bandText;
    // The limits are parsed from the text just assigned, so the band checks use the ends of that
    // text.
    ParseBandText(bandText, current.BandLow, current.BandHigh);
}

bool WithinModelLimits(const ModelBand &current, double mhz)
{
    // Both ends are inclusive, and limit B is the lower one.
    return mhz >= current.ModelFreqLimitB && mhz <= current.ModelFreqLimitA;
}

bool WithinBand(const ModelBand &current, double mhz)
{
    return mhz >= current.BandLow && mhz <= current.BandHigh;
}
