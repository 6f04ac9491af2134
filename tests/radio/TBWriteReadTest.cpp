/*
 * Checks the TBWriteRead codec on 16-byte records: channels, tone codes, message text, the two
 * settings records, identity, channel map and header. Each test encodes known values and compares
 * the bytes with a worked example, then decodes them back to the same values. `rec` builds a
 * record from spaced hex text, `hexOf` prints one, and `toneOf` parses tone text. The last test
 * feeds random records to every decoder and re-encodes each channel that decodes.
 */
#include "core/codec/TBWriteRead.h"
#include "core/values/TFun.h"
#include "core/values/Tone.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

// Spaces are stripped before `fromHex`. Bytes past the 16th are dropped, and every byte not given
// stays FF. So `rec("")` is an all-FF record, and `rec("48 FF 49")` gives 48 FF 49 followed by
// thirteen FF.
Record rec(const char *hexText)
{
    const QByteArray b = QByteArray::fromHex(QByteArray(hexText).replace(' ', ""));
    Record r;
    r.fill(0xFF);
    for (int i = 0; i < b.size() && i < 16; ++i)
        r[size_t(i)] = quint8(b[i]);
    return r;
}

// Always prints all 16 bytes, each as two upper-case digits with single spaces between them. That
// makes 47 characters, so `left(11)`, `left(23)` and `left(29)` cover the first 4, 8 and 10 bytes.
QString hexOf(const Record &r)
{
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(r.data()), 16).toHex(' ').toUpper());
}

// Text that names no tone records a test failure naming the text. The default Tone is then
// returned so the test can go on.
Tone toneOf(const char *text)
{
    const std::optional<Tone> tone = Tone::fromText(QString::fromLatin1(text));
    EXPECT_TRUE(tone.has_value()) << text;
    return tone.value_or(Tone());
}

// RX 46256250 is stored as eight BCD digits, lowest pair first: 50 62 25 46. No TX frequency
// leaves bytes 4–7 at FF. CTCSS 88.5 becomes 85 08.
TEST(ChannelRecord, WorkedExampleBothWays)
{
    Channel c;
    c.rx = 46256250;
    c.decode = Tone::ctcss(885);
    c.power = 1;       // High
    c.width = 0;       // Wide
    c.scanAdd = 0;     // Yes
    c.beatShift = 1;   // No
    c.busyLockout = 1; // No
    Record r;
    ASSERT_TRUE(TBWriteRead::EncodeChannel(r, c));
    EXPECT_EQ(hexOf(r), QStringLiteral("50 62 25 46 FF FF FF FF 85 08 FF FF 0B FF FF FF"));
    Channel back;
    ASSERT_TRUE(TBWriteRead::DecodeChannel(r, back));
    EXPECT_EQ(back, c);
}

// Frequencies are eight BCD digits, so only 0 to 99999999 fit. 13600625 becomes 25 06 60 13. A
// negative or nine-digit value makes encoding fail, for RX and for TX alike.
TEST(ChannelRecord, FrequencyDigits)
{
    Channel c;
    c.rx = 14500000;
    c.tx = 13600625;
    Record r;
    ASSERT_TRUE(TBWriteRead::EncodeChannel(r, c));
    EXPECT_EQ(hexOf(r).left(23), QStringLiteral("00 00 50 14 25 06 60 13"));
    c.rx = 99999999; // the highest the eight digits hold
    ASSERT_TRUE(TBWriteRead::EncodeChannel(r, c));
    EXPECT_EQ(hexOf(r).left(11), QStringLiteral("99 99 99 99"));
    c.rx = 100000000; // 1000 MHz: nine digits do not fit
    EXPECT_FALSE(TBWriteRead::EncodeChannel(r, c));
    c.rx = -500000;
    EXPECT_FALSE(TBWriteRead::EncodeChannel(r, c));
    c.rx = 14500000;
    c.tx = 100000000;
    EXPECT_FALSE(TBWriteRead::EncodeChannel(r, c)) << "nor for the transmit frequency";
}

