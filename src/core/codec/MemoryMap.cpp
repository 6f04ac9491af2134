#include "core/codec/MemoryMap.h"

#include "core/values/TMacType.h"

#include <algorithm>

namespace {

using Kind = MapRecord::Kind;

constexpr int MessagePieceLength = 16;
constexpr int ChannelMapPieceLength = 128;
constexpr int MessageParts = 4;
constexpr int ChannelMaps = 4;
// A model with more channels than this also keeps maps of the channels in use and scanned.
constexpr int ChannelsWithoutMaps = 16;
// Settings record B and the channel maps have fixed places inside the reserved records.
constexpr int SettingsBAddress = 0x02B0;
constexpr int FirstChannelMapAddress = 0x02C0;

MapRecord place(Kind kind, int index, int address, char command)
{
    return MapRecord {kind, index, address, command};
}

} // namespace

int MapRecord::pieceLength() const
{
    switch (kind) {
    case Kind::Message:
        return MessagePieceLength;
    case Kind::ChannelMap:
        return ChannelMapPieceLength;
    default:
        return 0;
    }
}

MemoryMap::MemoryMap(const TMacType &model)
{
    const int channels = model.ChannelCount;
    const int reserved = model.ReservedBlocks;
    const int step = RecordLength;
    // Behind the channels come the reserved records, then the message and the settings.
    const int firstMessage = step * (1 + channels + reserved);

    const MapRecord spare = place(Kind::Spare, 0, 0x0000, 'W');
    QVector<MapRecord> channelRecords;
    for (int n = 1; n <= channels; ++n)
        channelRecords << place(Kind::Channel, n, step * n, 'W');
    QVector<MapRecord> messageAndSettings;
    for (int part = 1; part <= MessageParts; ++part)
        messageAndSettings << place(Kind::Message, part, firstMessage + step * (part - 1), 'W');
    messageAndSettings << place(Kind::SettingsA, 0, firstMessage + step * MessageParts, 'W')
                       << place(Kind::Identity, 0, firstMessage + step * (MessageParts + 1), 'W');
    const MapRecord settingsB = place(Kind::SettingsB, 0, SettingsBAddress, 'Y');
    QVector<MapRecord> maps;
    if (channels > ChannelsWithoutMaps)
        for (int m = 1; m <= ChannelMaps; ++m)
            maps << place(Kind::ChannelMap, m, FirstChannelMapAddress + step * (m - 1), 'W');

    // The file keeps settings record B in the last reserved record and its own header where
    // the radio has the spare record; everything else sits at its radio address.
    m_file << place(Kind::Header, 0, MapRecord::NoAddress, 0) << channelRecords;
    for (int r = 1; r < reserved; ++r)
        m_file << place(Kind::Reserved, r, MapRecord::NoAddress, 0);
    m_file << settingsB << messageAndSettings << maps;

    m_read << spare << channelRecords << messageAndSettings << settingsB;
    m_write << m_read << maps;
}

int MemoryMap::progressMaximum(const QVector<MapRecord> &order)
{
    return int(std::count_if(order.cbegin(), order.cend(), [](const MapRecord &r) {
        return r.kind != Kind::Spare && r.kind != Kind::SettingsB;
    }));
}
