// A model with more than 16 channels: the channel maps its data file and its write carry.

#include "core/app/Globals.h"
#include "core/base/TALL.h"
#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/Codeplug.h"
#include "core/interchange/DataFile.h"
#include "core/radio/WritePlan.h"
#include "core/values/TMacList.h"
#include "core/values/TMacType.h"
#include "support/CoreFixture.h"

#include <QByteArray>

namespace {

// Copies the record's bytes so they can be compared with the expected maps as a QByteArray.
QByteArray bytesOf(const Record &r)
{
    return QByteArray(reinterpret_cast<const char *>(r.data()), int(r.size()));
}

class ChannelMapRecords : public CoreFixture
{
protected:
    // Registers model 5999 with 24 channels, a 300–650 MHz range, 39 reserved blocks and one band,
    // then makes it the model in use.
    void SetUp() override
    {
        CoreFixture::SetUp();
        auto wide = std::make_unique<TMacType>(QStringLiteral("5999"), 24, QStringLiteral("ZQ-410(WIDE)"));
        wide->SetFreqLimits(300.0, 650.0);
        wide->SetReservedBlocks(39);
        wide->AddBand(QStringLiteral("450 - 470MHz"));
        wide->SetDefaultBand(QStringLiteral("450 - 470MHz"));
        model = wide.get();
        MacList->AddModel(std::move(wide));
        useModel(QStringLiteral("5999"));
        // In use: channels 1, 9 and 20; of these 9 and 20 have Scan Add 1.
        for (const auto &[n, scan] : {std::pair {1, 0}, std::pair {9, 1}, std::pair {20, 1}}) {
            Channel c;
            // Channel n gets 450 + n MHz, so channel 20 is at 470 MHz, as checked further down.
            c.rx = FrequencyFromMhz(450.0 + n);
            c.scanAdd = scan;
            Document->setChannel(n, c);
        }
    }

    const TMacType *model = nullptr;
};

// Channel n is bit (n - 1) % 8 of byte (n - 1) / 8 of the map of its 128 channels.
const QByteArray UsedMap = QByteArray::fromHex("01 01 08 00 00 00 00 00 00 00 00 00 00 00 00 00");
// Channel 9 is bit 0 of byte 1, giving 01. Channel 20 is (20 − 1) / 8 = byte 2, bit (20 − 1) % 8 =
// 3, giving 08.
const QByteArray ScanMap = QByteArray::fromHex("00 01 08 00 00 00 00 00 00 00 00 00 00 00 00 00");
// Sixteen zero bytes, used for the two maps that have no bit set.
const QByteArray EmptyMap(16, '\0');

TEST_F(ChannelMapRecords, DataFileSavesTheMapsBehindTheIdentityAndOpensAgain)
{
    QByteArray bytes;
    ChannelBits bits;
    ASSERT_TRUE(EncodeDataFile(*Document, *Catalogue, *Language, bytes, QDateTime(QDate(2024, 3, 5), QTime(14, 7)), nullptr,
                               &bits));
    // Header, 24 channels, 38 reserved, settings B, 4 message parts, settings A, identity.
    const int identity = 1 + 24 + 38 + 1 + 4 + 1;
    // After the identity come one more record and four maps, so the file is (69 + 1 + 4) × 16 =
    // 1184 bytes.
    ASSERT_EQ(bytes.size(), (identity + 1 + 4) * 16);
    EXPECT_EQ(bytes.at(identity * 16 + 7), 'P') << "the identity record";
    EXPECT_EQ(bytes.mid((identity + 1) * 16, 64), UsedMap + EmptyMap + ScanMap + EmptyMap);
    // One character per channel, channel 1 first, with 1 where the channel is in use.
    EXPECT_EQ(bits.ChannelUsedBits, QStringLiteral("100000001000000000010000"));
    EXPECT_EQ(bits.ScanBits, QStringLiteral("000000001000000000010000"));

    CodeplugImage image;
    QString refusal;
    bool unknown = false;
    ASSERT_TRUE(DecodeDataFile(bytes, QStringLiteral("wide.dat"), *Catalogue, *Language, image, refusal, unknown)) << qPrintable(refusal);
    EXPECT_EQ(image.model, model);
    ASSERT_EQ(image.channels.size(), 24);
    for (int n = 1; n <= 24; ++n)
        EXPECT_EQ(image.channels[n - 1].has_value(), n == 1 || n == 9 || n == 20) << n;
    EXPECT_EQ(image.channels[19]->rx, FrequencyFromMhz(470.0));

    // The maps are not read back, so a file without them opens all the same.
    ASSERT_TRUE(DecodeDataFile(bytes.left((identity + 1) * 16), QStringLiteral("wide.dat"), *Catalogue, *Language, image, refusal, unknown));
    // Cut before the identity record, the file is refused.
    EXPECT_FALSE(DecodeDataFile(bytes.left(identity * 16), QStringLiteral("wide.dat"), *Catalogue, *Language, image, refusal, unknown));
}

TEST_F(ChannelMapRecords, WriteSendsTheMapsAfterSettingsB)
{
    WritePlan plan;
    ASSERT_TRUE(EncodeWritePlan(*Document, *FrqList, *Language, plan));
    // 1 + 24 + 6 + 1 + 4 = 36 records, so settings B sits at index 31 and the maps at 32 to 35.
    ASSERT_EQ(plan.records.size(), 1 + 24 + 6 + 1 + 4);
    const WrittenRecord &settingsB = plan.records[1 + 24 + 6];
    EXPECT_EQ(settingsB.address, 0x02B0);
    EXPECT_EQ(settingsB.command, 'Y');
    const QByteArray maps[] = {UsedMap, EmptyMap, ScanMap, EmptyMap};
    for (int m = 0; m < 4; ++m) {
        const WrittenRecord &r = plan.records[1 + 24 + 6 + 1 + m];
        // The maps follow settings B in 16-byte steps: 0x02C0, 0x02D0, 0x02E0 and 0x02F0.
        EXPECT_EQ(r.address, 0x02C0 + 0x10 * m);
        EXPECT_EQ(r.command, 'W');
        EXPECT_EQ(bytesOf(r.bytes), maps[m]) << m;
    }
    // Channel n goes at n × 16, so channel 24 is at 0x0180 = 384.
    EXPECT_EQ(plan.records[24].address, 0x0180) << "channel 24";
    // 0x0400 = 64 × 16, past the header record, 24 channels and 39 reserved records.
    EXPECT_EQ(plan.records[25].address, 0x0400) << "the message behind 24 channels and 39 reserved records";
}

} // namespace
