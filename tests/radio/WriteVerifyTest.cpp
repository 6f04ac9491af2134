// Verify after write: the records a write sent, read back and compared.

#include "RadioCodeplug.h"
#include "RadioTestSupport.h"

#include "app/Globals.h"
#include "app/TALL.h"
#include "i18n/TLanguage.h"
#include "radio/PortNames.h"
#include "radio/ReadBackTransfer.h"
#include "radio/WriteTransfer.h"
#include "radio/WriteVerification.h"
#include "support/CoreFixture.h"

namespace {

class WriteVerify : public CoreFixture
{
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        TestCodeplug::Programmed().load();
        ASSERT_TRUE(EncodeWritePlan(plan));
        records = WrittenRecords(plan);
    }

    QVector<Record> sent() const
    {
        QVector<Record> out;
        for (const WrittenRecord &r : records)
            out << r.bytes;
        return out;
    }

    WritePlan plan;
    QVector<WrittenRecord> records;
};

TEST_F(WriteVerify, RecordsAreListedAtTheAddressesTheyWereWrittenTo)
{
    QList<int> addresses;
    for (const WrittenRecord &r : records)
        addresses << r.address;
    QList<int> expected {0x0000};
    for (int n = 1; n <= 16; ++n)
        expected << 0x10 * n;
    expected << 0x0380 << 0x0390 << 0x03A0 << 0x03B0 << 0x03C0 << 0x03D0 << 0x02B0;
    EXPECT_EQ(addresses, expected);
    EXPECT_TRUE(ReadBackDifferences(records, sent()).isEmpty());
}

struct Corruption
{
    int address;
    quint8 mask;
    const char *line;
};

TEST_F(WriteVerify, DifferencesAreNamedByWhatTheyChange)
{
    const Corruption cases[] = {
        {0x10, 0x30, "Channel 1: RX frequency 462.56250 written, 462.56260 read back"},
        {0x28, 0x01, "Channel 2: decode tone D023N written, D022N read back"},
        {0x2C, 0x08, "Channel 2: TX power 0 written, 1 read back"},
        {0x1E, 0x01, "Channel 1: byte 14 (address 0x001E) FF written, FE read back"},
        {0x30, 0x10, "Channel 3: byte 0 (address 0x0030) FF written, EF read back"},
        {0x0005, 0x80, "Spare record: byte 5 (address 0x0005) FF written, 7F read back"},
        {0x0381, 0x20, "Message line 1, characters 1-16: \"HELLO WORLD 0123\" written, \"HeLLO WORLD 0123\" read back"},
        {0x0390, 0x01,
         "Message line 1, characters 17-32: \"456789ABCDEFGHIJ\" written, \"556789ABCDEFGHIJ\" read back"},
        {0x03C1, 0x01, "Function settings: SquelchLevel 3 written, 2 read back"},
        {0x02B4, 0x04, "Function settings: VoxLevel 2 written, 6 read back"},
        {0x03D3, 0x01, "Identity: model code 5917 written, 5916 read back"},
        {0x03D2, 0x01, "Identity: band code F8 written, F9 read back"},
    };
    for (const Corruption &c : cases) {
        QVector<Record> read = sent();
        bool placed = false;
        for (int i = 0; i < records.size(); ++i) {
            const int offset = c.address - records[i].address;
            if (offset >= 0 && offset < 16) {
                read[i][offset] ^= c.mask;
                placed = true;
            }
        }
        ASSERT_TRUE(placed) << std::hex << c.address;
        EXPECT_EQ(ReadBackDifferences(records, read), QStringList {QString::fromUtf8(c.line)}) << std::hex << c.address;
    }
    QVector<Record> shortRead = sent();
    shortRead.removeLast();
    EXPECT_EQ(ReadBackDifferences(records, shortRead),
              QStringList {QStringLiteral("Function settings: not read back")});
}

class WriteVerifyOnTheLine : public CoreFixture
{
protected:
    void usePort(const SimulatedRadio &radio)
    {
        ASSERT_TRUE(radio.started());
        SetPortOverrides({{201, radio.device()}});
        ALL->PortName = QStringLiteral("COM201");
    }

    // Writes the programmed test codeplug and reads it back; the read-back's differences.
    QStringList writeAndVerify(SimulatedRadio &radio)
    {
        usePort(radio);
        TestCodeplug::Programmed().load();
        std::shared_ptr<const WritePlan> sent;
        {
            WriteTransfer write;
            EXPECT_TRUE(RunAttempt(write));
            EXPECT_TRUE(write.WriteDone);
            sent = write.SentPlan();
        }
        if (!sent)
            return {QStringLiteral("nothing was written")};
        const MemorySnapshot before = MemorySnapshot::take();
        ReadBackTransfer readBack;
        readBack.Expect(*sent);
        EXPECT_TRUE(RunAttempt(readBack));
        EXPECT_TRUE(readBack.ReadBackDone);
        EXPECT_EQ(MemorySnapshot::take(), before) << "the read-back changes nothing in memory";
        return readBack.Differences;
    }
};

TEST_F(WriteVerifyOnTheLine, CleanRadioVerifiesWithTheReadProtocol)
{
    SimulatedRadio radio;
    EXPECT_TRUE(writeAndVerify(radio).isEmpty());
    EXPECT_EQ(messages.texts(), (QStringList {Language->WriteOk, Language->VerifyOk}));
    radio.stop();
    const QStringList log = radio.log();
    // The write's frames, then a second session that reads exactly what a read reads.
    const int written = int(ExpectedWriteHeaders().size());
    ASSERT_GT(log.size(), written);
    EXPECT_EQ(Headers(log.mid(0, written)), ExpectedWriteHeaders());
    EXPECT_EQ(log.mid(written), ExpectedReadFrames());
}

TEST_F(WriteVerifyOnTheLine, ByteStoredWronglyIsReported)
{
    SimulatedRadio radio({QStringLiteral("--corrupt-write"), QStringLiteral("0x10:0x30")});
    const QStringList expected {QStringLiteral("Channel 1: RX frequency 462.56250 written, 462.56260 read back")};
    EXPECT_EQ(writeAndVerify(radio), expected);
    EXPECT_EQ(messages.texts(),
              (QStringList {Language->WriteOk, Language->VerifyError + QLatin1Char('\n') + expected.first()}));
}

} // namespace
