// Where every record lies, checked against the radio's memory layout and the data file layout.

#include "core/base/TALL.h"
#include "core/codec/MemoryMap.h"
#include "core/interchange/DataFile.h"
#include "core/values/TMacList.h"
#include "core/values/TMacType.h"

#include <gtest/gtest.h>

#include <ostream>

// Failures name the record rather than dump its bytes.
void PrintTo(const MapRecord &r, std::ostream *out)
{
    // Indexed by the value of MapRecord::Kind, so the names must stay in the enum's order; a
    // record with no command prints '-' rather than a zero character.
    static const char *const kinds[] = {"Header",    "Spare",     "Channel",  "Reserved",  "SettingsA",
                                        "SettingsB", "Message",   "Identity", "ChannelMap"};
    *out << '{' << kinds[int(r.kind)] << ' ' << r.index << ", address 0x" << std::hex << r.address << std::dec
         << ", command " << (r.command ? r.command : '-') << '}';
}

namespace {

using Kind = MapRecord::Kind;

// Marks records that have no place in the radio's memory: the data file header and the reserved
// blocks.
constexpr int None = MapRecord::NoAddress;

struct Place
{
    Kind kind;
    int index;
    int address;
    char command;
};

QVector<MapRecord> places(std::initializer_list<Place> list)
{
    QVector<MapRecord> out;
    for (const Place &p : list)
        out << MapRecord {p.kind, p.index, p.address, p.command};
    return out;
}

// Channel n lies at 0x10 * n and is written with 'W'. Channel 1 starts at 0x10 because the spare
// record holds 0x0000, and channel 16 lies at 0x100.
QVector<MapRecord> channels(int count)
{
    QVector<MapRecord> out;
    for (int n = 1; n <= count; ++n)
        out << MapRecord {Kind::Channel, n, 0x10 * n, 'W'};
    return out;
}

// Reserved records are numbered from 1 and carry neither an address nor a command.
QVector<MapRecord> reserved(int count)
{
    QVector<MapRecord> out;
    for (int r = 1; r <= count; ++r)
        out << MapRecord {Kind::Reserved, r, None, 0};
    return out;
}

// Message, settings A and identity of a model whose first message record lies at `first`.
QVector<MapRecord> messageAndSettings(int first)
{
    // Six records 0x10 apart; with first = 0x0380 the identity record lands at 0x03D0, where the
    // catalogue models keep it.
    return places({{Kind::Message, 1, first, 'W'},
                   {Kind::Message, 2, first + 0x10, 'W'},
                   {Kind::Message, 3, first + 0x20, 'W'},
                   {Kind::Message, 4, first + 0x30, 'W'},
                   {Kind::SettingsA, 0, first + 0x40, 'W'},
                   {Kind::Identity, 0, first + 0x50, 'W'}});
}

const MapRecord Spare {Kind::Spare, 0, 0x0000, 'W'};
const MapRecord Header {Kind::Header, 0, None, 0};
// Among these records only settings B goes out with 'Y', and the four channel maps follow it in
// the next 16-byte steps.
const MapRecord SettingsB {Kind::SettingsB, 0, 0x02B0, 'Y'};
const QVector<MapRecord> ChannelMaps = places({{Kind::ChannelMap, 1, 0x02C0, 'W'},
                                               {Kind::ChannelMap, 2, 0x02D0, 'W'},
                                               {Kind::ChannelMap, 3, 0x02E0, 'W'},
                                               {Kind::ChannelMap, 4, 0x02F0, 'W'}});

// The suite runs once per model code, and SetUp fills the model list before each run so FindByCode
// can find the catalogue models.
class CatalogueMemoryMap : public ::testing::TestWithParam<const char *>
{
protected:
    void SetUp() override { RegisterModels(models, all); }

