/*
 * Gives a decoded codeplug its model and band, and words the messages that go with them.
 */
#include "core/values/CodeplugImage.h"

#include "core/i18n/TLanguage.h"
#include "core/values/TFrqList.h"
#include "core/values/TMacType.h"

void SetImageModel(CodeplugImage &image, const TMacType &model, quint8 bandCode, const TFrqList &bands)
{
    image.model = &model;
    image.modelCode = model.Code;
    // The band code is turned into text, and that text is looked up in the model's list of bands;
    // if it is not there, the model's default band is used and flagged.
    const QString band = bands.TextOf(bandCode);
    image.defaultBandUsed = !model.Bands.contains(band);
    image.bandText = image.defaultBandUsed ? model.DefaultBand : band;
}

QString DefaultBandNote(const CodeplugImage &image, const TLanguage &language)
{
    // With no model set, the note names an empty model.
    return language.BandNotOffered.arg(image.model ? image.model->Name : QString(), image.bandText);
}

QString UnencodableChannelProblem(const TLanguage &language)
{
    return language.ChannelNotEncodable;
}
