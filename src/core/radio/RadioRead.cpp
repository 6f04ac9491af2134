/*
 * Turns the records of a completed read into a codeplug image by walking the model's read map in
 * order, then applies that image to a codeplug and marks the codeplug modified.
 */
#include "core/radio/RadioRead.h"

#include "core/codec/CodeplugRecords.h"
#include "core/codec/MemoryMap.h"
#include "core/values/TMacType.h"

CodeplugImage DecodeRadioRead(const TMacType &model, const QVector<Record> &records, const TFrqList &bands)
{
    CodeplugImage image;
    image.model = &model;
    image.channels.resize(model.ChannelCount);
    const MemoryMap map(model);
    const QVector<MapRecord> &places = map.Read();
    // The walk stops at the shorter of the map and the records, so extra records or unfilled
    // places are skipped without error.
    for (int i = 0; i < places.size() && i < records.size(); ++i)
        DecodeCodeplugRecord(places[i], records[i], bands, image);
    image.fun.Normalize();
    return image;
}

bool ApplyRead(Codeplug &codeplug, const CodeplugImage *image)
{
    if (!image || !image->model)
        return false;
    codeplug.apply(*image);
    codeplug.setModified(true);
    return true;
}
