#pragma once

#include "core/codec/MemoryMap.h"
#include "core/codec/TBWriteRead.h"
#include "core/values/CodeplugImage.h"

#include <QString>

class TFrqList;
class TLanguage;

// One "1"/"0" per channel: in use, and in use with Scan Add set. The channel map records carry
// them for models of more than 16 channels.
struct ChannelBits
{
    QString ChannelUsedBits;
    QString ScanBits;
};

// Encodes the records of a codeplug (channel table, message, function settings, model code and
// band) in the order a memory map lists them. Every order lists the channel maps after the
// channels, whose use and scan bits they carry.
class CodeplugRecordEncoder
{
public:
    // Band codes from the band table; why a channel cannot be encoded in the texts given.
    CodeplugRecordEncoder(CodeplugImage codeplug, const TFrqList &bands, const TLanguage &language);

    // False, with the reason, when the channel of a channel record cannot be encoded.
    // Spare and reserved records are fillers; so is a header, which the data file builds itself.
    bool Encode(const MapRecord &place, Record &bytes, QString *problem);

    // The bits of the channels encoded so far.
    const ChannelBits &bits() const { return m_bits; }

private:
    bool encodeChannel(const MapRecord &place, Record &bytes, QString *problem);

    const CodeplugImage m_codeplug;
    const TFrqList &m_bands;
    const TLanguage &m_language;
    ChannelBits m_bits;
};

// Decodes one record of a radio or a data file into an image that has its model and as many
// channel entries as the model has channels; band codes are looked up in the band table.
// Message parts are appended to their line, in the order every map lists them, so the image
// starts with empty lines. Records without codeplug content (spare, reserved, channel maps,
// header) leave it alone.
void DecodeCodeplugRecord(const MapRecord &place, const Record &bytes, const TFrqList &bands, CodeplugImage &image);
