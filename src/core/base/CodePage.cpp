/*
 * Converts text to and from two legacy code pages and guesses which encoding a byte string is in.
 * GBK goes through the platform: on Windows a length query followed by the conversion, elsewhere a
 * single iconv pass through UTF-8. Windows-1252 maps bytes 0x80-0x9F through a 32-entry table and
 * passes every other byte through as the same code point. The three detectors work on their own:
 * isUtf8 decodes strictly, looksChinese walks lead and trail byte pairs, and looksWestern checks
 * the Unicode blocks of text that is already decoded.
 */
#include "core/base/CodePage.h"

#include <algorithm>
#include <iterator>

#include <QStringDecoder>

#ifdef Q_OS_WIN
#include <qt_windows.h>

#include <string>
#else
#include <iconv.h>
#endif

#ifdef Q_OS_WIN

namespace {
const UINT GbkCodePage = 936;
}

bool CodePage::toUnicode(const QByteArray &bytes, QString &text)
{
    text.clear();
    if (bytes.isEmpty())
        return true;
    // This first call only measures: with no buffer it returns the UTF-16 length, and
    // MB_ERR_INVALID_CHARS makes invalid GBK give 0, which fails here.
    const int length = MultiByteToWideChar(GbkCodePage, MB_ERR_INVALID_CHARS, bytes.constData(),
                                           int(bytes.size()), nullptr, 0);
    if (length <= 0)
        return false;
    std::wstring wide(size_t(length), L'\0');
    MultiByteToWideChar(GbkCodePage, MB_ERR_INVALID_CHARS, bytes.constData(), int(bytes.size()),
                        wide.data(), length);
    text = QString::fromWCharArray(wide.data(), length);
    return true;
}

bool CodePage::fromUnicode(const QString &text, QByteArray &bytes)
{
    bytes.clear();
    if (text.isEmpty())
        return true;
    const std::wstring wide = text.toStdWString();
    // lossy is set when a character had to be replaced by the default character; that counts as
    // failure rather than writing a substitute.
    BOOL lossy = FALSE;
    const int length = WideCharToMultiByte(GbkCodePage, 0, wide.data(), int(wide.size()), nullptr, 0,
                                           nullptr, &lossy);
    if (length <= 0 || lossy)
        return false;
    bytes.resize(length);
    WideCharToMultiByte(GbkCodePage, 0, wide.data(), int(wide.size()), bytes.data(), length, nullptr,
                        &lossy);
    return !lossy;
}

#else

namespace {

// Runs iconv over the whole input; fails on any byte sequence it cannot convert.
bool convert(const char *to, const char *from, const QByteArray &in, QByteArray &out)
{
    out.clear();
    if (in.isEmpty())
        return true;
    iconv_t cd = iconv_open(to, from);
    if (cd == iconv_t(-1))
        return false;
    // Four output bytes per input byte plus a margin, so that one iconv call holds the whole
    // result; input left unconverted counts as failure and is not retried.
    QByteArray buffer(in.size() * 4 + 16, Qt::Uninitialized);
    char *inPtr = const_cast<char *>(in.constData());
    size_t inLeft = size_t(in.size());
    char *outPtr = buffer.data();
    size_t outLeft = size_t(buffer.size());
    const size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (result == size_t(-1) || inLeft != 0)
        return false;
    buffer.truncate(buffer.size() - qsizetype(outLeft));
    out = buffer;
    return true;
}

}

bool CodePage::toUnicode(const QByteArray &bytes, QString &text)
{
    QByteArray utf8;
    text.clear();
    if (!convert("UTF-8", "GBK", bytes, utf8))
        return false;
    text = QString::fromUtf8(utf8);
    return true;
}

bool CodePage::fromUnicode(const QString &text, QByteArray &bytes)
{
    if (!convert("GBK", "UTF-8", text.toUtf8(), bytes)) {
        bytes.clear();
        return false;
    }
    return true;
}

#endif

namespace {

// The characters of bytes 0x80-0x9F in Windows-1252; the other bytes are Latin-1.
const char16_t WesternHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}

QString CodePage::fromWestern(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const uchar b = uchar(c);
        // Example: byte 0x80 takes WesternHigh[0], and byte 0xE9 passes through as U+00E9.
        text.append(QChar(b >= 0x80 && b < 0xA0 ? WesternHigh[b - 0x80] : char16_t(b)));
    }
    return text;
}

bool CodePage::toWestern(const QString &text, QByteArray &bytes)
{
    bytes.clear();
    // The bytes are built in a local array, so a failure leaves the caller's bytes empty.
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Code points 0x80-0x9F take the table path as well, so only those the table lists can be
        // encoded; the table index plus 0x80 gives the byte, e.g. index 2 gives 0x82.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.append(char(u));
            continue;
        }
        const char16_t *found = std::find(std::begin(WesternHigh), std::end(WesternHigh), u);
        if (found == std::end(WesternHigh))
            return false;
        out.append(char(0x80 + (found - std::begin(WesternHigh))));
    }
    bytes = out;
    return true;
}

bool CodePage::isUtf8(const QByteArray &bytes, bool *longSequence)
{
    if (longSequence)
        *longSequence = false;
    // Stateless, so nothing is held back for a later call and the whole array is judged at once.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    if (decoder.hasError())
        return false;
    if (longSequence)
        *longSequence = std::any_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) >= 0xE0; });
    return true;
}

bool CodePage::looksChinese(const QByteArray &bytes)
{
    bool pair = false;
    bool previousCommon = false;
    qsizetype i = 0;
    while (i < bytes.size()) {
        const uchar lead = uchar(bytes.at(i));
        // An ASCII byte breaks a run: the two common characters must be adjacent, with nothing
        // between them.
        if (lead < 0x80) {
            previousCommon = false;
            ++i;
            continue;
        }
        // A lead of 0x80 or 0xFF, or a lead byte that is the last byte, is not GBK, and the whole
        // string fails.
        if (lead == 0x80 || lead == 0xFF || i + 1 >= bytes.size())
            return false;
        const uchar trail = uchar(bytes.at(i + 1));
        // Trail bytes must lie in 0x40-0xFE and must not be 0x7F.
        if (trail < 0x40 || trail == 0x7F || trail == 0xFF)
            return false;
        const bool common = lead >= 0xA1 && trail >= 0xA1;
        // Example: A1 A1 A1 A1 sets pair on the second character; A1 A1 41 A1 A1 does not, because
        // the ASCII 0x41 clears previousCommon.
        pair = pair || (common && previousCommon);
        previousCommon = common;
        i += 2;
    }
    return pair;
}

bool CodePage::looksWestern(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80)
            continue;
        // Latin-1 Supplement through Latin Extended-B, and Greek with Cyrillic; C1 controls
        // (0x80-0x9F) lie outside and fail.
        const bool block = (u >= 0xA0 && u <= 0x24F) || (u >= 0x370 && u <= 0x4FF);
        if (!block || !(c.isLetterOrNumber() || c.isPunct() || c.isSymbol() || c.isSpace()))
            return false;
    }
    return true;
}
