#pragma once

#include "codeplug/Codeplug.h"
#include "radio/TBWriteRead.h"

#include <QVector>

class TMacType;

// The codeplug a completed read brought: the records of the model's read map, in its order,
// decoded; the function settings brought into range.
CodeplugImage DecodeRadioRead(const TMacType &model, const QVector<Record> &records);

// Puts a completed read into memory: model, band, model code, the normalised function
// settings, the message and the channels; Modified becomes true.
// False (memory unchanged) when there is no completed read.
bool ApplyRead(const CodeplugImage *image);
