// End to end over a pseudo-terminal: the link on the machine's serial port against the
// simulated radio.

#include "RadioCodeplug.h"
#include "RadioTestSupport.h"

#include "core/app/Globals.h"
#include "core/base/TALL.h"
#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/Codeplug.h"
#include "core/i18n/TLanguage.h"
#include "core/interchange/DataFile.h"
#include "core/radio/PortNames.h"
#include "core/radio/RadioRead.h"
#include "core/radio/TransferMessages.h"
#include "core/radio/WritePlan.h"
#include "core/values/TMacList.h"
#include "support/CoreFixture.h"
#include "support/DocumentFiles.h"

#include <QElapsedTimer>

#include <thread>

namespace {

QString deviceOf(const QString &portName)
{
    // PortNumberOf returns zero or less for a name it cannot number (such as "", "COM" or
    // "COMx1"), and then an empty device path is passed on so the link reports the port as
    // unusable instead of opening anything.
    const int number = PortNumberOf(portName);
    return number > 0 ? PortDevicePath(*Ports, number) : QString();
}

class RadioLink : public CoreFixture
{
protected:
    void usePort(const SimulatedRadio &radio)
    {
        ASSERT_TRUE(radio.started());
        // Maps port number 200 to the simulator's pseudo-terminal; setting PortName to "COM200"
        // next lets deviceOf resolve it through Ports.
        Ports->setConfigured({{200, radio.device()}});
        ALL->PortName = QStringLiteral("COM200");
    }

    // Reads the radio; true when the read completed and was applied.
    bool read()
    {
        SerialLink link;
        lastRead = link.read(deviceOf(ALL->PortName));
        ShowEnd(lastRead);
        if (lastRead.end != TransferEnd::Done)
            return false;
        // Decoding uses the model the radio answered with, which is carried in the outcome, so a
        // read can switch the document to another model. readImage is kept as a member so tests
        // can inspect it afterwards, for example defaultBandUsed.
        readImage = DecodeRadioRead(*lastRead.model, lastRead.records, *FrqList);
        return ApplyRead(*Document, &readImage);
    }

    TransferOutcome write()
    {
        SerialLink link;
        const TransferOutcome outcome = link.write(deviceOf(ALL->PortName), WriteJobOf(*Document, *FrqList, *Language, false));
        ShowEnd(outcome);
        return outcome;
    }

    void expectCodeplug(const TestCodeplug &c)
    {
        // Checks all 16 slots: slots the codeplug defines must match exactly and be shown in the
        // channel table, and every other slot must be empty, not merely left at defaults.
        for (int n = 1; n <= 16; ++n) {
            const std::optional<Channel> channel = Document->channel(n);
            if (c.channels.contains(n)) {
                ASSERT_TRUE(channel) << "channel " << n;
                EXPECT_EQ(*channel, c.channels[n]) << "channel " << n;
                EXPECT_TRUE(!Channels->valueText(n, ColNumber).isEmpty()) << "the channel window shows it";
            } else {
                EXPECT_FALSE(channel) << "channel " << n;
            }
        }
        EXPECT_EQ(*Fun, c.fun);
        EXPECT_EQ(EnMsg->Line1, c.message.Line1);
        EXPECT_EQ(EnMsg->Line2, c.message.Line2);
        EXPECT_EQ(Document->modelBand().BandText, c.bandText);
        EXPECT_EQ(Document->modelBand().ModelCode, c.modelCode);
    }

