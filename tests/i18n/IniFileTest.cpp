/*
 * Checks IniFile, which reads and writes INI files, and the CodePage conversions it uses. Reading
 * matches names without regard to case, takes the first match, drops blanks and one pair of quotes
 * around values, and cuts values at 2047 bytes or characters. The encoding comes from a byte order
 * mark, a CodePage key in [Language], or the bytes themselves. Saving replaces keys in place,
 * keeps every other line, uses the file's line ends and writes the encoding that was read. It
 * turns to UTF-8 with a byte order mark only when that encoding cannot hold the text or would read
 * back wrong.
 */
#include "core/base/CodePage.h"
#include "core/base/IniFile.h"
#include "core/i18n/LanguageTexts.h"
#include "core/i18n/TLanguage.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Bytes of text in the legacy Chinese code page. A character the code page cannot hold records a
// test failure.
QByteArray gbk(const QString &text)
{
    QByteArray bytes;
    EXPECT_TRUE(CodePage::fromUnicode(text, bytes));
    return bytes;
}

// Encodes without a byte order mark; tests put the mark in front themselves.
QByteArray utf16(const QString &text, QStringEncoder::Encoding order)
{
    return QStringEncoder(order)(text);
}

class IniFileTest : public ::testing::Test
{
protected:
    // Overwrites any file of that name and returns its full path. The name defaults to Test.Ini,
    // and cases that need another name pass it.
    QString write(const QByteArray &bytes, const QString &name = QStringLiteral("Test.Ini"))
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // EXPECT on open, so a missing file reads as empty bytes and then fails the comparison.
    QByteArray contents(const QString &path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QTemporaryDir dir;
};

struct ReadCase
{
    const char *what;
    QByteArray file;
    const char *section;
    const char *key;
    QString expected;
};

TEST_F(IniFileTest, ReadsLikeThePrivateProfileRoutines)
{
    // A sentinel default tells a missing key apart from an empty value.
    const QString def = QStringLiteral("<default>");
    // Cut values, worked through. Of 3000 ASCII bytes, 2047 are kept. 中 is three bytes in UTF-8,
    // so 682 of them fill 2046 bytes and a 683rd would pass 2047, while x plus 682 fills 2047
    // exactly. In GBK 中 is two bytes, so 1023 fill 2046, and x plus 1023 fill 2047. The cut never
    // splits a character.
    const QList<ReadCase> cases = {
        {"names match without regard to case", "[SysInfo]\nCom=Com3\n", "SYSINFO", "com", "Com3"},
        {"first matching key wins", "[A]\nk=1\nK=2\n", "a", "k", "1"},
        {"first matching section wins", "[A]\nk=1\n[a]\nk=2\n", "A", "k", "1"},
        {"only the first matching section is searched", "[A]\nx=1\n[a]\nk=2\n", "A", "k", def},
        {"blanks around names and values dropped", "  [ A ]  \n \t k \t=  v w \t\n", "A", "k", "v w"},
        {"double quotes dropped", "[A]\nk=\"  v  \"\n", "A", "k", "  v  "},
        {"single quotes dropped", "[A]\nk='v'\n", "A", "k", "v"},
        {"only one pair of quotes", "[A]\nk=\"\"v\"\"\n", "A", "k", "\"v\""},
        {"mismatched quotes kept", "[A]\nk=\"v'\n", "A", "k", "\"v'"},
        {"a lone quote kept", "[A]\nk=\"\n", "A", "k", "\""},
        {"empty value is a value", "[A]\nk=\n", "A", "k", ""},
        {"empty quotes give an empty value", "[A]\nk=\"\"\n", "A", "k", ""},
        {"value keeps its equals signs", "[A]\nk=a=b\n", "A", "k", "a=b"},
        {"comment line", "[A]\n;k=1\n", "A", "k", def},
        {"indented comment line", "[A]\n  ;k=1\nk=2\n", "A", "k", "2"},
        {"line without equals sign is no key", "[A]\nk\n", "A", "k", def},
        {"key before any section belongs to none", "k=1\n[A]\n", "A", "k", def},
        {"missing section", "[A]\nk=1\n", "B", "k", def},
        {"missing key", "[A]\nk=1\n", "A", "j", def},
        {"key of another section", "[A]\n[B]\nk=1\n", "A", "k", def},
        {"CRLF line ends", "[A]\r\nk=v\r\n", "A", "k", "v"},
        {"CR alone ends a line", "[A]\rk=v\rj=w\r", "A", "j", "w"},
        {"mixed line ends", "[A]\r\nx=1\rk=v\n", "A", "k", "v"},
        {"LF CR is two line ends", "[A]\n\rk=v\n\r", "A", "k", "v"},
        {"no line end at the end", "[A]\nk=v", "A", "k", "v"},
        {"section without closing bracket", "[A\nk=v\n", "A", "k", "v"},
        {"UTF-8 BOM dropped", "\xEF\xBB\xBF[A]\nk=v\n", "A", "k", "v"},
        {"UTF-8 text", "[A]\nk=\xE4\xB8\xAD\xE6\x96\x87\n", "A", "k", QStringLiteral("中文")},
        {"GBK text", "[A]\nk=\xD6\xD0\xCE\xC4\n", "A", "k", QStringLiteral("中文")},
        {"ASCII cut to 2047 bytes", "[A]\nk=" + QByteArray(3000, 'x') + "\n", "A", "k", QString(2047, QLatin1Char('x'))},
        {"UTF-8 cut on a character boundary", "[A]\nk=" + QStringLiteral("中").repeated(1000).toUtf8() + "\n", "A",
         "k", QStringLiteral("中").repeated(682)},
        {"UTF-8 cut exactly at 2047", "[A]\nk=x" + QStringLiteral("中").repeated(1000).toUtf8() + "\n", "A", "k",
         QStringLiteral("x") + QStringLiteral("中").repeated(682)},
        {"GBK cut on a character boundary", "[A]\nk=" + gbk(QStringLiteral("中").repeated(1500)) + "\n", "A", "k",
         QStringLiteral("中").repeated(1023)},
        {"GBK cut exactly at 2047", "[A]\nk=x" + gbk(QStringLiteral("中").repeated(1500)) + "\n", "A", "k",
         QStringLiteral("x") + QStringLiteral("中").repeated(1023)},
    };
    for (const ReadCase &c : cases) {
        // Each case writes Test.Ini again, so one case's contents never leak into the next.
        const IniFile ini(write(c.file));
        EXPECT_EQ(ini.readString(QString::fromLatin1(c.section), QString::fromLatin1(c.key), def), c.expected)
            << c.what;
        // contains must agree with readString and be true exactly when a value, even an empty one,
        // was found. No case may therefore expect the sentinel as a real value.
        EXPECT_EQ(ini.contains(QString::fromLatin1(c.section), QString::fromLatin1(c.key)), c.expected != def)
            << c.what;
    }
}

struct EncodingCase
{
    const char *what;
    const char *name;
    QByteArray file;
    IniFile::Encoding encoding;
    const char *section;
    const char *key;
    QString expected;
};

TEST_F(IniFileTest, ChoosesTheEncodingOfFilesFromWindowsEditors)
{
    using E = IniFile::Encoding;
    const QString chinese = QStringLiteral("[Language]\r\nConfirmation=提示\r\n");
    // A byte order mark wins over a CodePage key. That key counts only in a [Language] section,
    // matched regardless of case and blanks, and only for names it knows: 936, windows-1252 and
    // 65001 are honored here, 437 is not. Without either, the bytes decide between GBK, UTF-8 and
    // Windows-1252.
    const QList<EncodingCase> cases = {
        {"Notepad's Unicode (UTF-16 LE)", "Test.Ini", "\xFF\xFE" + utf16(chinese, QStringEncoder::Utf16LE), E::Utf16LE,
         "Language", "Confirmation", QStringLiteral("提示")},
        {"UTF-16 BE", "Test.Ini", "\xFE\xFF" + utf16(chinese, QStringEncoder::Utf16BE), E::Utf16BE, "Language",
         "Confirmation", QStringLiteral("提示")},
        {"Western code page", "French.Ini", "[fMain]\r\na=fen\xEAtre\r\nb=Gr\xF6\xDF" "e\r\nc=90\xB0\r\n", E::Windows1252,
         "fMain", "a", QStringLiteral("fenêtre")},
        {"Western letters that pair like GBK", "German.Ini", "[fMain]\nb=Gr\xF6\xDF" "e\n", E::Windows1252, "fMain", "b",
         QStringLiteral("Größe")},
        {"Western sign before a letter", "German.Ini", "[fMain]\nc=90\xB0" "C \x80\n", E::Windows1252, "fMain", "c",
         QStringLiteral("90°C €")},
        {"small GBK file that is valid UTF-8", "Test.Ini", "[A]\r\nk=\xCD\xA3\xD6\xB9\r\n", E::Gbk, "A", "k",
         QStringLiteral("停止")},
        {"UTF-8 with two-byte characters only", "French.Ini", "[A]\nk=fen\xC3\xAAtre Gr\xC3\xB6\xC3\x9F" "e\n", E::Utf8,
         "A", "k", QStringLiteral("fenêtre Größe")},
        {"UTF-8 Chinese text in the Chinese file", "Chinese.Ini", chinese.toUtf8(), E::Utf8, "Language", "Confirmation",
         QStringLiteral("提示")},
        {"GBK beyond the common characters in the Chinese file", "chinese.ini", "[A]\nk=\x81\x40\xD6\xD0\n", E::Gbk,
         "A", "k", QStringLiteral("丂中")},
        {"named GBK", "Test.Ini", "[Language]\r\nCodePage=936\r\nk=\xD6\xD0\r\n", E::Gbk, "Language", "k",
         QStringLiteral("中")},
        {"named Western over bytes that look Chinese", "Test.Ini", "[language]\nCODEPAGE = windows-1252\nk=\xC0\xE9\xE8\xEA\n",
         E::Windows1252, "Language", "k", QStringLiteral("Àéèê")},
        {"named UTF-8 in the Chinese file", "Chinese.Ini", "[Language]\nCodePage=65001\nk=fen\xC3\xAAtre\n", E::Utf8,
         "Language", "k", QStringLiteral("fenêtre")},
        {"a byte order mark wins over the name", "Test.Ini", "\xEF\xBB\xBF[Language]\nCodePage=936\nk=\xE4\xB8\xAD\n",
         E::Utf8, "Language", "k", QStringLiteral("中")},
        {"the name counts only in [Language]", "Test.Ini", "[SysInfo]\nCodePage=1252\nk=\xCD\xA3\xD6\xB9\n", E::Gbk,
         "SysInfo", "k", QStringLiteral("停止")},
        {"an unknown name is ignored", "Test.Ini", "[Language]\nCodePage=437\nk=\xE4\xB8\xAD\n", E::Utf8, "Language",
         "k", QStringLiteral("中")},
        {"GBK with a rare character of a name", "Names.Ini", gbk(QStringLiteral("[A]\r\nk=中文\r\nname=王堃\r\n")), E::Gbk,
         "A", "name", QStringLiteral("王堃")},
        {"GBK with a rare character alone in its run", "Names.Ini",
         gbk(QStringLiteral("[A]\r\nk=中文\r\npath=/home/堃/a.dat\r\n")), E::Gbk, "A", "path",
         QStringLiteral("/home/堃/a.dat")},
        {"GBK with an en dash, whose second byte is a letter", "Bands.Ini",
         gbk(QStringLiteral("[A]\r\nk=频段 400–470MHz\r\n")), E::Gbk, "A", "k", QStringLiteral("频段 400–470MHz")},
        {"UTF-8 accents side by side", "Portugues.Ini", QStringLiteral("[A]\r\nk=Configuração\r\n").toUtf8(), E::Utf8,
         "A", "k", QStringLiteral("Configuração")},
        {"UTF-8 accents side by side in a path", "SysInfo.Ini", QStringLiteral("[Recent]\nFile1=/home/créée/a.dat\n").toUtf8(),
         E::Utf8, "Recent", "File1", QStringLiteral("/home/créée/a.dat")},
        {"UTF-8 Greek and Cyrillic", "Test.Ini", QStringLiteral("[A]\nk=Ελληνικά Русский\n").toUtf8(), E::Utf8, "A", "k",
         QStringLiteral("Ελληνικά Русский")},
        {"Western accented letter before an ASCII letter", "French.Ini", "[A]\nk=\xC9t\xE9 fen\xEAtre\n",
         E::Windows1252, "A", "k", QStringLiteral("Été fenêtre")},
    };
    for (const EncodingCase &c : cases) {
        const IniFile ini(write(c.file, QString::fromLatin1(c.name)));
        EXPECT_EQ(ini.encoding(), c.encoding) << c.what;
        EXPECT_EQ(ini.readString(QString::fromLatin1(c.section), QString::fromLatin1(c.key), QString()), c.expected)
            << c.what;
        // An unchanged file gives back exactly the bytes it was read from, byte order mark
        // included.
        EXPECT_EQ(ini.toBytes(), c.file) << c.what;
    }
}

TEST_F(IniFileTest, UnicodeFilesAreWrittenBackInTheirOwnEncoding)
{
    // before has no line end after its last line, so the save adds a CRLF there before the
    // appended key. The new section goes at the end, all in the file's byte order and behind its
    // mark.
    const QString before = QStringLiteral("[SysInfo]\r\nChinese=中文|英文\r\nCom=Com1\r\nDefaultLanguage=1");
    const QString after = QStringLiteral("[SysInfo]\r\nChinese=中文|英文\r\nCom=COM3\r\nDefaultLanguage=1\r\n"
                                         "PicID=0\r\n[Ports]\r\nCOM200=/dev/漢\r\n");
    const QList<QPair<QByteArray, QStringEncoder::Encoding>> forms = {{"\xFF\xFE", QStringEncoder::Utf16LE},
                                                                      {"\xFE\xFF", QStringEncoder::Utf16BE}};
    for (const auto &form : forms) {
        const QString path = write(form.first + utf16(before, form.second));
        IniFile ini(path);
        EXPECT_EQ(ini.readString(QStringLiteral("SysInfo"), QStringLiteral("Chinese"), QString()),
                  QStringLiteral("中文|英文"));
        ASSERT_TRUE(ini.writeString(QStringLiteral("SysInfo"), QStringLiteral("Com"), QStringLiteral("COM3")));
        ASSERT_TRUE(ini.writeString(QStringLiteral("SysInfo"), QStringLiteral("PicID"), QStringLiteral("0")));
        ASSERT_TRUE(ini.writeString(QStringLiteral("Ports"), QStringLiteral("COM200"), QStringLiteral("/dev/漢")));
        ASSERT_TRUE(ini.save());
        // The hex of the mark names the failing form.
        EXPECT_EQ(contents(path), form.first + utf16(after, form.second)) << form.first.toHex().constData();
    }
}

TEST_F(IniFileTest, AStrayByteAtTheEndOfAUnicodeFileKeepsWhatFollowsReadable)
{
    // The odd trailing byte 'x' cannot be a UTF-16 unit. It is kept as it is at the very end, new
    // lines go before it, and the file still reads back.
    const QByteArray before = "\xFF\xFE" + utf16(QStringLiteral("[SysInfo]\r\nCom=COM4"), QStringEncoder::Utf16LE) + "x";
    const QString path = write(before);
    IniFile ini(path);
    EXPECT_EQ(ini.toBytes(), before);
    ASSERT_TRUE(ini.writeString(QStringLiteral("SysInfo"), QStringLiteral("PicID"), QStringLiteral("2")));
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(contents(path), "\xFF\xFE" + utf16(QStringLiteral("[SysInfo]\r\nCom=COM4\r\nPicID=2\r\n"), QStringEncoder::Utf16LE) + "x");
    const IniFile again(path);
    EXPECT_EQ(again.readString(QStringLiteral("SysInfo"), QStringLiteral("PicID"), QString()), QStringLiteral("2"));
    EXPECT_EQ(again.readString(QStringLiteral("SysInfo"), QStringLiteral("Com"), QString()), QStringLiteral("COM4"));
}

TEST_F(IniFileTest, NewLinesTakeTheLineEndsOfTheFile)
{
    // Lines end in a CR alone, and the last line has no end. New lines take CR, PicID goes after
    // the last key of [SysInfo] before [Ports], and COM201 goes after the last line.
    const QString path = write("[SysInfo]\rCom=Com1\r[Ports]\rCOM200=/dev/rfcomm0");
    IniFile ini(path);
    ASSERT_TRUE(ini.writeString(QStringLiteral("SysInfo"), QStringLiteral("Com"), QStringLiteral("COM2")));
    ASSERT_TRUE(ini.writeString(QStringLiteral("SysInfo"), QStringLiteral("PicID"), QStringLiteral("0")));
    ASSERT_TRUE(ini.writeString(QStringLiteral("Ports"), QStringLiteral("COM201"), QStringLiteral("/dev/x")));
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(contents(path), QByteArray("[SysInfo]\rCom=COM2\rPicID=0\r[Ports]\rCOM200=/dev/rfcomm0\rCOM201=/dev/x\r"));
}

TEST_F(IniFileTest, WesternFilesStayWestern)
{
    const QString path = write("[fMain]\r\na=fen\xEAtre\r\n", QStringLiteral("French.Ini"));
    IniFile ini(path);
    // Every character written has a Windows-1252 byte, so the file stays in that code page without
    // a byte order mark.
    ASSERT_TRUE(ini.writeString(QStringLiteral("fMain"), QStringLiteral("b"), QStringLiteral("Größe € “90°”")));
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(contents(path), QByteArray("[fMain]\r\na=fen\xEAtre\r\nb=Gr\xF6\xDF" "e \x80 \x93" "90\xB0\x94\r\n"));
    EXPECT_EQ(IniFile(path).readString(QStringLiteral("fMain"), QStringLiteral("b"), QString()),
              QStringLiteral("Größe € “90°”"));
}

TEST_F(IniFileTest, ValuesInUnicodeFilesAreCutTo2047Characters)
{
    // Worked: 2046 中 are 2046 UTF-16 units and the emoji adds two more, 2048 in all. A cut at 2047
    // would split the emoji's pair, so all of it goes and 2046 characters remain. The j line of
    // 3000 x keeps 2047.
    const QString value = QStringLiteral("中").repeated(2046) + QString::fromUtf8("\xF0\x9F\x98\x80");
    const IniFile ini(write("\xFF\xFE" + utf16(QStringLiteral("[A]\nk=") + value + QStringLiteral("\nj=") + QString(3000, QLatin1Char('x')),
                                                QStringEncoder::Utf16LE)));
    EXPECT_EQ(ini.readString(QStringLiteral("A"), QStringLiteral("k"), QString()), QStringLiteral("中").repeated(2046));
    EXPECT_EQ(ini.readString(QStringLiteral("A"), QStringLiteral("j"), QString()), QString(2047, QLatin1Char('x')));
}

TEST_F(IniFileTest, MissingFileGivesDefaults)
{
    const IniFile ini(dir.filePath(QStringLiteral("None.Ini")));
    // A missing file is no error on reading: wasRead reports it, and every lookup gives its
    // default.
    EXPECT_FALSE(ini.wasRead());
    EXPECT_EQ(ini.readString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_FALSE(ini.contains(QStringLiteral("A"), QStringLiteral("k")));
}

TEST_F(IniFileTest, GbkAndUtf8FilesGiveTheSameTexts)
{
    // The same text is encoded two ways. The GBK copy must be detected as GBK and give the same
    // strings as the UTF-8 one.
    const QString text = QStringLiteral("[SysInfo]\r\nLanguage=Chinese|English\r\nChinese=中文|英文\r\n"
                                        "[Language]\r\nConfirmation=提示\r\nExitProgram=确定要退出系统？\r\n"
                                        "ComError=检查所有连接及通信端口设置！\r\n");
    const IniFile utf8(write(text.toUtf8(), QStringLiteral("u.Ini")));
    const IniFile legacy(write(gbk(text), QStringLiteral("g.Ini")));
    EXPECT_EQ(utf8.encoding(), IniFile::Encoding::Utf8);
    EXPECT_EQ(legacy.encoding(), IniFile::Encoding::Gbk);
    const QList<QPair<QString, QString>> keys = {
        {"SysInfo", "Language"}, {"SysInfo", "Chinese"}, {"Language", "Confirmation"},
        {"Language", "ExitProgram"}, {"Language", "ComError"}};
    for (const auto &k : keys) {
        const QString fromUtf8 = utf8.readString(k.first, k.second, QString());
        EXPECT_FALSE(fromUtf8.isEmpty()) << k.second.toStdString();
        EXPECT_EQ(legacy.readString(k.first, k.second, QString()), fromUtf8) << k.second.toStdString();
    }
    EXPECT_EQ(legacy.readString(QStringLiteral("sysinfo"), QStringLiteral("chinese"), QString()),
              QStringLiteral("中文|英文"));
}

TEST_F(IniFileTest, WritingReplacesInPlaceAndKeepsEveryOtherLine)
{
    const QByteArray before = "; settings\r\n"
                              "[Other]\r\n"
                              "Com=keep\r\n"
                              "\r\n"
                              "[SysInfo]\n"
                              "  Com  =  Com1   \r\n"
                              "Unknown = x \r\n"
                              "com=second\r\n"
                              "\r\n"
                              "[Tail]\r\n"
                              "a=b";
    const QString path = write(before);
    IniFile ini(path);
    // The first matching key, found regardless of case, is rewritten in place as key=value,
    // keeping the file's spelling Com and dropping its blanks; the later com=second stays. PicID
    // goes after the last key of [SysInfo], before the blank line. The unterminated a=b gets a
    // line end, and [New] is appended at the end. New lines end in CRLF, while the LF after
    // [SysInfo] is kept.
    ASSERT_TRUE(ini.writeString(QStringLiteral("sysinfo"), QStringLiteral("COM"), QStringLiteral("COM3")));
    ASSERT_TRUE(ini.writeString(QStringLiteral("SysInfo"), QStringLiteral("PicID"), QStringLiteral("2")));
    ASSERT_TRUE(ini.writeString(QStringLiteral("Tail"), QStringLiteral("c"), QStringLiteral("d")));
    ASSERT_TRUE(ini.writeString(QStringLiteral("New"), QStringLiteral("k"), QStringLiteral("v")));
    ASSERT_TRUE(ini.save()) << ini.errorString().toStdString();
    EXPECT_EQ(contents(path), QByteArray("; settings\r\n"
                                         "[Other]\r\n"
                                         "Com=keep\r\n"
                                         "\r\n"
                                         "[SysInfo]\n"
                                         "Com=COM3\r\n"
                                         "Unknown = x \r\n"
                                         "com=second\r\n"
                                         "PicID=2\r\n"
                                         "\r\n"
                                         "[Tail]\r\n"
                                         "a=b\r\n"
                                         "c=d\r\n"
                                         "[New]\r\n"
                                         "k=v\r\n"));
    const IniFile again(path);
    EXPECT_EQ(again.readString(QStringLiteral("SysInfo"), QStringLiteral("Com"), QString()), QStringLiteral("COM3"));
}

TEST_F(IniFileTest, ValuesComeBackAsWritten)
{
    // The file does not exist yet, so the save creates it.
    const QString path = dir.filePath(QStringLiteral("New.Ini"));
    IniFile ini(path);
    // Blanks, either kind of quotes and an empty value must survive the quote-dropping on reading.
    // The default x tells the empty value apart from a missing one.
    const QStringList values = {QStringLiteral("  padded  "), QStringLiteral("\"quoted\""), QStringLiteral("'q'"),
                                QString(), QStringLiteral("中文")};
    for (int i = 0; i < values.size(); ++i)
        ASSERT_TRUE(ini.writeString(QStringLiteral("A"), QStringLiteral("k%1").arg(i), values[i]));
    ASSERT_TRUE(ini.save());
    // A new file is UTF-8 without a byte order mark and is detected as UTF-8 when read again.
    EXPECT_FALSE(contents(path).startsWith("\xEF\xBB\xBF"));
    const IniFile again(path);
    EXPECT_EQ(again.encoding(), IniFile::Encoding::Utf8);
    for (int i = 0; i < values.size(); ++i)
        EXPECT_EQ(again.readString(QStringLiteral("A"), QStringLiteral("k%1").arg(i), QStringLiteral("x")), values[i]);
}

TEST_F(IniFileTest, FileIsWrittenBackInTheEncodingItWasReadIn)
{
    const QString legacyPath = write(QByteArray("[A]\r\nk=\xD6\xD0\xCE\xC4\r\nj=1\r\n"), QStringLiteral("g.Ini"));
    IniFile legacy(legacyPath);
    // A GBK file stays GBK, and a file with a UTF-8 byte order mark keeps both the mark and its LF
    // line ends.
    ASSERT_TRUE(legacy.writeString(QStringLiteral("A"), QStringLiteral("j"), QStringLiteral("英文")));
    ASSERT_TRUE(legacy.save());
    EXPECT_EQ(contents(legacyPath), QByteArray("[A]\r\nk=\xD6\xD0\xCE\xC4\r\nj=\xD3\xA2\xCE\xC4\r\n"));

    const QString bomPath = write(QByteArray("\xEF\xBB\xBF[A]\nk=1\n"), QStringLiteral("b.Ini"));
    IniFile bom(bomPath);
    ASSERT_TRUE(bom.writeString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("英")));
    ASSERT_TRUE(bom.save());
    EXPECT_EQ(contents(bomPath), QByteArray("\xEF\xBB\xBF[A]\nk=\xE8\x8B\xB1\n"));
}

TEST_F(IniFileTest, RefusesWhatCannotBeWritten)
{
    const QString legacyPath = write(QByteArray("[A]\r\nk=\xD6\xD0\r\n"), QStringLiteral("g.Ini"));
    IniFile ini(legacyPath);
    // A value with a line end, a key with '=', a section with ']' and an empty key would break the
    // file's line structure. Each such write is refused, and the file saved afterwards is
    // unchanged.
    EXPECT_FALSE(ini.writeString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("two\nlines")));
    EXPECT_FALSE(ini.writeString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("a CR\ralone")));
    EXPECT_FALSE(ini.writeString(QStringLiteral("A"), QStringLiteral("a=b"), QStringLiteral("v")));
    EXPECT_FALSE(ini.writeString(QStringLiteral("A]"), QStringLiteral("k"), QStringLiteral("v")));
    EXPECT_FALSE(ini.writeString(QStringLiteral("A"), QString(), QStringLiteral("v")));
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(contents(legacyPath), QByteArray("[A]\r\nk=\xD6\xD0\r\n"));
}

