#include "core/base/IniFile.h"

#include "core/base/CodePage.h"
#include "core/base/SafeFileWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <optional>

namespace {

// The helpers look at a line through views: a lookup scans many lines, and copies of each would
// cost more than the file's whole reading.
bool sectionName(QStringView line, QStringView &name)
{
    const QStringView t = line.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return false;
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    name = (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
    return true;
}

bool keyLine(QStringView line, QStringView &key, QStringView &value)
{
    const QStringView t = line.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('[')))
        return false;
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    if (eq <= 0)
        return false;
    key = t.left(eq).trimmed();
    if (key.isEmpty())
        return false;
    value = t.mid(eq + 1).trimmed();
    if (value.size() >= 2 && value.front() == value.back()
        && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')))
        value = value.mid(1, value.size() - 2);
    return true;
}

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Length of the longest prefix of at most max bytes that ends on a character boundary.
qsizetype utf8Cut(const QByteArray &bytes, qsizetype max)
{
    qsizetype n = max;
    while (n > 0 && (uchar(bytes.at(n)) & 0xC0) == 0x80)
        --n;
    return n;
}

qsizetype gbkCut(const QByteArray &bytes, qsizetype max)
{
    qsizetype i = 0;
    while (i < bytes.size()) {
        const qsizetype step = uchar(bytes.at(i)) >= 0x81 ? 2 : 1;
        if (i + step > max)
            break;
        i += step;
    }
    return i;
}

struct ByteOrderMark
{
    QByteArray bytes;
    IniFile::Encoding encoding;
};

const ByteOrderMark Marks[] = {
    {QByteArray("\xEF\xBB\xBF"), IniFile::Encoding::Utf8},
    {QByteArray("\xFF\xFE"), IniFile::Encoding::Utf16LE},
    {QByteArray("\xFE\xFF"), IniFile::Encoding::Utf16BE},
};

bool isUtf16(IniFile::Encoding encoding)
{
    return encoding == IniFile::Encoding::Utf16LE || encoding == IniFile::Encoding::Utf16BE;
}

// The code page a "CodePage" key of the first [Language] section names. Every candidate
// encoding keeps ASCII as it is, so the key is found before the encoding is known.
std::optional<IniFile::Encoding> namedEncoding(const QByteArray &data)
{
    QByteArray lines = data;
    lines.replace('\r', '\n');
    bool inLanguage = false;
    QStringView name;
    QStringView value;
    for (const QByteArray &line : lines.split('\n')) {
        const QString text = QString::fromLatin1(line);
        if (sectionName(text, name)) {
            if (inLanguage)
                break;
            inLanguage = sameName(name, QStringLiteral("Language"));
        } else if (inLanguage && keyLine(text, name, value) && sameName(name, QStringLiteral("CodePage"))) {
            const struct
            {
                const char *name;
                IniFile::Encoding encoding;
            } known[] = {
                {"936", IniFile::Encoding::Gbk},          {"GBK", IniFile::Encoding::Gbk},
                {"1252", IniFile::Encoding::Windows1252}, {"Windows-1252", IniFile::Encoding::Windows1252},
                {"65001", IniFile::Encoding::Utf8},       {"UTF-8", IniFile::Encoding::Utf8},
            };
            for (const auto &k : known)
                if (sameName(value, QString::fromLatin1(k.name)))
                    return k.encoding;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

IniFile::Encoding legacyEncoding(const QByteArray &data, const QString &path)
{
    if (const auto named = namedEncoding(data))
        return *named;
    bool longSequence = false;
    const bool utf8 = CodePage::isUtf8(data, &longSequence);
    if (utf8 && longSequence)
        return IniFile::Encoding::Utf8;
    if (sameName(QFileInfo(path).completeBaseName(), QStringLiteral("Chinese")))
        return IniFile::Encoding::Gbk;
    // Accented letters of two bytes each may pair up like GBK characters ("çã" reads as "莽茫");
    // as UTF-8 they are letters of one Western alphabet, where GBK read as UTF-8 gives marks and
    // letters of unrelated scripts.
    if (utf8 && CodePage::looksWestern(QString::fromUtf8(data)))
        return IniFile::Encoding::Utf8;
    if (CodePage::looksChinese(data))
        return IniFile::Encoding::Gbk;
    return utf8 ? IniFile::Encoding::Utf8 : IniFile::Encoding::Windows1252;
}

}

IniFile::IniFile(const QString &path)
    : m_path(path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    m_read = true;
    parse(file.readAll());
}

IniFile::IniFile(const QString &path, const QByteArray &contents)
    : m_path(path), m_read(true)
{
    parse(contents);
}

void IniFile::parse(const QByteArray &all)
{
    QByteArray data = all;
    m_encoding = Encoding::Utf8;
    bool marked = false;
    for (const ByteOrderMark &mark : Marks) {
        if (data.startsWith(mark.bytes)) {
            m_bom = mark.bytes;
            m_encoding = mark.encoding;
            data.remove(0, mark.bytes.size());
            marked = true;
            break;
        }
    }
    if (!marked)
        m_encoding = legacyEncoding(data, m_path);

    // Lines are split on code units: CR and LF never occur inside a character of any of the
    // encodings. A UTF-16 file's odd last byte is no character; it stays at the very end, after
    // any line added, so that the lines keep their alignment.
    const qsizetype unit = isUtf16(m_encoding) ? 2 : 1;
    if (data.size() % unit != 0) {
        m_tail = data.right(1);
        data.chop(1);
    }
    auto codeUnit = [&](qsizetype i) -> char16_t {
        if (unit == 1)
            return uchar(data.at(i));
        const char16_t first = uchar(data.at(i));
        const char16_t second = uchar(data.at(i + 1));
        return m_encoding == Encoding::Utf16LE ? char16_t(first | second << 8) : char16_t(first << 8 | second);
    };
    qsizetype start = 0;
    qsizetype i = 0;
    while (start < data.size()) {
        Line line;
        while (i < data.size() && codeUnit(i) != u'\n' && codeUnit(i) != u'\r')
            i += unit;
        line.body = data.mid(start, i - start);
        if (i < data.size()) {
            const bool crlf = codeUnit(i) == u'\r' && i + unit < data.size() && codeUnit(i + unit) == u'\n';
            line.ending = crlf ? QStringLiteral("\r\n") : codeUnit(i) == u'\r' ? QStringLiteral("\r") : QStringLiteral("\n");
            i += unit * line.ending.size();
        }
        line.text = decode(line.body);
        m_lines.append(line);
        start = i;
    }
}

QString IniFile::decode(const QByteArray &bytes) const
{
    switch (m_encoding) {
    case Encoding::Gbk: {
        QString text;
        // A line that is not GBK after all keeps every byte visible.
        return CodePage::toUnicode(bytes, text) ? text : CodePage::fromWestern(bytes);
    }
    case Encoding::Windows1252:
        return CodePage::fromWestern(bytes);
    case Encoding::Utf16LE:
        return QStringDecoder(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless)(bytes);
    case Encoding::Utf16BE:
        return QStringDecoder(QStringDecoder::Utf16BE, QStringDecoder::Flag::Stateless)(bytes);
    case Encoding::Utf8:
        break;
    }
    return QString::fromUtf8(bytes);
}

bool IniFile::encode(const QString &text, QByteArray &bytes) const
{
    switch (m_encoding) {
    case Encoding::Gbk:
        return CodePage::fromUnicode(text, bytes);
    case Encoding::Windows1252:
        return CodePage::toWestern(text, bytes);
    case Encoding::Utf16LE:
        bytes = QStringEncoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::Stateless)(text);
        return true;
    case Encoding::Utf16BE:
        bytes = QStringEncoder(QStringEncoder::Utf16BE, QStringEncoder::Flag::Stateless)(text);
        return true;
    case Encoding::Utf8:
        break;
    }
    bytes = text.toUtf8();
    return true;
}

QByteArray IniFile::encodeEnding(const QString &ending) const
{
    QByteArray bytes;
    encode(ending, bytes);
    return bytes;
}

QString IniFile::cutValue(const QString &value) const
{
    if (isUtf16(m_encoding)) {
        if (value.size() <= MaxValueBytes)
            return value;
        const qsizetype n = value.at(MaxValueBytes - 1).isHighSurrogate() ? MaxValueBytes - 1 : MaxValueBytes;
        return value.left(n);
    }
    // No encoding here takes more than four bytes for a UTF-16 code unit: a short value stays.
    if (value.size() * 4 <= MaxValueBytes)
        return value;
    QByteArray bytes;
    if (!encode(value, bytes) || bytes.size() <= MaxValueBytes)
        return value;
    if (m_encoding == Encoding::Gbk)
        bytes.truncate(gbkCut(bytes, MaxValueBytes));
    else if (m_encoding == Encoding::Utf8)
        bytes.truncate(utf8Cut(bytes, MaxValueBytes));
    else
        bytes.truncate(MaxValueBytes);
    return decode(bytes);
}

int IniFile::findSection(const QString &section) const
{
    QStringView name;
    for (int i = 0; i < m_lines.size(); ++i) {
        if (sectionName(m_lines[i].text, name) && sameName(name, section))
            return i;
    }
    return -1;
}

// The line after the last line of the section that begins at sectionLine.
int IniFile::sectionEnd(int sectionLine) const
{
    QStringView name;
    int i = sectionLine + 1;
    while (i < m_lines.size() && !sectionName(m_lines[i].text, name))
        ++i;
    return i;
}

IniFile::Entry IniFile::findKey(int sectionLine, const QString &key) const
{
    Entry entry;
    const int end = sectionEnd(sectionLine);
    QStringView name;
    QStringView value;
    for (int i = sectionLine + 1; i < end; ++i) {
        if (keyLine(m_lines[i].text, name, value) && sameName(name, key)) {
            entry.line = i;
            entry.value = value.toString();
            break;
        }
    }
    return entry;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const int s = findSection(section);
    if (s < 0)
        return defaultValue;
    const Entry entry = findKey(s, key);
    if (entry.line < 0)
        return defaultValue;
    return cutValue(entry.value);
}

bool IniFile::contains(const QString &section, const QString &key) const
{
    const int s = findSection(section);
    return s >= 0 && findKey(s, key).line >= 0;
}

QString IniFile::lineEnding() const
{
    for (const Line &line : m_lines)
        if (!line.ending.isEmpty())
            return line.ending;
#ifdef Q_OS_WIN
    return QStringLiteral("\r\n");
#else
    return QStringLiteral("\n");
#endif
}

bool IniFile::canHold(const QString &value)
{
    return !value.contains(QLatin1Char('\n')) && !value.contains(QLatin1Char('\r'));
}

bool IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    const QString sectionTrimmed = section.trimmed();
    const QString keyTrimmed = key.trimmed();
    if (sectionTrimmed.isEmpty() || sectionTrimmed.contains(QLatin1Char(']')) || keyTrimmed.isEmpty()
        || keyTrimmed.contains(QLatin1Char('=')) || keyTrimmed.startsWith(QLatin1Char(';'))
        || keyTrimmed.startsWith(QLatin1Char('[')) || !canHold(sectionTrimmed) || !canHold(keyTrimmed)
        || !canHold(value)) {
        m_error = QStringLiteral("Cannot write key \"%1\" of section [%2]").arg(key, section);
        return false;
    }

    // Blanks around a value and a pair of enclosing quotes would be lost on reading; quoting the
    // value keeps it as written.
    QString stored = value;
    if (stored != stored.trimmed()
        || (stored.size() >= 2 && stored.front() == stored.back()
            && (stored.front() == QLatin1Char('"') || stored.front() == QLatin1Char('\''))))
        stored = QLatin1Char('"') + stored + QLatin1Char('"');

    const QString eol = lineEnding();
    auto makeLine = [&](const QString &text, const QString &ending) {
        Line line;
        line.text = text;
        line.ending = ending;
        if (!encode(text, line.body)) {
            // Only a legacy code page fails, and UTF-8 holds every text.
            becomeUnicode();
            encode(text, line.body);
        }
        return line;
    };

    const int s = findSection(sectionTrimmed);
    if (s >= 0) {
        const Entry entry = findKey(s, keyTrimmed);
        if (entry.line >= 0) {
            const Line old = m_lines.at(entry.line);
            const QString name = old.text.left(old.text.indexOf(QLatin1Char('='))).trimmed();
            m_lines[entry.line] = makeLine(name + QLatin1Char('=') + stored, old.ending);
            keepRecognisable();
            return true;
        }
        // After the section's last non-blank line, so blank lines before the next section stay.
        int at = sectionEnd(s);
        while (at > s + 1 && m_lines[at - 1].text.trimmed().isEmpty())
            --at;
        const Line line = makeLine(keyTrimmed + QLatin1Char('=') + stored, eol);
        if (m_lines[at - 1].ending.isEmpty())
            m_lines[at - 1].ending = eol;
        m_lines.insert(at, line);
        keepRecognisable();
        return true;
    }

    if (!m_lines.isEmpty() && m_lines.back().ending.isEmpty())
        m_lines.back().ending = eol;
    // One line at a time, so that a change of encoding while making the second reaches the first.
    m_lines.append(makeLine(QLatin1Char('[') + sectionTrimmed + QLatin1Char(']'), eol));
    m_lines.append(makeLine(keyTrimmed + QLatin1Char('=') + stored, eol));
    keepRecognisable();
    return true;
}

QByteArray IniFile::toBytes() const
{
    QByteArray data = m_bom;
    for (const Line &line : m_lines)
        data += line.body + encodeEnding(line.ending);
    return data + m_tail;
}

void IniFile::becomeUnicode()
{
    m_encoding = Encoding::Utf8;
    m_bom = Marks[0].bytes;
    for (Line &line : m_lines)
        line.body = line.text.toUtf8();
}

void IniFile::keepRecognisable()
{
    if (!m_bom.isEmpty())
        return;
    QByteArray body;
    for (const Line &line : m_lines)
        body += line.body + encodeEnding(line.ending);
    if (legacyEncoding(body, m_path) != m_encoding)
        becomeUnicode();
}

bool IniFile::save()
{
    // The reason stays with the file; the settings tell the user in their own words.
    FileWriteProblem problem;
    if (!WriteFileSafely(m_path, toBytes(), &problem)) {
        m_error = problem.kind == FileWriteProblem::Kind::System
                      ? problem.systemReason
                      : QStringLiteral("%1 of %2 bytes").arg(problem.bytes).arg(problem.total);
        return false;
    }
    m_error.clear();
    return true;
}