    // Kept after every read, including failed ones, so tests can check how the transfer ended and
    // that no records were kept.
    TransferOutcome lastRead;
    CodeplugImage readImage;
};

TEST_F(RadioLink, ReadGivesTheRadiosCodeplugWithTheExactCommandsInOrder)
{
    const TestCodeplug radioCodeplug = TestCodeplug::Programmed();
    SimulatedRadio radio({}, radioCodeplug.memory().bytes);
    usePort(radio);
    // Cleared first, so the check below shows that the read itself marks the document modified.
    Document->setModified(false);

    ASSERT_TRUE(read());
    expectCodeplug(radioCodeplug);
    // The band limits come from the programmed codeplug's band record, 400 to 420 MHz.
    EXPECT_DOUBLE_EQ(Document->modelBand().BandLow, 400.0);
    EXPECT_DOUBLE_EQ(Document->modelBand().BandHigh, 420.0);
    EXPECT_TRUE(Document->modified());
    // A complete read with no fallback band produces no messages at all.
    EXPECT_TRUE(messages.texts().isEmpty());
    radio.stop();
    // Stops the simulator before reading its log so the log is complete.
    EXPECT_EQ(radio.log(), ExpectedReadFrames());
}

TEST_F(RadioLink, ReadOfTheOtherModelMakesItCurrentAndAnUnprogrammedRadioGivesFallbacks)
{
    RadioMemory blank; // 0xFF everywhere, identity record too
    SimulatedRadio radio({QStringLiteral("--code"), QStringLiteral("5918")}, blank.bytes);
    usePort(radio);
    // Loads a programmed codeplug first so the test shows the blank read replaces its channels,
    // settings and message.
    TestCodeplug::Programmed().load();

    ASSERT_TRUE(read());
    EXPECT_EQ(Document->modelBand().ModelName, QStringLiteral("ZQ-410(VHF)"));
    EXPECT_EQ(Document->modelBand().CurrentModel, MacList->FindByCode(QStringLiteral("5918")));
    EXPECT_EQ(Document->modelBand().ModelCode, QStringLiteral("5918"));
    EXPECT_EQ(Document->modelBand().BandText, QStringLiteral("150 - 174MHz")) << "the model's default band, not the table's first";
    for (int n = 1; n <= 16; ++n)
        EXPECT_FALSE(Document->channel(n).has_value()) << n;
    // These are the setting values expected when the radio's settings records hold only 0xFF.
    TFun fallback;
    fallback.BatterySave = fallback.BeepTone = fallback.VoxEnabled = fallback.VoxInhibitOnReceive = 1;
    fallback.VoiceLanguage = fallback.ScanMode = fallback.VoicePrompt = fallback.HighVolInhibitTx = 1;
    fallback.LowVolInhibitTx = fallback.Alarm = fallback.FmRadio = 1;
    fallback.SquelchLevel = 5;
    fallback.SideKey = 0;
    fallback.TxTimeout = 6;
    fallback.VoxLevel = 4;
    EXPECT_EQ(*Fun, fallback);
    EXPECT_TRUE(EnMsg->Line1.isEmpty() && EnMsg->Line2.isEmpty());
}

struct IdentityCase
{
    const char *name;
    const char *radioCode; // the model that answers the handshake
    const char *identity;  // the identity record in the radio's memory (none: 0xFF)
    const char *band;
    bool defaultBand; // the model's default band replaced the stored one
};

class ReadIdentity : public RadioLink, public ::testing::WithParamInterface<IdentityCase>
{
};

// The model that answered the handshake is the codeplug's, whatever its identity record
// holds; a band the model does not offer gives way to its default band, which is noted. The
// read saves to a file that opens again as the same model and band.
TEST_P(ReadIdentity, HandshakesModelWinsAndTheReadSavesToAFileThatOpens)
{
    const IdentityCase c = GetParam();
    const QString code = QString::fromLatin1(c.radioCode);
    // The model code must exist in the model list, otherwise the later comparisons against model
    // are meaningless.
    const TMacType *model = MacList->FindByCode(code);
    ASSERT_NE(model, nullptr);
    RadioMemory memory;
    const QByteArray identity = QByteArray::fromHex(c.identity);
    if (!identity.isEmpty())
        memory.bytes.replace(0x3D0, 16, identity);
    SimulatedRadio radio({QStringLiteral("--code"), code}, memory.bytes);
    usePort(radio);
    // Switches the document to the other model before reading, so CurrentModel matching afterwards
    // proves the read set it.
    useModel(code == QLatin1String("5917") ? QStringLiteral("5918") : QStringLiteral("5917"));

    ASSERT_TRUE(read());
    const QString band = QString::fromLatin1(c.band);
    EXPECT_EQ(Document->modelBand().CurrentModel, model);
    EXPECT_EQ(Document->modelBand().ModelCode, code);
    EXPECT_EQ(Document->modelBand().BandText, band);
    EXPECT_EQ(readImage.defaultBandUsed, c.defaultBand);
    if (c.defaultBand) {
        // The note names the model and the band that took the stored band's place.
        EXPECT_EQ(DefaultBandNote(readImage, *Language), Language->BandNotOffered.arg(model->Name, band));
    }

    const QString path = pathOf(QStringLiteral("read.dat"));
    ASSERT_TRUE(SaveDocument(path));
    // Switches model again and clears messages, so the reopened file alone must restore the model
    // and band, and any message seen comes from opening.
    useModel(code == QLatin1String("5917") ? QStringLiteral("5918") : QStringLiteral("5917"));
    messages.clear();
    ASSERT_EQ(OpenDocument(path), ReadDataFileResult::Ok);
    EXPECT_EQ(Document->modelBand().CurrentModel, model);
    EXPECT_EQ(Document->modelBand().ModelCode, code);
    EXPECT_EQ(Document->modelBand().BandText, band);
    EXPECT_TRUE(messages.texts().isEmpty());
}

// The lambda turns each case's name into its test name, for example
// Records/ReadIdentity.BlankUhf/…
INSTANTIATE_TEST_SUITE_P(
    Records, ReadIdentity,
    ::testing::Values(IdentityCase {"BlankUhf", "5917", "", "450 - 470MHz", true},
                      IdentityCase {"BlankVhf", "5918", "", "150 - 174MHz", true},
                      IdentityCase {"OtherModelsBand", "5917", "0000F03731393550FFFFFFFFFFFFFFFF", "450 - 470MHz", true},
                      IdentityCase {"OtherModelsCodeOwnBand", "5917", "0000F83831393550FFFFFFFFFFFFFFFF", "400 - 420MHz", false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(RadioLink, WriteSendsTwentyFourRecordsAndAReadGivesTheCodeplugBack)
{
    SimulatedRadio radio;
    usePort(radio);
    const TestCodeplug written = TestCodeplug::Programmed();
    written.load();
    // Snapshot of the codeplug state before writing, compared afterwards to show that writing only
    // reads the document.
    const MemorySnapshot before = MemorySnapshot::take();

    ASSERT_EQ(write().end, TransferEnd::Done);
    // Writing changes nothing of the codeplug, Modified included.
    EXPECT_EQ(MemorySnapshot::take(), before);
    WritePlan plan;
    ASSERT_TRUE(EncodeWritePlan(*Document, *FrqList, *Language, plan));
    // Each bit string has 16 characters, one for each channel slot of the programmed codeplug.
    EXPECT_EQ(plan.bits.ChannelUsedBits, QStringLiteral("1100000000000001"));
    EXPECT_EQ(plan.bits.ScanBits, QStringLiteral("0100000000000001"));

    // What reached the radio: its memory holds the records, channel 3 is empty, channel 1
    // has no transmit frequency and no encode tone. The simulator saves its memory when the
    // session ends or it stops; stopped, the file is whole.
    radio.stop();
    const QByteArray image = radio.image();
    ASSERT_EQ(image.size(), 1024);
    RadioMemory memory;
    memory.bytes = image;
    const RadioMemory expected = written.memory();
    // Compares record by record at the addresses the programmed codeplug writes, so a record at a
    // wrong address shows up with its address in hex.
    for (int address : {0x10, 0x20, 0x30, 0x100, 0x380, 0x390, 0x3A0, 0x3B0, 0x3C0, 0x3D0, 0x2B0})
        EXPECT_EQ(memory.at(address), expected.at(address)) << std::hex << address;
    const Record ch1 = memory.at(0x10);
    EXPECT_EQ(ch1[4], 0xFF);
    EXPECT_EQ(ch1[7], 0xFF);
    EXPECT_EQ(ch1[10], 0xFF);
    EXPECT_EQ(ch1[11], 0xFF);
    const QStringList log = radio.log();
    EXPECT_EQ(Headers(log), ExpectedWriteHeaders());
    // 3 handshake commands, 48 halves (two for each of the 24 records), then one closing frame.
    EXPECT_EQ(log.size(), 3 + 48 + 1);

    // A fresh simulator is started from the written image, and the document is cleared, so the
    // read has to restore everything that was written.
    SimulatedRadio again({}, image);
    usePort(again);
    Document->clearChannels(Document->modelBand().ChannelCount);
    Document->resetSettings();
    ASSERT_TRUE(read());
    expectCodeplug(written);
}

TEST_F(RadioLink, SilentRadioGivesComErrorWithRetryAndCancel)
{
    // With silent-after 0 the radio answers nothing. Answering Retry and then Cancel gives exactly
    // two ComError prompts: one per attempt.
    SimulatedRadio radio({QStringLiteral("--silent-after"), QStringLiteral("0")});
    usePort(radio);
    const MemorySnapshot before = MemorySnapshot::take();
    messages.answer({ResultRetry, ResultCancel});
    EXPECT_FALSE(read());
    EXPECT_EQ(lastRead.end, TransferEnd::NotAnswered);
    ASSERT_EQ(messages.count(), 2);
    for (const auto &asked : messages.asked()) {
        EXPECT_EQ(asked.text, Language->ComError);
        EXPECT_EQ(asked.type, int(MsgRetryCancel));
    }
    EXPECT_EQ(MemorySnapshot::take(), before);
    radio.stop();
    // That frame opens each attempt, so two copies in the log mean Retry started the exchange
    // again from the start.
    EXPECT_EQ(radio.log().count(QStringLiteral("02 50 52 4F 47 52 41 4D")), 2) << "Retry starts again from the wake-up";
}

TEST_F(RadioLink, TimeOutOnTheLastRecordChangesNothing)
{
    // 3 handshake commands and 22 records of 4 commands each, then settings record B.
    SimulatedRadio reading({QStringLiteral("--silent-after"), QStringLiteral("91")}, TestCodeplug::Programmed().memory().bytes);
    usePort(reading);
    TestCodeplug mine = TestCodeplug::Programmed();
    // The document is made to differ from the radio (channel 2 removed, its own message), so an
    // unchanged snapshot shows that none of the radio's records were applied.
    mine.channels.remove(2);
    mine.message.Line1 = QStringLiteral("MINE");
    mine.load();
    const MemorySnapshot before = MemorySnapshot::take();
    EXPECT_FALSE(read());
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.asked().first().text, Language->ComError);
    EXPECT_EQ(messages.asked().first().type, int(MsgRetryCancel));
    EXPECT_EQ(MemorySnapshot::take(), before);
    EXPECT_TRUE(lastRead.records.isEmpty());

    // 3 handshake commands, then 48 halves; the last half goes unanswered.
    SimulatedRadio writing({QStringLiteral("--silent-after"), QStringLiteral("50")});
    usePort(writing);
    messages.clear();
    const TransferOutcome written = write();
    EXPECT_EQ(written.end, TransferEnd::NotAnswered);
    EXPECT_EQ(written.address, 0x02B8);
    EXPECT_EQ(messages.texts(), QStringList {Language->ComError});
    EXPECT_EQ(MemorySnapshot::take(), before);
}

// The device goes away in the middle (a USB adapter pulled out): the read ends at once with
// a message that says so, and nothing changes.
TEST_F(RadioLink, CablePulledMidTransferEndsAtOnceAndChangesNothing)
{
    SimulatedRadio radio({}, TestCodeplug::Programmed().memory().bytes);
    usePort(radio);
    const MemorySnapshot before = MemorySnapshot::take();
    QElapsedTimer clock;
    // Another thread removes the device after 950 ms while the read is blocked on it; join comes
    // before the checks so radio is not touched after the test body ends.
    std::thread puller([&radio] {
        // After the click's pause and the handshake, while the records are being read.
        std::this_thread::sleep_for(std::chrono::milliseconds(950));
        radio.pull();
    });
    clock.start();
    EXPECT_FALSE(read());
    puller.join();
    EXPECT_EQ(lastRead.end, TransferEnd::PortLost);
    // The bound shows that losing the device ends the read at once instead of after waits or
    // retries.
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_EQ(messages.texts(), QStringList {Language->PortLost.arg(QStringLiteral("COM200"), radio.device())});
    EXPECT_EQ(MemorySnapshot::take(), before);
}

TEST_F(RadioLink, WrongAcknowledgeEndsTheReadWithComError)
{
    // The simulator is started with --bad-ack and 5. The read must end with a plain information
    // message rather than a Retry/Cancel prompt, and with no change.
    SimulatedRadio radio({QStringLiteral("--bad-ack"), QStringLiteral("5")}, TestCodeplug::Programmed().memory().bytes);
    usePort(radio);
    const MemorySnapshot before = MemorySnapshot::take();
    EXPECT_FALSE(read());
    EXPECT_EQ(messages.texts(), QStringList {Language->ComError});
    EXPECT_EQ(messages.asked().first().type, int(MsgInformation));
    EXPECT_EQ(MemorySnapshot::take(), before);
}

class ReadLineQuirks : public RadioLink, public ::testing::WithParamInterface<QStringList>
{
};

TEST_P(ReadLineQuirks, AreAccepted)
{
    const TestCodeplug radioCodeplug = TestCodeplug::Programmed();
    // Each parameter list is passed as the simulator's command-line options, and the read must
    // still give the whole codeplug.
    SimulatedRadio radio(GetParam(), radioCodeplug.memory().bytes);
    usePort(radio);
    ASSERT_TRUE(read());
    expectCodeplug(radioCodeplug);
}

INSTANTIATE_TEST_SUITE_P(Answers, ReadLineQuirks,
                         ::testing::Values(QStringList {QStringLiteral("--echo")},
                                           QStringList {QStringLiteral("--split"), QStringLiteral("5")},
                                           QStringList {QStringLiteral("--split"), QStringLiteral("1")}));

TEST_F(RadioLink, ChannelThatCannotBeEncodedIsReportedBeforeAnythingIsSent)
{
    SimulatedRadio radio;
    usePort(radio);
    TestCodeplug::Programmed().load();
    // 1000 MHz needs more digits than the record has.
    Channel far = Document->channel(2).value();
    // The value stands for 1000 MHz in the units tx uses, which is more digits than the channel
    // record can hold.
    far.tx = 100000000;
    Document->setChannel(2, far);
    // WriteJobOf gives no records when a channel cannot be encoded. The empty log checked below
    // shows the link then sends nothing at all.
    EXPECT_FALSE(WriteJobOf(*Document, *FrqList, *Language, false).records.has_value());
    EXPECT_EQ(write().end, TransferEnd::Unencodable);
    EXPECT_EQ(messages.texts(), QStringList {Language->ComError});
    radio.stop();
    EXPECT_TRUE(radio.log().isEmpty());
}

struct PortCase
{
    const char *portName;
    const char *mappedDevice;
};

class UnusablePort : public RadioLink, public ::testing::WithParamInterface<PortCase>
{
};

// "LPortError" names the port, its device and why it cannot be opened.
TEST_P(UnusablePort, GivesLPortErrorWithThePortAndTheReason)
{
    const QString name = QString::fromLatin1(GetParam().portName);
    const QString device = QString::fromLatin1(GetParam().mappedDevice);
    // Only port 201 is configured, mapped to a path that does not exist. The other names fail
    // PortNumberOf before any mapping is consulted.
    Ports->setConfigured({{201, device}});
    ALL->PortName = name;
    QString detail;
    // The detail line depends on the case: "", "COM" and "COMx1" carry no port number and get
    // PortNotNamed, while "COM201" resolves but cannot be opened and gets PortOpenProblem with
    // PortMissing.
    if (PortNumberOf(name) <= 0)
        detail = Language->PortNotNamed.arg(name);
    else
        detail = Language->PortOpenProblem.arg(name, device, Language->PortMissing);
    for (bool reading : {true, false}) {
        messages.clear();
        // The comma operator runs read(), which stores its outcome in lastRead, and then yields
        // lastRead, so both directions give a TransferOutcome here.
        const TransferOutcome outcome = reading ? (read(), lastRead) : write();
        EXPECT_EQ(outcome.end, TransferEnd::PortUnusable);
        // Reading and writing must report the same single message: LPortError, a newline, then the
        // detail.
        EXPECT_EQ(messages.texts(), QStringList {Language->LPortError + QLatin1Char('\n') + detail});
    }
}

INSTANTIATE_TEST_SUITE_P(Names, UnusablePort,
                         ::testing::Values(PortCase {"", ""}, PortCase {"COM", ""}, PortCase {"COMx1", ""},
                                           PortCase {"COM201", "/nonexistent/tty0"}));

TEST_F(RadioLink, PortInUseOrWithoutADeviceIsNamedSo)
{
    SimulatedRadio radio;
    ASSERT_TRUE(radio.started());
    Ports->setConfigured({{202, radio.device()}});
    SerialLink holder;
    // holder keeps the device open so the read's own open finds it busy.
    ASSERT_EQ(holder.link.open(radio.device(), false).end, TransferEnd::Done);
    ALL->PortName = QStringLiteral("COM202");
    EXPECT_FALSE(read());
    EXPECT_EQ(messages.texts(),
              QStringList {Language->LPortError + QLatin1Char('\n')
                           + Language->PortOpenProblem.arg(QStringLiteral("COM202"), radio.device(), Language->PortBusy)});
    holder.link.close();

    messages.clear();
    // No device is configured for port 250, so the port has a number but nothing to map it to.
    ALL->PortName = QStringLiteral("COM250");
    EXPECT_FALSE(read());
    EXPECT_EQ(messages.texts(), QStringList {Language->LPortError + QLatin1Char('\n') + Language->PortNoDevice.arg(QStringLiteral("COM250"))});
}

} // namespace
