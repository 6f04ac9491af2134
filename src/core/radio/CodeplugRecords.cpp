/*
 * Turns the codeplug in memory into 16-byte records, and records back into an image, one record
 * per call, choosing the work by the record's kind in the memory map. Encoding reads the global
 * channel table, message, function settings and identity. For each channel record it also appends
 * to a use string and a scan string, and the later channel-map records are built from those
 * strings. Decoding writes only into the image it is given. The bit strings grow with each channel
 * encoded, so an encoder must see a map's records in their listed order.
 */
#include "radio/CodeplugRecords.h"

#include "app/Globals.h"
#include "app/TALL.h"
#include "codeplug/Codeplug.h"
#include "codeplug/TEnMsg.h"
#include "codeplug/TFrqList.h"
#include "codeplug/TFun.h"

namespace {

using Kind = MapRecord::Kind;

QString piece(const MapRecord &place, const QString &first, const QString &second)
{
    return (place.text() == 1 ? first : second).mid(place.firstCharacter(), place.pieceLength());
}

bool encodeChannel(const MapRecord &place, Record &bytes, CodeplugRecordEncoder &bits, QString *problem)
{
    // The record is filled first, so an empty channel slot still goes out as a filler record.
    TBWriteRead::FillBlock(bytes);
    const std::optional<Channel> channel = Document->channel(place.index);
    // An empty slot counts as unused and not scanned, which keeps exactly one bit per channel
    // record in each string.
    if (!channel) {
        bits.ChannelUsedBits += QLatin1Char('0');
        bits.ScanBits += QLatin1Char('0');
        return true;
    }
    // On failure neither bit string is extended, and the whole encode stops with the problem text.
    if (!TBWriteRead::EncodeChannel(bytes, RecordDataOf(*channel))) {
        if (problem)
            *problem = UnencodableChannelProblem();
        return false;
    }
    bits.ChannelUsedBits += QLatin1Char('1');
    // Only a Scan Add of exactly 1 sets the scan bit.
    bits.ScanBits += channel->scanAdd == 1 ? QLatin1Char('1') : QLatin1Char('0');
    return true;
}

} // namespace

bool CodeplugRecordEncoder::Encode(const MapRecord &place, Record &bytes, QString *problem)
{
    switch (place.kind) {
    case Kind::Channel:
        return encodeChannel(place, bytes, *this, problem);
    case Kind::Message:
        return TBWriteRead::EncodeText(bytes, piece(place, EnMsg->Line1, EnMsg->Line2));
    case Kind::SettingsA:
        return TBWriteRead::EncodeSettingsA(bytes, *Fun);
    case Kind::SettingsB:
        return TBWriteRead::EncodeSettingsB(bytes, *Fun);
    case Kind::Identity:
        return TBWriteRead::EncodeIdentity(bytes, ALL->ModelCode, FrqList->CodeOf(ALL->BandText));
    case Kind::ChannelMap:
        // The channel map cuts its slice by the same piece rule as the message: text 1 from the
        // use bits, text 2 from the scan bits.
        return TBWriteRead::EncodeChannelMap(bytes, piece(place, ChannelUsedBits, ScanBits));
    case Kind::Spare:
    case Kind::Reserved:
    case Kind::Header:
        TBWriteRead::FillBlock(bytes);
        return true;
    }
    // Reached only for a kind the switch does not list.
    return false;
}

void DecodeCodeplugRecord(const MapRecord &place, const Record &bytes, CodeplugImage &image)
{
    switch (place.kind) {
    case Kind::Channel: {
        ChannelData channel;
        // Channel indexes start at 1. A record whose index is beyond the image's channel count, or
        // whose bytes do not decode, leaves that entry as it was.
        if (place.index <= image.channels.size() && TBWriteRead::DecodeChannel(bytes, channel))
            image.channels[place.index - 1] = ChannelFromRecordData(channel);
        return;
    }
    case Kind::Message:
        (place.text() == 1 ? image.message.Line1 : image.message.Line2) += TBWriteRead::DecodeText(bytes);
        return;
    case Kind::SettingsA:
        TBWriteRead::DecodeSettingsA(bytes, image.fun);
        return;
    case Kind::SettingsB:
        TBWriteRead::DecodeSettingsB(bytes, image.fun);
        return;
    case Kind::Identity: {
        // The identity record's model code is not taken: a blank radio holds 0xFF there, and
        // the model that answered the handshake or that the file's header names is the
        // codeplug's.
        QString identityCode;
        // Only the band code decoded from the record is passed on, together with the model the
        // image already has.
        SetImageModel(image, *image.model, TBWriteRead::DecodeIdentity(bytes, identityCode), *FrqList);
        return;
    }
    case Kind::Spare:
    case Kind::Reserved:
    case Kind::Header:
    case Kind::ChannelMap:
        return;
    }
}