// A value the legacy code page has no bytes for (Korean in GBK, Chinese in Windows-1252, an emoji
// in either) turns the whole file into UTF-8 with a byte order mark: every line keeps its text.
TEST_F(IniFileTest, AValueTheCodePageCannotHoldTurnsTheFileIntoUtf8)
{
    const struct
    {
        const char *what;
        QByteArray before;
        const char *name;
        QString value;
        QString after;
    } cases[] = {
        {"Korean in GBK", gbk(QStringLiteral("[SysInfo]\r\nChinese=中文|英文\r\nCom=COM1\r\n")), "SysInfo.Ini",
         QStringLiteral("/home/한글/a.dat"),
         QStringLiteral("[SysInfo]\r\nChinese=中文|英文\r\nCom=COM1\r\n[Recent]\r\nFile1=/home/한글/a.dat\r\n")},
        {"Chinese in Windows-1252", "[SysInfo]\nCom=COM1\nName=fen\xEAtre\n", "French.Ini", QStringLiteral("/d/中.dat"),
         QStringLiteral("[SysInfo]\nCom=COM1\nName=fenêtre\n[Recent]\nFile1=/d/中.dat\n")},
        {"an emoji in GBK", gbk(QStringLiteral("[SysInfo]\nChinese=中文|英文\n")), "SysInfo.Ini",
         QString::fromUtf8("/d/\xF0\x9F\x98\x80.dat"),
         QString::fromUtf8("[SysInfo]\nChinese=中文|英文\n[Recent]\nFile1=/d/\xF0\x9F\x98\x80.dat\n")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = write(c.before, QString::fromLatin1(c.name));
        IniFile ini(path);
        // Precondition: the file is read in a legacy code page, not already as UTF-8.
        ASSERT_NE(ini.encoding(), IniFile::Encoding::Utf8);
        ASSERT_TRUE(ini.writeString(QStringLiteral("Recent"), QStringLiteral("File1"), c.value));
        ASSERT_TRUE(ini.save());
        // The whole file becomes a byte order mark plus the UTF-8 of every earlier line, with
        // [Recent] appended using the file's line ends.
        EXPECT_EQ(contents(path), "\xEF\xBB\xBF" + c.after.toUtf8());
        const IniFile again(path);
        EXPECT_EQ(again.readString(QStringLiteral("Recent"), QStringLiteral("File1"), QString()), c.value);
    }
}

// What is saved reads back as it was written, even where the file's own code page would be
// taken for another on reading: then the byte order mark settles it.
TEST_F(IniFileTest, ASavedFileReadsBackInItsOwnEncoding)
{
    const struct
    {
        const char *what;
        QByteArray before;
        QString value;
        bool marked;
    } cases[] = {
        {"GBK whose only Chinese becomes one rare character", gbk(QStringLiteral("[A]\r\nk=中文\r\n")),
         QStringLiteral("堃"), true},
        {"GBK that stays Chinese", gbk(QStringLiteral("[A]\r\nk=中文\r\n")), QStringLiteral("王小堃"), false},
        {"UTF-8 whose Arabic pairs up like GBK", "[A]\nk=1\n", QStringLiteral("/home/مرحبا"), true},
        {"UTF-8 with accents", "[A]\nk=1\n", QStringLiteral("/home/créée"), false},
        {"Windows-1252 with accents", "[A]\nk=fen\xEAtre\n", QStringLiteral("Größe"), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = write(c.before);
        IniFile ini(path);
        // The encoding as read, to check that an unmarked save keeps it.
        const IniFile::Encoding encoding = ini.encoding();
        ASSERT_TRUE(ini.writeString(QStringLiteral("A"), QStringLiteral("k"), c.value));
        ASSERT_TRUE(ini.save());
        const IniFile again(path);
        EXPECT_EQ(again.readString(QStringLiteral("A"), QStringLiteral("k"), QString()), c.value);
        // A mark is added only where the saved bytes would otherwise read as another encoding: 堃
        // alone in GBK, or Arabic in UTF-8 that pairs up like GBK.
        EXPECT_EQ(contents(path).startsWith("\xEF\xBB\xBF"), c.marked);
        if (!c.marked)
            EXPECT_EQ(again.encoding(), encoding);
    }
}

// Files as translators' editors save them: GBK under another name than Chinese.Ini with
// characters beyond GB2312, and Notepad's UTF-8 without a byte order mark.
TEST_F(IniFileTest, ReadsLanguageFilesOfOtherSystems)
{
    const struct
    {
        const char *file;
        IniFile::Encoding encoding;
        const char *section;
        const char *key;
        QString expected;
    } cases[] = {
        {"Dealer.Ini", IniFile::Encoding::Gbk, "fFrmAbout", "lbAuthor.Caption", QStringLiteral("翻译：王堃")},
        {"Dealer.Ini", IniFile::Encoding::Gbk, "fFrmAbout", "lbBands.Caption", QStringLiteral("频段 400–470MHz")},
        {"Portugues.Ini", IniFile::Encoding::Utf8, "fMainFrm", "nLanguageFileSetup.Caption",
         QStringLiteral("Configuração do idioma")},
        {"Portugues.Ini", IniFile::Encoding::Utf8, "fMainFrm", "nNew.Caption", QStringLiteral("Nouvelle créée")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        // ZQ_I18N_TEST_DATA_DIR is a macro naming the folder of sample language files.
        const QString path = QStringLiteral(ZQ_I18N_TEST_DATA_DIR "/") + QLatin1String(c.file);
        const IniFile ini(path);
        ASSERT_TRUE(ini.wasRead());
        EXPECT_EQ(ini.encoding(), c.encoding);
        EXPECT_EQ(ini.readString(QString::fromLatin1(c.section), QString::fromLatin1(c.key), QString()), c.expected);
    }
    // LoadLanguageTexts fills a TLanguage from a file. Loading a second file into the same object
    // replaces Confirmation.
    TLanguage texts;
    LoadLanguageTexts(texts, QStringLiteral(ZQ_I18N_TEST_DATA_DIR "/Dealer.Ini"));
    EXPECT_EQ(texts.Confirmation, QStringLiteral("提示"));
    EXPECT_EQ(texts.Channel, QStringLiteral("信道"));
    LoadLanguageTexts(texts, QStringLiteral(ZQ_I18N_TEST_DATA_DIR "/Portugues.Ini"));
    EXPECT_EQ(texts.Confirmation, QStringLiteral("Confirmação"));
}

TEST_F(IniFileTest, FailedSaveReportsAndLeavesNothing)
{
    // A plain file stands where the target's folder should be, so the save cannot create the
    // target.
    const QString blocker = write("not a directory", QStringLiteral("blocker"));
    IniFile ini(blocker + QStringLiteral("/SysInfo.Ini"));
    ASSERT_TRUE(ini.writeString(QStringLiteral("SysInfo"), QStringLiteral("Com"), QStringLiteral("COM1")));
    EXPECT_FALSE(ini.save());
    EXPECT_FALSE(ini.errorString().isEmpty());
    // The failed save leaves the blocking file as it was.
    EXPECT_EQ(contents(blocker), QByteArray("not a directory"));
}

TEST(CodePageTest, WesternCodePageCoversEveryByte)
{
    QByteArray all;
    // All 256 byte values must each decode to exactly one character and encode back to the same
    // byte.
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = CodePage::fromWestern(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(text.at(0x80), QChar(0x20AC));
    EXPECT_EQ(text.at(0x81), QChar(0x81));
    EXPECT_EQ(text.at(0x9F), QChar(0x178));
    EXPECT_EQ(text.at(0xE9), QChar(0xE9));
    QByteArray back;
    ASSERT_TRUE(CodePage::toWestern(text, back));
    EXPECT_EQ(back, all);
    // Text with a character outside the code page fails and leaves the output empty.
    EXPECT_FALSE(CodePage::toWestern(QStringLiteral("a中"), back));
    EXPECT_TRUE(back.isEmpty());
}

TEST(CodePageTest, ConvertsBothWays)
{
    QString text;
    ASSERT_TRUE(CodePage::toUnicode(QByteArray("\xD6\xD0\xCE\xC4 ok \xCC\xE1\xCA\xBE"), text));
    EXPECT_EQ(text, QStringLiteral("中文 ok 提示"));
    QByteArray bytes;
    ASSERT_TRUE(CodePage::fromUnicode(QStringLiteral("英文"), bytes));
    EXPECT_EQ(bytes, QByteArray("\xD3\xA2\xCE\xC4"));

    // A lead byte with nothing after it fails, and so does an emoji the code page cannot hold;
    // both leave the output empty.
    EXPECT_FALSE(CodePage::toUnicode(QByteArray("ab\xD6"), text));
    EXPECT_TRUE(text.isEmpty());
    EXPECT_FALSE(CodePage::fromUnicode(QString::fromUtf8("a\xF0\x9F\x98\x80"), bytes));
    EXPECT_TRUE(bytes.isEmpty());
}

}
