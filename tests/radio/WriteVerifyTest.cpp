// Verify after write: the records a write sent, read back and compared.

#include "RadioCodeplug.h"
#include "RadioTestSupport.h"

#include "core/app/Globals.h"
#include "core/codeplug/CodeplugCheck.h"
#include "core/codeplug/FunctionSettingTexts.h"
#include "core/base/TALL.h"
#include "core/i18n/LanguageTexts.h"
#include "core/i18n/TLanguage.h"
#include "core/radio/PortNames.h"
#include "core/radio/TransferMessages.h"
#include "core/radio/WritePlan.h"
#include "core/radio/WriteVerification.h"
#include "support/CoreFixture.h"

namespace {

// Fixture for each verify test: SetUp loads the programmed test codeplug, encodes it into a write
// plan and keeps the plan's records. Those records are then both what was sent and, through sent()
// or corrupted(), what is read back. ReadBackDifferences compares the two and turns each mismatch
// into one worded line.
class WriteVerify : public CoreFixture
{
protected:
    void SetUp() override
    {
        // The base fixture's SetUp runs first; the steps below use its Document, FrqList and
        // Language.
        CoreFixture::SetUp();
        // English texts are loaded here so the expected difference lines in the tests below are in
        // English wording.
        LoadLanguageTexts(*Language, QStringLiteral(ZQ_SOURCE_DATA_DIR "/English.Ini"));
        TestCodeplug::Programmed().load();
        WritePlan plan;
        // A fatal failure here stops SetUp, and GoogleTest then skips the test body, so no test
        // runs with an empty records list.
        ASSERT_TRUE(EncodeWritePlan(*Document, *FrqList, *Language, plan));
        records = plan.records;
    }

    // The captions of the Function Setting window in the language the test reads.
    FunctionSettingTexts settings =
        FunctionSettingTexts::fromLanguageFile(QStringLiteral(ZQ_SOURCE_DATA_DIR "/English.Ini"));

    // A read-back in which every byte matches: record i's bytes in plan order, so index i of the
    // result lines up with records[i].
    QVector<Record> sent() const
    {
        QVector<Record> out;
        for (const WrittenRecord &r : records)
            out << r.bytes;
        return out;
    }

    // The records read back with the byte at this address changed.
    QVector<Record> corrupted(int address, quint8 mask) const
    {
        QVector<Record> read = sent();
        // The address is made relative to each record's start, and only a record whose first 16
        // bytes cover it is changed. For example, 0x2C in the record at 0x20 gives offset 0x0C.
        // Records the address falls outside of stay as sent.
        for (int i = 0; i < records.size(); ++i) {
            const int offset = address - records[i].address;
            if (offset >= 0 && offset < 16)
                read[i][offset] ^= mask;
        }
        return read;
    }

    // The write plan's records, each with its start address and bytes, in the order the plan lists
    // them.
    QVector<WrittenRecord> records;
};

TEST_F(WriteVerify, RecordsAreListedAtTheAddressesTheyWereWrittenTo)
{
    QList<int> addresses;
    for (const WrittenRecord &r : records)
        addresses << r.address;
    // Expected order: 0x0000, then the sixteen records 0x10 to 0x100, then 0x0380 to 0x03D0, and
    // 0x02B0 last. That is 24 records, and the plan does not list them in address order.
    QList<int> expected {0x0000};
    for (int n = 1; n <= 16; ++n)
        expected << 0x10 * n;
    expected << 0x0380 << 0x0390 << 0x03A0 << 0x03B0 << 0x03C0 << 0x03D0 << 0x02B0;
    EXPECT_EQ(addresses, expected);
    // A read-back equal to what was sent gives no difference lines at all.
    EXPECT_TRUE(ReadBackDifferences(records, sent(), *Language, CurrentCheckTexts().settings).isEmpty());
}

// One test case: the address of a single byte, the XOR mask put on it, and the one line
// ReadBackDifferences must give for it.
struct Corruption
{
    int address;
    quint8 mask;
    const char *line;
};

TEST_F(WriteVerify, DifferencesAreNamedByWhatTheyChange)
{
    // Bytes that belong to a known field are named by that field; other bytes are named by their
    // index and address. For example, 0x1E lies 14 bytes into the record at 0x10, and FF XOR 01
    // gives FE. At 0x0381, 'E' XOR 0x20 reads back as 'e'. At 0x0390, '4' XOR 0x01 reads back as
    // '5'.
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
        {0x03C1, 0x01, "Function settings: Squelch level 3 written, 2 read back"},
        // The VOX gain as its spin box counts it; a value the window cannot show is marked as stored.
        {0x02B4, 0x04, "Function settings: VOX Gain Level 3 written, (stored value 7) read back"},
        {0x03D3, 0x01, "Identity: model code 5917 written, 5916 read back"},
        {0x03D2, 0x01, "Identity: band code F8 written, F9 read back"},
    };
    // Each case corrupts a fresh copy of what was sent, so every case changes exactly one byte. A
    // failure prints the address in hex.
    for (const Corruption &c : cases)
        EXPECT_EQ(ReadBackDifferences(records, corrupted(c.address, c.mask), *Language, settings), QStringList {QString::fromUtf8(c.line)})
            << std::hex << c.address;
    // Dropping the last record read (the one at 0x02B0, last in the plan) is reported as the
    // function settings not being read back, not as byte differences.
    QVector<Record> shortRead = sent();
    shortRead.removeLast();
    EXPECT_EQ(ReadBackDifferences(records, shortRead, *Language, settings), QStringList {QStringLiteral("Function settings: not read back")});
}

