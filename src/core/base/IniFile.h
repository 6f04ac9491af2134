#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A configuration file in the private-profile format: "[Section]" lines and "key=value" lines.
// Reading: section and key names match without regard to case, the first matching section and
// the first matching key in it win, blanks around names and values are dropped, one pair of
// matching quotes around a value is dropped, lines starting with ";" are comments, a value is cut
// to 2047 bytes, and a missing file, section or key gives the caller's default.
// A line ends with CR LF, LF or a CR alone.
// Writing changes only the line of the key written (or adds it); every other line is written back
// byte for byte, in the encoding the file was read in (its byte order mark kept), and the file is
// replaced atomically. A file whose legacy code page cannot hold a value written, or whose bytes
// would be read back in another encoding, becomes UTF-8 with a byte order mark as a whole: every
// line keeps its text, and nothing is lost.
//
// The encoding: a byte order mark decides (UTF-8, UTF-16 LE or BE, as Notepad writes them);
// otherwise a key "CodePage" in section [Language] may name it (936 or GBK, 1252 or
// Windows-1252, 65001 or UTF-8); otherwise the file is UTF-8 when all of it is valid UTF-8 with
// a character of three or more bytes; otherwise GBK when it is Chinese text (the file is named
// Chinese.Ini); otherwise UTF-8 when it is valid UTF-8 whose letters are Western
// (CodePage::looksWestern); otherwise GBK when its bytes look like GBK Chinese
// (CodePage::looksChinese); otherwise UTF-8 when it is valid UTF-8, else Windows-1252.
class IniFile
{
public:
    enum class Encoding { Utf8, Gbk, Windows1252, Utf16LE, Utf16BE };

    // A value is cut to this many bytes, or UTF-16 code units in a UTF-16 file.
    static constexpr int MaxValueBytes = 2047;

    // Reads the whole file now; the file is not kept open.
    explicit IniFile(const QString &path);
    // The same for contents already read; save() writes them to path.
    IniFile(const QString &path, const QByteArray &contents);

    QString path() const { return m_path; }
    // False when the file is missing or cannot be read.
    bool wasRead() const { return m_read; }
    Encoding encoding() const { return m_encoding; }

    QString readString(const QString &section, const QString &key, const QString &defaultValue) const;
    bool contains(const QString &section, const QString &key) const;

    // Changes the key in memory: replaces its value in place, or adds the key at the end of its
    // section, or adds the section at the end of the file. Refuses names and values that cannot
    // stand on one line.
    bool writeString(const QString &section, const QString &key, const QString &value);
    // False for a value writeString refuses: one with a line break.
    static bool canHold(const QString &value);

    // The bytes of the file as it stands in memory, in its encoding.
    QByteArray toBytes() const;
    // Replaces the file on disk with toBytes(). On failure the file is unchanged.
    bool save();
    QString errorString() const { return m_error; }

private:
    struct Line
    {
        QByteArray body;    // the bytes of the line without its ending
        QString ending;     // "\r\n", "\n", "\r", or empty for the last line
        QString text;       // the decoded body
    };
    struct Entry
    {
        int line = -1;
        QString value;
    };

    void parse(const QByteArray &data);
    QString decode(const QByteArray &bytes) const;
    bool encode(const QString &text, QByteArray &bytes) const;
    QByteArray encodeEnding(const QString &ending) const;
    QString cutValue(const QString &value) const;
    int findSection(const QString &section) const;
    int sectionEnd(int sectionLine) const;
    Entry findKey(int sectionLine, const QString &key) const;
    QString lineEnding() const;
    // Re-encodes every line as UTF-8 behind a byte order mark.
    void becomeUnicode();
    // Bytes that a new reading would take for another encoding (a GBK file whose only Chinese is
    // now one rare character, accented letters that pair up like GBK) get the mark.
    void keepRecognisable();

    QString m_path;
    bool m_read = false;
    Encoding m_encoding = Encoding::Utf8;
    QByteArray m_bom;
    QByteArray m_tail;
    QList<Line> m_lines;
    QString m_error;
};
