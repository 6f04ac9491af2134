/*
 * Checks the value types behind a channel. Tone parses only canonical text and must round-trip
 * between text, tone and its two record bytes. Frequency counts ten-hertz units and prints with
 * five decimals. TBWriteRead encodes a Channel into a Record and decodes it back to an equal
 * channel, and it refuses negative frequencies.
 */
#include "core/codec/TBWriteRead.h"
#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/Codeplug.h"
#include "core/values/Channel.h"
#include "core/values/Tone.h"

#include <gtest/gtest.h>

namespace {

struct ToneTextCase
{
    const char *text;
    Tone::Kind kind;
    int code;
    const char *canonical; // the text the tone gives back
};

// DCS codes are held so that hex digits read as written, so D023 is 0x023 and letters like A12 are
// accepted. Letters inside the code may be lowercase and come back uppercase. "0.04" rounds to
// tenths, giving code 0.
TEST(Tone, TextsTheRecordCanCarry)
{
    using K = Tone::Kind;
    const ToneTextCase cases[] = {
        {"", K::None, 0, ""},
        {"88.5", K::Ctcss, 885, "88.5"},
        {"67", K::Ctcss, 670, "67.0"},
        {"250.3", K::Ctcss, 2503, "250.3"},
        {"999.9", K::Ctcss, 9999, "999.9"},
        {"0.04", K::Ctcss, 0, "0.0"},
        {"D023N", K::DcsNormal, 0x023, "D023N"},
        {"D754I", K::DcsInverted, 0x754, "D754I"},
        {"DA12N", K::DcsNormal, 0xA12, "DA12N"},
        {"Dab9I", K::DcsInverted, 0xAB9, "DAB9I"},
    };
    for (const ToneTextCase &c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Tone> tone = Tone::fromText(QString::fromLatin1(c.text));
        ASSERT_TRUE(tone);
        EXPECT_EQ(tone->kind(), c.kind);
        EXPECT_EQ(tone->code(), c.code);
        EXPECT_EQ(tone->text(), QString::fromLatin1(c.canonical));
        EXPECT_EQ(Tone::fromText(tone->text()), tone) << "the text form parses back";
    }
}

TEST(Tone, TextsThatAreNoToneAreRefused)
{
    // fromText is stricter than the tone-text rule: no missing or lowercase polarity, no lowercase
    // D, no "None" or negatives. Among those listed, 800.0, 835.0 and 899.9 are refused, while
    // 999.9 above is accepted.
    for (const char *t : {"abc", "D023", "D023X", "d023n", "D023n", "DG23N", "D 23N", "10000.0", "-5", "None",
                          "800.0", "835.0", "899.9"})
        EXPECT_FALSE(Tone::fromText(QString::fromLatin1(t))) << t;
}

// Whatever tone a text gives, the record carries it and gives the same tone back.
TEST(Tone, EveryToneOfATextComesBackFromItsRecord)
{
    for (int tenths = 0; tenths <= 10000; ++tenths) {
        // Builds the text from tenths, for example 885 gives "88.5", covering 0.0 through 1000.0.
        const QString text = QString::number(tenths / 10) + QLatin1Char('.') + QString::number(tenths % 10);
        const std::optional<Tone> tone = Tone::fromText(text);
        if (!tone)
            continue;
        quint8 low = 0, high = 0;
        tone->toRecord(low, high);
        ASSERT_EQ(Tone::fromRecord(low, high), *tone) << text.toStdString();
    }
}

TEST(Tone, EveryRecordToneIsWrittenBackAsRead)
{
    // All 65536 byte pairs are tried. Each that names a tone must be written back byte for byte
    // and survive its text.
    for (int high = 0; high < 256; ++high) {
        for (int low = 0; low < 256; ++low) {
            const Tone tone = Tone::fromRecord(quint8(low), quint8(high));
            if (tone.isNone())
                continue;
            quint8 l = 0, h = 0;
            tone.toRecord(l, h);
            ASSERT_EQ(l, low) << high << " " << low;
            ASSERT_EQ(h, high) << high << " " << low;
            ASSERT_EQ(Tone::fromText(tone.text()), tone) << tone.text().toStdString();
        }
    }
}

TEST(Tone, RecordBytesThatNameNoTone)
{
    // FF FF is no tone and is what no tone writes. Non-decimal nibbles and 00 9F also name no
    // tone.
    EXPECT_TRUE(Tone::fromRecord(0xFF, 0xFF).isNone());
    EXPECT_TRUE(Tone::fromRecord(0xAB, 0x12).isNone()) << "hex letters where decimal digits belong";
    EXPECT_TRUE(Tone::fromRecord(0x00, 0x9F).isNone());
    quint8 low = 0, high = 0;
    Tone().toRecord(low, high);
    EXPECT_EQ(low, 0xFF);
    EXPECT_EQ(high, 0xFF);
}

TEST(Frequency, TenHertzUnitsAndTheirText)
{
    const struct
    {
        double mhz;
        Frequency units;
        const char *text;
    } cases[] = {
        {440.00625, 44000625, "440.00625"},
        {462.5625, 46256250, "462.56250"},
        {0.0, 0, "0.00000"},
        {999.99999, 99999999, "999.99999"},
        {145.6, 14560000, "145.60000"},
    };
    for (const auto &c : cases) {
        // For example, 462.5625 MHz is 46256250 units, and the text always has five decimals.
        EXPECT_EQ(FrequencyFromMhz(c.mhz), c.units) << c.text;
        EXPECT_EQ(FrequencyText(c.units), QString::fromLatin1(c.text));
    }
}

TEST(Channel, ToItsRecordAndBack)
{
    Channel channel;
    channel.rx = 44000625;
    channel.decode = Tone::ctcss(885);
    channel.encode = Tone::dcs(0x754, true);
    channel.power = 1;
    channel.scanAdd = 1;
    channel.busyLockout = 1;
    Record record;
    ASSERT_TRUE(TBWriteRead::EncodeChannel(record, channel));
    // The record is copied into a QByteArray and compared as spaced uppercase hex.
    const QByteArray bytes(reinterpret_cast<const char *>(record.data()), int(record.size()));
    EXPECT_EQ(bytes.toHex(' ').toUpper(), QByteArray("25 06 00 44 FF FF FF FF 85 08 54 C7 19 FF FF FF"));
    Channel back;
    ASSERT_TRUE(TBWriteRead::DecodeChannel(record, back));
    EXPECT_EQ(back, channel);
    EXPECT_FALSE(back.tx) << "no transmit frequency";

    // A negative RX, or a negative TX with a valid RX, makes EncodeChannel fail.
    for (const Channel &bad : {Channel {-50000}, Channel {45000000, -50000}})
        EXPECT_FALSE(TBWriteRead::EncodeChannel(record, bad)) << bad.rx << " " << bad.tx.value_or(0);
}

} // namespace