// A hex letter in either nibble of the RX digits means the channel is not in use. A hex letter in
// the TX digits only drops the TX frequency. The flag byte 1F makes all five flag fields 1, so
// their sum is 5.
TEST(ChannelRecord, EmptyAndDamagedRecordsAreNotInUse)
{
    Channel c;
    EXPECT_FALSE(TBWriteRead::DecodeChannel(rec(""), c));
    EXPECT_FALSE(TBWriteRead::DecodeChannel(rec("50 62 2A 46"), c)) << "a hex letter in the RX digits";
    EXPECT_FALSE(TBWriteRead::DecodeChannel(rec("A0 62 25 46"), c)) << "also in a high digit";
    ASSERT_TRUE(TBWriteRead::DecodeChannel(rec("50 62 25 46 50 6B 25 46 FF FF FF FF 1F"), c));
    EXPECT_EQ(c.rx, 46256250);
    EXPECT_FALSE(c.tx.has_value()) << "TX with a hex letter means no transmit frequency";
    EXPECT_EQ(c.scanAdd + c.power + c.width + c.beatShift + c.busyLockout, 5);
}

struct ToneCase
{
    const char *text;
    quint8 low;
    quint8 high;
};

class ToneCodes : public ::testing::TestWithParam<ToneCase>
{
};

// Each case is checked both ways: the tone text encodes to the listed low and high bytes, and
// those bytes decode to an equal tone with the same text. CTCSS puts the last two digits in the
// low byte: 250.3 becomes 03 25. DCS puts 8 (N) or C (I) in the high nibble of the high byte and
// the first code digit in its low nibble: D023I becomes 23 C0.
TEST_P(ToneCodes, EncodeAndDecode)
{
    const ToneCase c = GetParam();
    const Tone tone = toneOf(c.text);
    quint8 low = 0, high = 0;
    ASSERT_TRUE(TBWriteRead::EncodeTone(tone, low, high)) << c.text;
    EXPECT_EQ(low, c.low) << c.text;
    EXPECT_EQ(high, c.high) << c.text;
    EXPECT_EQ(TBWriteRead::DecodeTone(c.low, c.high), tone) << c.text;
    EXPECT_EQ(TBWriteRead::DecodeTone(c.low, c.high).text(), QString::fromLatin1(c.text));
}

// Codes a radio may hold outside the octal range (digits 8 and 9, hex letters) and the edges of
// the four CTCSS digits travel as they are.
INSTANTIATE_TEST_SUITE_P(Tones, ToneCodes,
                         ::testing::Values(ToneCase{"", 0xFF, 0xFF}, ToneCase{"88.5", 0x85, 0x08},
                                           ToneCase{"250.3", 0x03, 0x25}, ToneCase{"67.0", 0x70, 0x06},
                                           ToneCase{"100.0", 0x00, 0x10}, ToneCase{"D023N", 0x23, 0x80},
                                           ToneCase{"D023I", 0x23, 0xC0}, ToneCase{"D754I", 0x54, 0xC7},
                                           ToneCase{"D089N", 0x89, 0x80}, ToneCase{"D999I", 0x99, 0xC9},
                                           ToneCase{"DA12N", 0x12, 0x8A}, ToneCase{"DFFFI", 0xFF, 0xCF},
                                           ToneCase{"D000N", 0x00, 0x80}, ToneCase{"0.0", 0x00, 0x00},
                                           ToneCase{"799.9", 0x99, 0x79}, ToneCase{"900.0", 0x00, 0x90},
                                           ToneCase{"999.9", 0x99, 0x99}));

// Bytes with hex letters decode to no tone unless the high byte's top nibble marks DCS. Such a
// code, here 8A 12, is kept as the DCS code A12.
TEST(ToneCodes, BytesThatNameNoToneDecodeAsNone)
{
    EXPECT_TRUE(TBWriteRead::DecodeTone(0xAB, 0x12).isNone()) << "hex letters, high digit neither 8 nor C";
    EXPECT_TRUE(TBWriteRead::DecodeTone(0x12, 0x1A).isNone()) << "a hex letter in the high byte";
    EXPECT_TRUE(TBWriteRead::DecodeTone(0xFF, 0xFF).isNone());
    EXPECT_EQ(TBWriteRead::DecodeTone(0x12, 0x8A), Tone::dcs(0xA12, false)) << "kept so it is written back unchanged";
}

