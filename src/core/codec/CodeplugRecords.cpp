/*
 * Encodes and decodes a codeplug's records one at a time, passing each MapRecord by its kind to
 * the matching TBWriteRead routine. The encoder copies the codeplug, then builds one used bit and
 * one scan bit for each channel record it encodes. Channel map records later send those bit
 * strings in 128-character pieces, so the order they are encoded in must put every channel before
 * the maps. Decoding writes straight into a prepared image and appends message pieces to their
 * line.
 */
#include "core/codec/CodeplugRecords.h"

#include "core/values/TEnMsg.h"
#include "core/values/TFrqList.h"
#include "core/values/TFun.h"

namespace {

using Kind = MapRecord::Kind;

// Picks the first or second text by the record's text() and cuts its piece out. For example,
// message part 2 gives text() 1 and firstCharacter 16, so it takes Line1 characters 16 to 31.
// Channel map 3 takes scan bits 0 to 127.
QString piece(const MapRecord &place, const QString &first, const QString &second)
{
    return (place.text() == 1 ? first : second).mid(place.firstCharacter(), place.pieceLength());
}

} // namespace

CodeplugRecordEncoder::CodeplugRecordEncoder(CodeplugImage codeplug, const TFrqList &bands,
                                             const TLanguage &language)
    : m_codeplug(std::move(codeplug)), m_bands(bands), m_language(language)
{
}

bool CodeplugRecordEncoder::encodeChannel(const MapRecord &place, Record &bytes, QString *problem)
{
    // An unused or out-of-range channel leaves the record all 0xFF, which decoding reads as a
    // channel not in use.
    TBWriteRead::FillBlock(bytes);
    const std::optional<Channel> channel = place.index >= 1 && place.index <= m_codeplug.channels.size()
                                               ? m_codeplug.channels[place.index - 1]
                                               : std::nullopt;
    if (!channel) {
        // Both strings get exactly one character per channel record. This keeps the channel map
        // pieces in step with the channel numbers.
        m_bits.ChannelUsedBits += QLatin1Char('0');
        m_bits.ScanBits += QLatin1Char('0');
        return true;
    }
    // On refusal no bits are appended, and the encoding stops with the reason.
    if (!TBWriteRead::EncodeChannel(bytes, *channel)) {
        if (problem)
            *problem = UnencodableChannelProblem(m_language);
        return false;
    }
    m_bits.ChannelUsedBits += QLatin1Char('1');
    // Only a scanAdd of exactly 1 sets the scan bit.
    m_bits.ScanBits += channel->scanAdd == 1 ? QLatin1Char('1') : QLatin1Char('0');
    return true;
}

bool CodeplugRecordEncoder::Encode(const MapRecord &place, Record &bytes, QString *problem)
{
    const TEnMsg &message = m_codeplug.message;
    switch (place.kind) {
    case Kind::Channel:
        return encodeChannel(place, bytes, problem);
    case Kind::Message:
        return TBWriteRead::EncodeText(bytes, piece(place, message.Line1, message.Line2));
    case Kind::SettingsA:
        return TBWriteRead::EncodeSettingsA(bytes, m_codeplug.fun);
    case Kind::SettingsB:
        return TBWriteRead::EncodeSettingsB(bytes, m_codeplug.fun);
    case Kind::Identity:
        // The band travels as the code that the band table gives for the codeplug's band text.
        return TBWriteRead::EncodeIdentity(bytes, m_codeplug.modelCode, m_bands.CodeOf(m_codeplug.bandText));
    case Kind::ChannelMap:
        return TBWriteRead::EncodeChannelMap(bytes, piece(place, m_bits.ChannelUsedBits, m_bits.ScanBits));
    case Kind::Spare:
    case Kind::Reserved:
    case Kind::Header:
        TBWriteRead::FillBlock(bytes);
        return true;
    }
    // Reached only for a kind value the switch does not list.
    return false;
}

void DecodeCodeplugRecord(const MapRecord &place, const Record &bytes, const TFrqList &bands, CodeplugImage &image)
{
    switch (place.kind) {
    case Kind::Channel: {
        Channel channel;
        // A record that does not decode as a channel in use leaves the image's entry as it was.
        if (place.index <= image.channels.size() && TBWriteRead::DecodeChannel(bytes, channel))
            image.channels[place.index - 1] = channel;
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
        // Only the band code from the record is used, together with the model the image already
        // has.
        SetImageModel(image, *image.model, TBWriteRead::DecodeIdentity(bytes, identityCode), bands);
        return;
    }
    case Kind::Spare:
    case Kind::Reserved:
    case Kind::Header:
    case Kind::ChannelMap:
        return;
    }
}