// Both Language and the settings captions must be reloaded: the fixture's settings member still
// holds the English captions from construction.
TEST_F(WriteVerify, DifferencesAreWordedInTheCurrentLanguage)
{
    LoadLanguageTexts(*Language, QStringLiteral(ZQ_SOURCE_DATA_DIR "/Chinese.Ini"));
    settings = FunctionSettingTexts::fromLanguageFile(QStringLiteral(ZQ_SOURCE_DATA_DIR "/Chinese.Ini"));
    EXPECT_EQ(ReadBackDifferences(records, corrupted(0x1E, 0x01), *Language, settings),
              QStringList {QStringLiteral("信道 1：第 14 字节（地址 0x001E）写入 FF，读回 FE")});
    EXPECT_EQ(ReadBackDifferences(records, corrupted(0x0381, 0x20), *Language, settings),
              QStringList {QStringLiteral("开机信息第 1 行，第 1-16 个字符：写入“HELLO WORLD 0123”，读回“HeLLO WORLD 0123”")});
    EXPECT_EQ(ReadBackDifferences(records, corrupted(0x03D3, 0x01), *Language, settings),
              QStringList {QStringLiteral("机型标识：机型代码 写入 5917，读回 5916")});
    EXPECT_EQ(ReadBackDifferences(records, corrupted(0x03C1, 0x01), *Language, settings),
              QStringList {QStringLiteral("功能设置：静噪等级 写入 3，读回 2")});
}

// Runs a real write with read-back verification against a simulated radio, instead of comparing
// prepared record lists.
class WriteVerifyOnTheLine : public WriteVerify
{
protected:
    // Writes the programmed test codeplug and reads it back; the message the write ends with.
    QString writeAndVerify(SimulatedRadio &radio, QStringList &differences)
    {
        EXPECT_TRUE(radio.started());
        // The configured port list and the selected port name both point at the simulated radio's
        // device.
        Ports->setConfigured({{201, radio.device()}});
        ALL->PortName = QStringLiteral("COM201");
        // The snapshot is taken before the write and compared after it, showing that the read-back
        // leaves memory unchanged.
        const MemorySnapshot before = MemorySnapshot::take();
        SerialLink link;
        const WriteJob job = WriteJobOf(*Document, *FrqList, *Language, true);
        const TransferOutcome outcome = link.write(radio.device(), job);
        EXPECT_EQ(outcome.end, TransferEnd::Done);
        EXPECT_EQ(outcome.verifyEnd, TransferEnd::Done);
        EXPECT_EQ(MemorySnapshot::take(), before) << "the read-back changes nothing in memory";
        // The difference lines are returned through the differences pointer, and the message the
        // write ends with is the return value.
        return WriteResultMessage(outcome, job, ALL->PortName, *Ports, *Language, CurrentCheckTexts().settings, &differences);
    }
};

TEST_F(WriteVerifyOnTheLine, CleanRadioVerifiesWithTheReadProtocol)
{
    SimulatedRadio radio;
    QStringList differences;
    // A clean read-back gives WriteOk and VerifyOk on two lines and no difference lines.
    EXPECT_EQ(writeAndVerify(radio, differences), Language->WriteOk + QLatin1Char('\n') + Language->VerifyOk);
    EXPECT_TRUE(differences.isEmpty());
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
    // The simulated radio XORs 0x30 into the byte at 0x10 as it stores it, which is the first case
    // of the corruption table. The same line then follows VerifyError.
    SimulatedRadio radio({QStringLiteral("--corrupt-write"), QStringLiteral("0x10:0x30")});
    const QStringList expected {QStringLiteral("Channel 1: RX frequency 462.56250 written, 462.56260 read back")};
    QStringList differences;
    EXPECT_EQ(writeAndVerify(radio, differences),
              Language->WriteOk + QLatin1Char('\n') + Language->VerifyError + QLatin1Char('\n') + expected.first());
    EXPECT_EQ(differences, expected);
}

} // namespace