// Tones from 800.0 to 899.9 would put 8 in the high nibble, where it reads back as DCS. Encoding
// such a tone fails and leaves both bytes at FF, and a channel with that encode tone fails too.
TEST(ToneCodes, CtcssTonesWhoseDigitsWouldReadAsDcsAreRefused)
{
    quint8 low = 0, high = 0;
    for (int tenths : {8000, 8125, 8999}) {
        EXPECT_FALSE(TBWriteRead::EncodeTone(Tone::ctcss(tenths), low, high)) << tenths;
        EXPECT_EQ(low, 0xFF);
        EXPECT_EQ(high, 0xFF);
    }
    Channel c;
    c.rx = 46256250;
    c.encode = Tone::ctcss(8500);
    Record r;
    EXPECT_FALSE(TBWriteRead::EncodeChannel(r, c)) << "so is a channel that carries one";
    // No text names such a tone or one the four digits cannot hold.
    for (const char *t : {"abc", "D023", "D023X", "800.0", "899.9", "10000.0", "-5"})
        EXPECT_FALSE(Tone::fromText(QString::fromLatin1(t)).has_value()) << t;
}

// Each character is one byte. Encoding pads with FF and keeps at most 16 characters. Decoding
// skips every FF, so 48 FF 49 FF FF 21 reads "HI!". Any other byte, such as 00 or FE, comes back
// as the same byte.
TEST(MessageRecord, CharactersOneToOneAndFFSkipped)
{
    Record r;
    TBWriteRead::EncodeText(r, QStringLiteral("HELLO"));
    EXPECT_EQ(hexOf(r), QStringLiteral("48 45 4C 4C 4F FF FF FF FF FF FF FF FF FF FF FF"));
    EXPECT_EQ(TBWriteRead::DecodeText(r), QStringLiteral("HELLO"));
    EXPECT_EQ(TBWriteRead::DecodeText(rec("48 FF 49 FF FF 21")), QStringLiteral("HI!"));
    TBWriteRead::EncodeText(r, QStringLiteral("0123456789ABCDEFGHIJ"));
    EXPECT_EQ(TBWriteRead::DecodeText(r), QStringLiteral("0123456789ABCDEF")) << "at most 16 characters";
    // Any byte but FF read from a radio comes back as the same byte.
    const Record odd = rec("00 01 7F 80 A0 FE");
    TBWriteRead::EncodeText(r, TBWriteRead::DecodeText(odd));
    EXPECT_EQ(r, odd);
}

// Default settings give fixed bytes in both records, and a changed set survives encoding and
// decoding both. Decoding an all-FF record copies the raw values: BatterySave reads 1 and
// SquelchLevel reads 255.
TEST(SettingsRecords, WorkedExamplesBothWays)
{
    TFun f;
    Record a;
    TBWriteRead::EncodeSettingsA(a, f);
    EXPECT_EQ(hexOf(a), QStringLiteral("03 05 01 06 FF FF FF FF FF FF FF FF FF FF FF FF"));
    Record b;
    TBWriteRead::EncodeSettingsB(b, f);
    EXPECT_EQ(hexOf(b), QStringLiteral("01 01 00 00 04 00 01 01 00 01 FF FF FF FF FF FF"));

    TFun g;
    g.BatterySave = 0;
    g.BeepTone = 1;
    g.SquelchLevel = 9;
    g.SideKey = 4;
    g.TxTimeout = 10;
    g.VoicePrompt = 0;
    g.VoiceLanguage = 0;
    g.ScanMode = 1;
    g.VoxEnabled = 1;
    g.VoxLevel = 2;
    g.VoxInhibitOnReceive = 1;
    g.LowVolInhibitTx = 0;
    g.HighVolInhibitTx = 1;
    g.Alarm = 1;
    g.FmRadio = 0;
    TBWriteRead::EncodeSettingsA(a, g);
    TBWriteRead::EncodeSettingsB(b, g);
    EXPECT_EQ(hexOf(b).left(29), QStringLiteral("00 00 01 01 02 01 00 01 01 00"));
    TFun back;
    TBWriteRead::DecodeSettingsA(a, back);
    TBWriteRead::DecodeSettingsB(b, back);
    EXPECT_EQ(back, g);

    TBWriteRead::DecodeSettingsA(rec(""), back);
    EXPECT_EQ(back.BatterySave, 1);
    EXPECT_EQ(back.SquelchLevel, 255) << "stored as it comes; Normalize brings it into range";
}

