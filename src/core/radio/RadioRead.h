#pragma once

#include "core/codec/TBWriteRead.h"
#include "core/codeplug/Codeplug.h"

#include <QVector>

class TFrqList;
class TMacType;

// The codeplug a completed read brought: the records of the model's read map, in its order,
// decoded (band codes from the band table); the function settings brought into range.
CodeplugImage DecodeRadioRead(const TMacType &model, const QVector<Record> &records, const TFrqList &bands);

// Puts a completed read into a codeplug: model, band, model code, the normalised function
// settings, the message and the channels; the codeplug then holds unsaved changes.
// False (codeplug unchanged) when there is no completed read.
bool ApplyRead(Codeplug &codeplug, const CodeplugImage *image);