    TMacList models;
    TALL all;
};

TEST_P(CatalogueMemoryMap, RecordsLieWhereTheRadioAndTheFileKeepThem)
{
    const TMacType *model = models.FindByCode(QString::fromLatin1(GetParam()));
    ASSERT_NE(model, nullptr);
    const MemoryMap map(*model);

    QVector<MapRecord> radio {Spare};
    radio << channels(16)
          << places({{Kind::Message, 1, 0x0380, 'W'},
                     {Kind::Message, 2, 0x0390, 'W'},
                     {Kind::Message, 3, 0x03A0, 'W'},
                     {Kind::Message, 4, 0x03B0, 'W'},
                     {Kind::SettingsA, 0, 0x03C0, 'W'},
                     {Kind::Identity, 0, 0x03D0, 'W'}})
          << SettingsB;
    // The records are the spare, 16 channels, four message parts, settings A, identity and
    // settings B, 24 in all.
    EXPECT_EQ(map.Read(), radio);
    EXPECT_EQ(map.Write(), radio) << "24 records, settings record B last with Y, no channel map";
    // The progress maximum of 22 is two fewer than the 24 records.
    EXPECT_EQ(map.ReadProgressMaximum(), 22);
    EXPECT_EQ(map.WriteProgressMaximum(), 22);

    const QVector<MapRecord> &file = map.DataFile();
    // The 62 records lie as follows: the header at 0, channels at 1–16, reserved at 17–54,
    // settings B at 55 (offset 0x370) and the six message and settings records at 56–61.
    ASSERT_EQ(file.size(), 62) << "992 bytes";
    EXPECT_EQ(DataFileRecordCount(*model), 62);
    EXPECT_EQ(file.first(), Header);
    EXPECT_EQ(file.mid(1, 16), channels(16));
    EXPECT_EQ(file.mid(17, 38), reserved(38)) << "0x110 ... 0x360";
    EXPECT_EQ(file[0x370 / 16], SettingsB);
    EXPECT_EQ(file.mid(0x380 / 16), radio.mid(17, 6)) << "message, settings A and identity";
    // From the first channel to the identity record the file offset is the radio address,
    // settings record B apart.
    for (int i = 1; i < file.size(); ++i) {
        // Header and reserved records have no address and are skipped. Settings B sits at offset
        // 0x370 but lives at 0x02B0 in the radio. For example, message 1 sits at index 56 and has
        // address 0x380 = 16 * 56.
        if (file[i].address != None && file[i].kind != Kind::SettingsB) {
            EXPECT_EQ(file[i].address, 16 * i) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothModels, CatalogueMemoryMap, ::testing::Values("5917", "5918"));

// A model with more than 16 channels places its records by the same rule and also keeps the
// channel maps, written behind settings record B and saved behind the identity record.
TEST(MemoryMap, ModelWithMoreThan16ChannelsKeepsTheChannelMaps)
{
    TMacType model(QStringLiteral("5999"), 24, QStringLiteral("Wide"));
    model.SetReservedBlocks(39);
    const MemoryMap map(model);
    // 0x10 + 0x10 * 63 = 0x400, because the spare block, 24 channel blocks and 39 reserved blocks
    // come before the first message.
    const int firstMessage = 0x10 + 0x10 * (24 + 39);

    QVector<MapRecord> read {Spare};
    read << channels(24) << messageAndSettings(firstMessage) << SettingsB;
    EXPECT_EQ(map.Read(), read) << "a read leaves the channel maps alone";
    EXPECT_EQ(map.Write(), read + ChannelMaps);
    // Progress counts the channels and the six message and settings records, giving 30 for a read
    // and 34 for a write, which also sends the four channel maps.
    EXPECT_EQ(map.ReadProgressMaximum(), 24 + 6);
    EXPECT_EQ(map.WriteProgressMaximum(), 24 + 10);

    QVector<MapRecord> file {Header};
    // Of the 39 reserved blocks, 38 stay reserved and one holds settings B. The message records
    // therefore start at index 64, so the file offset again equals the radio address 0x400, and
    // the channel maps come last, 74 records in all.
    file << channels(24) << reserved(38) << SettingsB << messageAndSettings(firstMessage) << ChannelMaps;
    EXPECT_EQ(map.DataFile(), file);
    EXPECT_EQ(DataFileRecordCount(model), 24 + 39 + 7 + 4);
}

// Message parts and channel maps each cut two texts in two.
TEST(MemoryMap, PiecesOfTheMessageLinesAndTheChannelMaps)
{
    struct Case
    {
        Kind kind;
        int index;
        int text;
        int first;
        int length;
    };
    // Odd indexes start a text at character 0 and even ones continue it; for example, message 2
    // covers characters 16–31 of the first text, and channel map 3 covers the first 128 of the
    // second.
    const Case cases[] = {
        {Kind::Message, 1, 1, 0, 16},      {Kind::Message, 2, 1, 16, 16},      {Kind::Message, 3, 2, 0, 16},
        {Kind::Message, 4, 2, 16, 16},     {Kind::ChannelMap, 1, 1, 0, 128},   {Kind::ChannelMap, 2, 1, 128, 128},
        {Kind::ChannelMap, 3, 2, 0, 128},  {Kind::ChannelMap, 4, 2, 128, 128},
    };
    for (const Case &c : cases) {
        const MapRecord r {c.kind, c.index, None, 'W'};
        EXPECT_EQ(r.text(), c.text) << int(c.kind) << ' ' << c.index;
        EXPECT_EQ(r.firstCharacter(), c.first) << int(c.kind) << ' ' << c.index;
        EXPECT_EQ(r.pieceLength(), c.length) << int(c.kind) << ' ' << c.index;
    }
}

} // namespace