// Byte 2 holds the second argument. The code is stored reversed after a 'P', as ASCII: "5917"
// becomes 37 31 39 35 50. A short code is padded with blanks (20), which decoding trims.
TEST(IdentityRecord, WorkedExampleBothWays)
{
    Record r;
    TBWriteRead::EncodeIdentity(r, QStringLiteral("5917"), 0xF4);
    EXPECT_EQ(hexOf(r), QStringLiteral("00 00 F4 37 31 39 35 50 FF FF FF FF FF FF FF FF"));
    QString code;
    EXPECT_EQ(TBWriteRead::DecodeIdentity(r, code), 0xF4);
    EXPECT_EQ(code, QStringLiteral("5917"));
    TBWriteRead::EncodeIdentity(r, QStringLiteral("59"), 0xF0);
    EXPECT_EQ(hexOf(r).left(23), QStringLiteral("00 00 F0 20 20 39 35 50"));
    TBWriteRead::DecodeIdentity(r, code);
    EXPECT_EQ(code, QStringLiteral("59")) << "blanks trimmed";
}

// The first character sets bit 0 of byte 0. In "1000000011", characters 8 and 9 set bits 0 and 1
// of byte 1, giving 01 03. 128 ones fill all 16 bytes.
TEST(ChannelMapRecord, BitsFromTheLeftIntoLowBitsFirst)
{
    Record r;
    TBWriteRead::EncodeChannelMap(r, QStringLiteral("1000000011"));
    EXPECT_EQ(hexOf(r), QStringLiteral("01 03 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));
    TBWriteRead::EncodeChannelMap(r, QString(128, QLatin1Char('1')));
    EXPECT_EQ(hexOf(r), QStringLiteral("FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF"));
}

// The model text is stored as ASCII. The six digits are BCD: 45 04 70. The year is little-endian
// (2024 becomes E8 07), followed by month, day, hour and minute. Five digits make encoding fail.
TEST(HeaderRecord, WorkedExampleBothWays)
{
    Record r;
    ASSERT_TRUE(TBWriteRead::EncodeHeader(r, QStringLiteral("2024-03-05 14:07"), QStringLiteral("450470"),
                                          QStringLiteral("P5917")));
    EXPECT_EQ(hexOf(r), QStringLiteral("50 35 39 31 37 45 04 70 E8 07 03 05 0E 07 FF FF"));
    QString date, digits, model;
    TBWriteRead::DecodeHeader(r, date, digits, model);
    EXPECT_EQ(date, QStringLiteral("2024-03-05 14:07"));
    EXPECT_EQ(digits, QStringLiteral("450470"));
    EXPECT_EQ(model, QStringLiteral("P5917"));
    EXPECT_FALSE(TBWriteRead::EncodeHeader(r, QStringLiteral("2024-03-05 14:07"), QStringLiteral("45047"),
                                           QStringLiteral("P5917")));
}

// A fixed seed makes the 2000 records the same on every run. Any record that decodes as a channel
// must encode again and decode to an equal channel. The other decoders only have to accept any
// bytes.
TEST(Decoders, AnyRecordDecodesWithoutFailure)
{
    QRandomGenerator rng(16);
    for (int i = 0; i < 2000; ++i) {
        Record r;
        for (auto &b : r)
            b = quint8(rng.bounded(256));
        Channel c;
        if (TBWriteRead::DecodeChannel(r, c)) {
            Record again;
            ASSERT_TRUE(TBWriteRead::EncodeChannel(again, c)) << qPrintable(hexOf(r));
            Channel c2;
            ASSERT_TRUE(TBWriteRead::DecodeChannel(again, c2));
            EXPECT_EQ(c2, c);
        }
        QString a, b, m;
        TBWriteRead::DecodeHeader(r, a, b, m);
        TBWriteRead::DecodeText(r);
        TFun f;
        TBWriteRead::DecodeSettingsA(r, f);
        TBWriteRead::DecodeSettingsB(r, f);
    }
}

} // namespace
