#pragma once

#include <QString>

class TMacType;

// The model and band a codeplug is made for, with the limits that follow from them: the model's
// catalogue entry and the copies of its name, code, channel count and frequency limits, the band
// text and its two ends. The codeplug document owns one; every rule that checks a frequency
// reads it.
struct ModelBand
{
    const TMacType *CurrentModel = nullptr;
    QString ModelName;
    QString ModelCode;
    qint32 ChannelCount = 0;
    double ModelFreqLimitA = 0.0; // highest frequency of the model, MHz
    double ModelFreqLimitB = 0.0; // lowest
    QString BandText;
    double BandHigh = 0.0;
    double BandLow = 0.0;

    bool operator==(const ModelBand &other) const = default;
};

// Copies a catalogue model in, in the fixed order the windows rely on; nothing for none.
void MakeModelCurrent(ModelBand &current, const TMacType *model);

// Sets the band text and re-parses its two limits from it.
void AssignBandText(ModelBand &current, const QString &bandText);

// A frequency the model can take: from ModelFreqLimitB to ModelFreqLimitA.
bool WithinModelLimits(const ModelBand &current, double mhz);
// A frequency of the band: from BandLow to BandHigh.
bool WithinBand(const ModelBand &current, double mhz);
