#pragma once

#include <QByteArray>
#include <QString>

// The legacy 8-bit code pages that Windows editors write configuration and language files in:
// the Chinese one (GBK, code page 936) and the Western one (Windows-1252). GBK conversion goes
// through the operating system (iconv on Unix, the code page API on Windows); Windows-1252 is a
// table of its own.
class CodePage
{
public:
    // Decodes GBK bytes. Returns false, leaving text empty, when the bytes are not valid GBK.
    static bool toUnicode(const QByteArray &bytes, QString &text);
    // Encodes into GBK. Returns false, leaving bytes empty, when a character has no GBK form.
    static bool fromUnicode(const QString &text, QByteArray &bytes);

    // Decodes Windows-1252. Every byte has a character: the five bytes the code page leaves
    // unassigned become the control characters of the same value, as on Windows.
    static QString fromWestern(const QByteArray &bytes);
    // Encodes into Windows-1252. Returns false, leaving bytes empty, when a character has no form.
    static bool toWestern(const QString &text, QByteArray &bytes);

    // True when the bytes are valid UTF-8; longSequence tells whether one character took three
    // or four bytes (what every Chinese character does, and no Western text encoded in a legacy
    // code page is likely to imitate).
    static bool isUtf8(const QByteArray &bytes, bool *longSequence = nullptr);
    // True when the bytes read as Chinese text in GBK: the whole of them is GBK (any character of
    // the code page, so also the rare ones of names and the signs such as the en dash, whose
    // second byte may be an ASCII letter), and at least one place holds two characters of the
    // common GB2312 area (both bytes 0xA1 or above) side by side. Western text has single accented
    // letters between ASCII letters and fails the second condition, mostly the first too.
    static bool looksChinese(const QByteArray &bytes);
    // True when every character of the text beyond ASCII is a letter, digit, sign or punctuation
    // of the Latin, Greek or Cyrillic blocks, as the accented letters of Western text in UTF-8
    // are; GBK Chinese read as UTF-8 also gives combining marks, Hebrew, Arabic and the like.
    static bool looksWestern(const QString &text);
};
