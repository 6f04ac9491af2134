/*
 * UhfModel fills a ModelBand by hand, while UseUhfModel sets up a codeplug from a catalogue of its
 * own. That catalogue is built once through RegisterModels, apart from the global context.
 */
#include "support/UhfModel.h"

#include "core/base/TALL.h"
#include "core/codeplug/Codeplug.h"
#include "core/values/TMacList.h"

ModelBand UhfModel()
{
    ModelBand uhf;
    uhf.ModelName = QStringLiteral("ZQ-410(UHF)");
    uhf.ModelCode = QStringLiteral("5917");
    uhf.ChannelCount = 16;
    uhf.ModelFreqLimitA = 650.0;
    uhf.ModelFreqLimitB = 300.0;
    AssignBandText(uhf, QStringLiteral("450 - 470MHz"));
    return uhf;
}

void UseUhfModel(Codeplug &codeplug)
{
    // The catalogue outlives every codeplug that points into it.
    static const TMacList catalogue = [] {
        TMacList models;
        TALL state;
        RegisterModels(models, state);
        return models;
    }();
    const TMacType *uhf = catalogue.FindByCode(QStringLiteral("5917"));
    codeplug.setModel(uhf, QStringLiteral("450 - 470MHz"));
    // The channel count comes from the catalogue entry, not from UhfModel.
    codeplug.clearChannels(uhf->ChannelCount);
}
