/*
 * Builds a known codeplug together with the radio memory image it encodes to, loads that codeplug
 * into the program's document, and snapshots everything a transfer could change. It also lists the
 * frames expected for a full read or write of a 16-channel model. header() formats one half-record
 * frame, and recordOrder() gives the record sequence that both expected lists follow, after the
 * shared handshake and before the closing frame.
 */
#include "RadioCodeplug.h"

#include "core/app/Globals.h"
#include "core/base/TALL.h"
#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/Codeplug.h"
#include "core/values/TFrqList.h"
#include "support/DocumentEdits.h"

namespace {
// The fields are the command byte, the address high byte, the address low byte and a fixed 08, all
// as upper-case hex; for example, address 0x03D0 gives the middle fields 03 D0.
QString header(char command, int address)
{
    return QStringLiteral("%1 %2 %3 08")
        .arg(int(quint8(command)), 2, 16, QLatin1Char('0'))
        .arg((address >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg(address & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}

// The order is the spare record, channels 1–16, the message parts, settings A and identity, with
// settings B at 0x02B0 last. It matches the MemoryMap records of a 16-channel model.
QList<int> recordOrder()
{
    QList<int> order {0x0000};
    for (int n = 1; n <= 16; ++n)
        order << 0x10 * n;
    order << 0x0380 << 0x0390 << 0x03A0 << 0x03B0 << 0x03C0 << 0x03D0 << 0x02B0;
    return order;
}

const QStringList handshake = {QStringLiteral("02 50 52 4F 47 52 41 4D"), QStringLiteral("02"), QStringLiteral("06")};
} // namespace

TestCodeplug TestCodeplug::Programmed()
{
    TestCodeplug c;
    c.channels[1] = Channel {46256250, std::nullopt, Tone::ctcss(885), Tone(), 1, 0, 0, 1, 1};
    c.channels[2] = Channel {44000625, 44500000, Tone::dcs(0x023, false), Tone::dcs(0x754, true), 0, 1, 1, 0, 0};
    c.channels[16] = Channel {47000000, 47000000, Tone::ctcss(2503), Tone::ctcss(670), 1, 1, 1, 1, 1};
    TFun &f = c.fun;
    f.BatterySave = 0;
    f.BeepTone = 1;
    f.SquelchLevel = 3;
    f.SideKey = 2;
    f.TxTimeout = 4;
    f.VoicePrompt = 0;
    f.VoiceLanguage = 0;
    f.ScanMode = 1;
    f.VoxEnabled = 1;
    f.VoxLevel = 2;
    f.VoxInhibitOnReceive = 1;
    f.LowVolInhibitTx = 0;
    f.HighVolInhibitTx = 0;
    f.Alarm = 1;
    f.FmRadio = 0;
    c.message.Line1 = QStringLiteral("HELLO WORLD 0123456789ABCDEFGHIJ");
    c.message.Line2 = QStringLiteral("SECOND LINE 12345678");
    return c;
}

RadioMemory TestCodeplug::memory() const
{
    RadioMemory m;
    Record r {};
    for (auto it = channels.cbegin(); it != channels.cend(); ++it) {
        TBWriteRead::EncodeChannel(r, it.value());
        m.put(0x10 * it.key(), r);
    }
    // Line1 is 32 characters and splits evenly, while Line2 is 20, so its second part is just
    // "5678".
    const QString parts[4] = {message.Line1.left(16), message.Line1.mid(16), message.Line2.left(16), message.Line2.mid(16)};
    for (int i = 0; i < 4; ++i) {
        TBWriteRead::EncodeText(r, parts[i]);
        m.put(0x0380 + 0x10 * i, r);
    }
    TBWriteRead::EncodeSettingsA(r, fun);
    m.put(0x03C0, r);
    // The identity record carries the model code and the code that the frequency list gives for
    // the band text.
    TBWriteRead::EncodeIdentity(r, modelCode, FrqList->CodeOf(bandText));
    m.put(0x03D0, r);
    TBWriteRead::EncodeSettingsB(r, fun);
    m.put(0x02B0, r);
    return m;
}

void TestCodeplug::load() const
{
    // The band is set first because clearChannels takes the channel count of the model band just
    // set.
    Document->setBand(bandText);
    Document->clearChannels(Document->modelBand().ChannelCount);
    for (auto it = channels.cbegin(); it != channels.cend(); ++it)
        Document->setChannel(it.key(), it.value());
    Document->setFun(fun);
    Document->setMessage(message);
}

MemorySnapshot MemorySnapshot::take()
{
    MemorySnapshot s;
    s.channels = Document->channels();
    // Each cell is stored as its shown text and its value text joined by '|', for every row and
    // every column from ColNumber to ColBusyLockout.
    for (int k = 1; k <= Channels->rowCount(); ++k)
        for (int c = ColNumber; c <= ColBusyLockout; ++c)
            s.cells << Channels->shownText(k, c) + QLatin1Char('|') + Channels->valueText(k, c);
    s.fun = *Fun;
    s.message = *EnMsg;
    s.modelCode = Document->modelBand().ModelCode;
    s.modelName = Document->modelBand().ModelName;
    s.bandText = Document->modelBand().BandText;
    s.channelCount = Document->modelBand().ChannelCount;
    s.modified = Document->modified();
    return s;
}

QStringList ExpectedReadFrames()
{
    QStringList frames = handshake;
    // Each record is read as two frames, at address and at address + 8, each answered with 06, so
    // 24 records give 3 + 96 + 1 = 100 frames.
    for (int address : recordOrder())
        frames << header('R', address) << QStringLiteral("06") << header('R', address + 8) << QStringLiteral("06");
    frames << QStringLiteral("45");
    return frames;
}

QStringList ExpectedWriteHeaders()
{
    QStringList frames = handshake;
    for (int address : recordOrder()) {
        // Only settings B goes out with 'Y'. Acknowledges are not listed, so a write comes to 3 +
        // 48 + 1 = 52 frames.
        const char command = address == 0x02B0 ? 'Y' : 'W';
        frames << header(command, address) << header(command, address + 8);
    }
    frames << QStringLiteral("45");
    return frames;
}

QStringList Headers(const QStringList &frames)
{
    QStringList out;
    // 57 and 59 are the hex codes header() gives 'W' and 'Y'. Only those frames are cut, to the 11
    // characters of the four header fields, so read frames and acknowledges pass unchanged.
    for (const QString &f : frames)
        out << (f.size() > 11 && (f.startsWith(QLatin1String("57")) || f.startsWith(QLatin1String("59"))) ? f.left(11) : f);
    return out;
}
