#pragma once

#include "radio/MemoryMap.h"
#include "radio/TBWriteRead.h"

#include <QString>

struct CodeplugImage;

// Encodes the records of the codeplug in memory (channel table, message, function settings,
// model code and band) in the order a memory map lists them. Every order lists the channel
// maps after the channels, whose use and scan bits they carry.
class CodeplugRecordEncoder
{
public:
    // False, with the reason, when the channel row of a channel record cannot be encoded.
    // Spare and reserved records are fillers; so is a header, which the data file builds itself.
    bool Encode(const MapRecord &place, Record &bytes, QString *problem);

    // One "1"/"0" per channel encoded so far: in use, and in use with Scan Add set.
    QString ChannelUsedBits;
    QString ScanBits;
};

// Decodes one record of a radio or a data file into an image that has its model and as many
// channel entries as the model has channels. Message parts are appended to their line, in the
// order every map lists them, so the image starts with empty lines. Records without codeplug
// content (spare, reserved, channel maps, header) leave it alone.
void DecodeCodeplugRecord(const MapRecord &place, const Record &bytes, CodeplugImage &image);
