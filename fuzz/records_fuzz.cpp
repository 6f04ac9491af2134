// The 16-byte record codecs on arbitrary records: the first input byte picks the record kind,
// the next 16 are the record (missing bytes 0xFF). Whatever a decoder accepts, its encoder must
// give back byte for byte, and decoding that again must give the same content.
#include "FuzzSupport.h"

#include "core/codec/TBWriteRead.h"
#include "core/values/TFun.h"

#include <algorithm>

namespace {

// The first input byte modulo KindCount picks the kind; KindCount itself is only the count. For
// example, byte 8 gives 8 % 6 = 2, which is SettingsA.
enum Kind { ChannelRecord, Text, SettingsA, SettingsB, Identity, Header, KindCount };

// Compares bytes from..to inclusive in both records: sameBytes(a, b, 0, 3) checks bytes 0, 1, 2
// and 3.
bool sameBytes(const Record &a, const Record &b, int from, int to)
{
    return std::equal(a.begin() + from, a.begin() + to + 1, b.begin() + from);
}

void expect(bool holds, const char *what)
{
    if (!holds)
        FuzzFail(QString::fromLatin1(what));
}

// Only bytes the decoded channel actually uses must survive. The TX bytes count only when a TX
// frequency is set, and the tone bytes only when that tone is not none. In byte 12 only the low
// five bits carry over, and the encoder must leave the top three bits clear.
void channel(const Record &r)
{
    Channel c;
    if (!TBWriteRead::DecodeChannel(r, c))
        return;
    Record again;
    expect(TBWriteRead::EncodeChannel(again, c), "a decoded channel cannot be encoded");
    expect(sameBytes(r, again, 0, 3), "channel: RX frequency bytes differ");
    if (c.tx)
        expect(sameBytes(r, again, 4, 7), "channel: TX frequency bytes differ");
    if (!c.decode.isNone())
        expect(sameBytes(r, again, 8, 9), "channel: decode tone bytes differ");
    if (!c.encode.isNone())
        expect(sameBytes(r, again, 10, 11), "channel: encode tone bytes differ");
    expect((r[12] & 0x1F) == again[12], "channel: flag bits differ");
    Channel back;
    expect(TBWriteRead::DecodeChannel(again, back) && back == c, "channel: decoded again it differs");
}

void text(const Record &r)
{
    const QString t = TBWriteRead::DecodeText(r);
    Record again;
    expect(TBWriteRead::EncodeText(again, t), "a decoded text cannot be encoded");
    expect(TBWriteRead::DecodeText(again) == t, "text: decoded again it differs");
    // 0xFF marks the unused end; a text without gaps comes back byte for byte.
    const auto firstFree = std::find(r.begin(), r.end(), quint8(0xFF));
    // If the record holds no 0xFF, firstFree is end, the empty range passes and the whole record
    // must match. "AB" followed by 0xFF bytes must match too. "A", 0xFF, "B" has a gap, so only
    // the text itself is compared.
    if (std::all_of(firstFree, r.end(), [](quint8 b) { return b == 0xFF; }))
        expect(again == r, "text: record differs");
}

// The decoder returns nothing, so every record is encoded. Only the low two bits of byte 0 and
// bytes 1-3 must survive.
void settingsA(const Record &r)
{
    TFun fun;
    TBWriteRead::DecodeSettingsA(r, fun);
    Record again;
    expect(TBWriteRead::EncodeSettingsA(again, fun), "settings A cannot be encoded");
    expect((r[0] & 3) == again[0] && sameBytes(r, again, 1, 3), "settings A: record differs");
    TFun back;
    TBWriteRead::DecodeSettingsA(again, back);
    expect(back == fun, "settings A: decoded again they differ");
}

// Bytes 0-9 must come back whole. Bytes 10-15 are not checked.
void settingsB(const Record &r)
{
    TFun fun;
    TBWriteRead::DecodeSettingsB(r, fun);
    Record again;
    expect(TBWriteRead::EncodeSettingsB(again, fun), "settings B cannot be encoded");
    expect(sameBytes(r, again, 0, 9), "settings B: record differs");
    TFun back;
    TBWriteRead::DecodeSettingsB(again, back);
    expect(back == fun, "settings B: decoded again they differ");
}

// The decoded band value is byte 2 of the record. The model code occupies bytes 3-6, which are
// compared only when the decoded code has four characters.
void identity(const Record &r)
{
    QString code;
    const quint8 band = TBWriteRead::DecodeIdentity(r, code);
    Record again;
    expect(TBWriteRead::EncodeIdentity(again, code, band), "an identity cannot be encoded");
    expect(again[2] == r[2], "identity: band code differs");
    // Blanks and control characters around the code are not part of it.
    if (code.size() == 4)
        expect(sameBytes(r, again, 3, 6), "identity: model code bytes differ");
    QString back;
    expect(TBWriteRead::DecodeIdentity(again, back) == band && back == code, "identity: decoded again it differs");
}

void header(const Record &r)
{
    QString date;
    QString band;
    QString model;
    TBWriteRead::DecodeHeader(r, date, band, model);
    // The reader takes only decimal band digits; the date is written as "yyyy-MM-dd HH:mm".
    const int year = r[9] * 256 + r[8];
    const bool accepted = std::all_of(band.begin(), band.end(), [](QChar c) { return c.isDigit(); })
                          && year >= 1000 && year <= 9999
                          && std::all_of(r.begin() + 10, r.begin() + 14, [](quint8 b) { return b <= 99; });
    // Only records whose fields the reader and writer agree on are round-tripped. For these, bytes
    // 0-13 must match.
    if (!accepted)
        return;
    Record again;
    expect(TBWriteRead::EncodeHeader(again, date, band, model), "a decoded header cannot be encoded");
    expect(sameBytes(r, again, 0, 13), "header: record differs");
}

}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    StartFuzzing(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // An empty input has no kind byte, so it tests nothing.
    if (size == 0)
        return 0;
    Record r;
    // Unset bytes stay 0xFF. A 5-byte input copies 4 record bytes and leaves bytes 4-15 at 0xFF,
    // and input past 17 bytes is ignored.
    r.fill(0xFF);
    std::copy_n(data + 1, std::min<size_t>(size - 1, r.size()), r.begin());
    switch (data[0] % KindCount) {
    case ChannelRecord: channel(r); break;
    case Text: text(r); break;
    case SettingsA: settingsA(r); break;
    case SettingsB: settingsB(r); break;
    case Identity: identity(r); break;
    case Header: header(r); break;
    }
    return 0;
}
