/*
 * Checks how ReadSysInfo and WriteSysInfo move settings between SysInfo.Ini and the shared ALL
 * object, and how the language-list helpers split and pick names. Most tests write raw bytes to
 * the path SysInfoFilePath gives, read them into ALL, change fields, write back and compare the
 * exact bytes on disk. That pins down key order, line endings, kept comment lines, the file's
 * encoding (UTF-16LE, GBK or UTF-8 with a byte order mark) and which lines are added or left
 * alone. WriteSysInfo returns an empty string on success and a text from Language otherwise. The
 * start-up tests rebuild the fixture's db so that its constructor reads the configuration and then
 * the language file.
 */
#include "core/app/Globals.h"
#include "core/app/SysInfo.h"
#include "core/base/IniFile.h"
#include "core/base/TALL.h"
#include "core/i18n/TLanguage.h"
#include "support/CoreFixture.h"
#include "support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>

namespace {

// Every test here works on the fixture's ALL and Language, and on files in the fixture's
// directory.
class SysInfoTest : public CoreFixture
{
protected:
    // The path follows ALL->AppDir, so a test that changes AppDir also moves where this helper
    // writes.
    void writeSysInfo(const QByteArray &body) { writeFile(SysInfoFilePath(*ALL), body); }

    // An ASSERT failing inside this void helper returns only from the helper, and the calling test
    // carries on.
    static void writeFile(const QString &path, const QByteArray &body)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(body);
    }

    // Yields "<missing>" when the file cannot be opened, so a file that was never written cannot
    // pass for an expected empty body.
    QByteArray sysInfo() const
    {
        QFile file(SysInfoFilePath(*ALL));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
};

// With no file, LanguageName is "Chinese" although LanguageIndex is 0. A PictureIndex of 1 is
// written as PicID=0. Only Com, DefaultLanguage and PicID are written; Help and Language are not.
TEST_F(SysInfoTest, NoFileGivesTheDefaultsAndExitCreatesOne)
{
    ReadSysInfo(*ALL);
    EXPECT_EQ(ALL->PortName, QStringLiteral("Com1"));
    EXPECT_EQ(ALL->LanguageIndex, 0);
    EXPECT_EQ(ALL->LanguageName, QStringLiteral("Chinese"));
    EXPECT_EQ(ALL->HelpPrefix, QStringLiteral("QM"));
    EXPECT_EQ(ALL->PictureIndex, 1);

    ALL->PortName = QStringLiteral("COM3");
    EXPECT_EQ(WriteSysInfo(*ALL, *Language), QString());
    // CRLF is turned into LF first, so this checks only the keys and their order, not the line
    // endings of a new file.
    EXPECT_EQ(sysInfo().replace("\r\n", "\n"), QByteArray("[SysInfo]\nCom=COM3\nDefaultLanguage=0\nPicID=0\n"));
}

TEST_F(SysInfoTest, LanguageIndexPicksTheLanguageName)
{
    struct Case
    {
        QByteArray value;
        int index;
        QString name;
    };
    // Any whole number is kept as the index, even outside the two-name list: "2" and "-1" give an
    // empty name. Text, an empty value, "1.5" and a number too large for int ("99999999999") all
    // read as 0 and so pick "English".
    const QList<Case> cases = {
        {"0", 0, "English"}, {"1", 1, "Chinese"}, {"2", 2, ""},     {"-1", -1, ""},
        {"abc", 0, "English"}, {"", 0, "English"}, {"1.5", 0, "English"}, {"99999999999", 0, "English"},
    };
    for (const Case &c : cases) {
        // Each pass overwrites the whole file, so no case sees a value left over from the one
        // before.
        writeSysInfo("[SysInfo]\r\nLanguage=English|Chinese\r\nDefaultLanguage=" + c.value + "\r\n");
        ReadSysInfo(*ALL);
        EXPECT_EQ(ALL->LanguageIndex, c.index) << c.value.constData();
        EXPECT_EQ(ALL->LanguageName, c.name) << c.value.constData();
    }
}

// A DefaultLanguage or PicID that is no number reads as 0, so PicID=y gives PictureIndex 1.
TEST_F(SysInfoTest, ValuesThatAreNoNumbersAreWrittenBackAsZero)
{
    const QByteArray before = "; kept\r\n[SysInfo]\r\nCom=com2\r\nDefaultLanguage=x\r\nHelp=QM\r\n"
                              "Language=English|Chinese\r\nPicID=y\r\n";
    writeSysInfo(before);
    ReadSysInfo(*ALL);
    EXPECT_EQ(ALL->PictureIndex, 1);
    EXPECT_EQ(ALL->LanguageIndex, 0);
    ASSERT_EQ(WriteSysInfo(*ALL, *Language), QString());
    // On writing, such a value is replaced by 0 on its own line. The comment line, the key order
    // and the CRLF endings of the old file all stay as they were.
    EXPECT_EQ(sysInfo(), QByteArray("; kept\r\n[SysInfo]\r\nCom=com2\r\nDefaultLanguage=0\r\nHelp=QM\r\n"
                                    "Language=English|Chinese\r\nPicID=0\r\n"));
}

// The file stores the picture counted from 0 and ALL counts from 1: PicID=3 reads as 4 and is
// written back as 3. The file's own order (PicID before Com) and its LF endings are kept.
TEST_F(SysInfoTest, PictureNumberIsCountedFromOneInsideTheProgram)
{
    writeSysInfo("[SysInfo]\nPicID=3\nCom=COM4\nDefaultLanguage=1\n");
    ReadSysInfo(*ALL);
    EXPECT_EQ(ALL->PictureIndex, 4);
    EXPECT_EQ(ALL->PortName, QStringLiteral("COM4"));
    EXPECT_EQ(ALL->LanguageName, QStringLiteral("English"));
    ASSERT_EQ(WriteSysInfo(*ALL, *Language), QString());
    EXPECT_EQ(sysInfo(), QByteArray("[SysInfo]\nPicID=3\nCom=COM4\nDefaultLanguage=1\n"));

    // 2147483647 is the largest int, so adding one cannot be held. The read falls back to
    // PictureIndex 1, the same as for a value that is no number.
    writeSysInfo("[SysInfo]\nPicID=2147483647\n");
    ReadSysInfo(*ALL);
    EXPECT_EQ(ALL->PictureIndex, 1);
}

// Only a value that reads as 0 after trimming spaces switches the option off; "yes" and an empty
// value leave it on.
TEST_F(SysInfoTest, VerifyOptionIsOnByDefaultAndKeptOnceSwitchedOff)
{
    const struct
    {
        QByteArray value;
        bool on;
    } cases[] = {{"1", true}, {"0", false}, {" 0 ", false}, {"yes", true}, {"", true}};
    for (const auto &c : cases) {
        writeSysInfo("[SysInfo]\nCom=COM2\nVerifyAfterWrite=" + c.value + "\n");
        ReadSysInfo(*ALL);
        EXPECT_EQ(ALL->VerifyAfterWrite, c.on) << c.value.constData();
    }

    writeSysInfo("[SysInfo]\nCom=COM2\n");
    ReadSysInfo(*ALL);
    EXPECT_TRUE(ALL->VerifyAfterWrite);
    // While the option is on and the file has no line for it, no line is written.
    ASSERT_EQ(WriteSysInfo(*ALL, *Language), QString());
    EXPECT_EQ(sysInfo(), QByteArray("[SysInfo]\nCom=COM2\nDefaultLanguage=0\nPicID=0\n")) << "no line while on";
    ALL->VerifyAfterWrite = false;
    ASSERT_EQ(WriteSysInfo(*ALL, *Language), QString());
    // Once off, VerifyAfterWrite=0 is appended after the existing keys.
    EXPECT_EQ(sysInfo(), QByteArray("[SysInfo]\nCom=COM2\nDefaultLanguage=0\nPicID=0\nVerifyAfterWrite=0\n"));
    // Setting the field to true before reading shows that ReadSysInfo takes the value from the
    // file, not from memory.
    ALL->VerifyAfterWrite = true;
    ReadSysInfo(*ALL);
    EXPECT_FALSE(ALL->VerifyAfterWrite);
    // Switched on again, the line stays and says so.
    ALL->VerifyAfterWrite = true;
    ASSERT_EQ(WriteSysInfo(*ALL, *Language), QString());
    EXPECT_EQ(sysInfo(), QByteArray("[SysInfo]\nCom=COM2\nDefaultLanguage=0\nPicID=0\nVerifyAfterWrite=1\n"));
}

// A plain file named "blocker" stands where AppDir's directory should be, so SysInfo.Ini cannot be
// created. The message names the path in native separators.
TEST_F(SysInfoTest, FailedWriteNamesTheFileAndChangesNothing)
{
    writeFile(pathOf(QStringLiteral("blocker")), "a file where the directory should be");
    ALL->AppDir = pathOf(QStringLiteral("blocker")) + QLatin1Char('/');
    ALL->PortName = QStringLiteral("COM1");
    EXPECT_EQ(WriteSysInfo(*ALL, *Language),
              Language->SysInfoNotWritten.arg(QDir::toNativeSeparators(SysInfoFilePath(*ALL))));
}

// The configuration written at exit onto a disk that fills up: reported by name, old file kept.
TEST_F(SysInfoTest, WriteOntoAFullDiskKeepsTheOldFile)
{
    // CRLF endings and a comment line make any partial rewrite show up in the byte comparison at
    // the end.
    const QByteArray old("; kept as it is\r\n[SysInfo]\r\nCom=COM2\r\nDefaultLanguage=1\r\nHelp=QM\r\n");
    // ForEachFullDisk runs the body once for each disk it sets up under the test directory. The
    // old file is written before whileFull, and only the WriteSysInfo call runs while the disk is
    // full.
    ForEachFullDisk(dir.path() + QLatin1Char('/'), old.size() / 2, [&](const FullDisk &disk) {
        ALL->AppDir = disk.dir();
        writeSysInfo(old);
        ALL->PortName = QStringLiteral("COM7");
        ALL->LanguageIndex = 0;
        QString problem;
        disk.whileFull([&] { problem = WriteSysInfo(*ALL, *Language); });
        EXPECT_EQ(problem, Language->SysInfoNotWritten.arg(QDir::toNativeSeparators(SysInfoFilePath(*ALL))));
        // The file must still be byte for byte the old one, so a failed write may not leave a
        // truncated or half-replaced file behind.
        EXPECT_EQ(sysInfo(), old);
    });
}

TEST(LanguageListRule, SplitsAtEveryBar)
{
    // Empty pieces at the start or in the middle are kept, and one trailing empty piece is
    // dropped: "English|" gives one name, "|" gives one empty name and "" gives none. Spaces
    // around names are kept.
    const QList<QPair<QString, QStringList>> cases = {
        {"English|Chinese", {"English", "Chinese"}},
        {"English|", {"English"}},
        {"English||Chinese", {"English", "", "Chinese"}},
        {"|English", {"", "English"}},
        {"|", {""}},
        {"", {}},
        {"English", {"English"}},
        {" English | Chinese ", {" English ", " Chinese "}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(SplitLanguageList(c.first), c.second) << c.first.toStdString();
        // Running from -1 to size tests one index past each end; PickLanguageName returns an empty
        // string there.
        for (int i = -1; i <= c.second.size(); ++i)
            EXPECT_EQ(PickLanguageName(c.first, i), i >= 0 && i < c.second.size() ? c.second[i] : QString())
                << c.first.toStdString() << " " << i;
    }
}

TEST_F(SysInfoTest, NotepadUnicodeFileIsReadAndStaysUnicode)
{
    // FF FE is the UTF-16LE byte order mark that Notepad writes before the encoded text.
    const auto utf16 = [](const QString &text) { return QByteArray("\xFF\xFE") + QStringEncoder(QStringEncoder::Utf16LE)(text); };
    writeSysInfo(utf16(QStringLiteral("[SysInfo]\r\nLanguage=English|Chinese\r\nEnglish=English|中文\r\n"
                                      "DefaultLanguage=1\r\nCom=COM4\r\n")));
    ReadSysInfo(*ALL);
    EXPECT_EQ(ALL->PortName, QStringLiteral("COM4"));
    EXPECT_EQ(ALL->LanguageName, QStringLiteral("Chinese"));

    ALL->PortName = QStringLiteral("COM5");
    EXPECT_EQ(WriteSysInfo(*ALL, *Language), QString());
    // The rewrite stays UTF-16LE with its mark and CRLF endings. Com is changed in place and PicID
    // is appended.
    EXPECT_EQ(sysInfo(), utf16(QStringLiteral("[SysInfo]\r\nLanguage=English|Chinese\r\nEnglish=English|中文\r\n"
                                              "DefaultLanguage=1\r\nCom=COM5\r\nPicID=0\r\n")));
}

// ReadLanguageLists appends to both lists rather than replacing them, as the surviving "kept"
// entry shows.
TEST_F(SysInfoTest, LanguageListsAreAppended)
{
    QStringList display = {"kept"};
    QStringList files;
    ALL->LanguageName = QStringLiteral("English");
    ReadLanguageLists(*ALL, display, files);
    // With no SysInfo.Ini the built-in lists apply, and their display names come out in Chinese
    // even though LanguageName is English.
    EXPECT_EQ(files, QStringList({"Chinese", "English"}));
    EXPECT_EQ(display, QStringList({"kept", "中文", "英文"}));

    // The display list is looked up under a key named by LanguageName. "english" matching
    // "English" shows the lookup ignores case.
    writeSysInfo("[SysInfo]\nLanguage=English|Chinese|German\nenglish=English|Chinese|German\n"
                 "Chinese=英文|中文\n");
    display.clear();
    files.clear();
    ReadLanguageLists(*ALL, display, files);
    EXPECT_EQ(files, QStringList({"English", "Chinese", "German"}));
    EXPECT_EQ(display, QStringList({"English", "Chinese", "German"}));

    // files is not cleared here, and only display is checked afterwards.
    display.clear();
    ALL->LanguageName = QStringLiteral("Chinese");
    ReadLanguageLists(*ALL, display, files);
    // The Chinese key has two names for three languages, and display takes just those two.
    EXPECT_EQ(display, QStringList({"英文", "中文"}));

    display.clear();
    ALL->LanguageName.clear();
    ReadLanguageLists(*ALL, display, files);
    // With no LanguageName, display falls back to the built-in names.
    EXPECT_EQ(display, QStringList({"中文", "英文"}));
}

TEST_F(SysInfoTest, StartUpReadsTheConfigurationThenTheMessageTexts)
{
    // DefaultLanguage=1 in the list Chinese|English picks English, and PicID=1 gives PictureIndex
    // 2.
    writeSysInfo("[SysInfo]\nLanguage=Chinese|English\nDefaultLanguage=1\nCom=COM7\nHelp=ZQ\nPicID=1\n");
    writeFile(pathOf(QStringLiteral("English.Ini")), "[Language]\nReadOk=Reading finished!\n");
    // The old db is released before the new one is built, and building it re-reads the files in
    // the directory.
    db.reset();
    db = std::make_unique<TfMaindb>(dir.path());
    EXPECT_EQ(ALL->LanguageName, QStringLiteral("English"));
    EXPECT_EQ(ALL->LanguageIndex, 1);
    EXPECT_EQ(ALL->PortName, QStringLiteral("COM7"));
    EXPECT_EQ(ALL->HelpPrefix, QStringLiteral("ZQ"));
    EXPECT_EQ(ALL->PictureIndex, 2);
    EXPECT_EQ(Language->ReadOk, QStringLiteral("Reading finished!"));
    // A message that English.Ini does not give keeps TLanguage's built-in text.
    EXPECT_EQ(Language->WriteOk, TLanguage().WriteOk);
}

TEST_F(SysInfoTest, AFreshStartIsEnglishThroughout)
{
    // Copies the shipped SysInfo.Ini and both language files, as an installation would have them.
    for (const char *name : {"SysInfo.Ini", "English.Ini", "Chinese.Ini"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZQ_SOURCE_DATA_DIR "/") + QString::fromLatin1(name),
                                pathOf(QString::fromLatin1(name))));
    db.reset();
    db = std::make_unique<TfMaindb>(dir.path());
    EXPECT_EQ(ALL->LanguageName, QStringLiteral("English"));
    EXPECT_EQ(ALL->LanguageIndex, 0);
    EXPECT_EQ(Language->ExitProgram, QStringLiteral("Do you want to exit the program?"));
    // The two texts are joined with nothing between them, so the space in "Channel Information"
    // must come from one of them.
    EXPECT_EQ(Language->Channel + Language->Info, QStringLiteral("Channel Information"));
}

TEST(ShippedSysInfo, StartsInEnglishAndOffersChinese)
{
    // A local TALL reads straight from the source data directory and leaves the fixture's ALL
    // alone.
    TALL all;
    all.AppDir = QStringLiteral(ZQ_SOURCE_DATA_DIR "/");
    ReadSysInfo(all);
    EXPECT_EQ(all.LanguageName, QStringLiteral("English"));
    EXPECT_EQ(all.LanguageIndex, 0);
    EXPECT_EQ(all.PortName, QStringLiteral("Com1"));
    EXPECT_EQ(all.HelpPrefix, QStringLiteral("QM"));
    EXPECT_EQ(all.PictureIndex, 1);

    QStringList display;
    QStringList files;
    ReadLanguageLists(all, display, files);
    EXPECT_EQ(files, QStringList({"English", "Chinese"}));
    EXPECT_EQ(display, QStringList({"English", "Chinese"}));
    display.clear();
    all.LanguageName = QStringLiteral("Chinese");
    ReadLanguageLists(all, display, files);
    EXPECT_EQ(display, QStringList({"英文", "中文"}));
    // Each file name in the shipped list must have a shipped .Ini beside it.
    for (const QString &name : files)
        EXPECT_TRUE(QFile::exists(all.AppDir + name + QStringLiteral(".Ini"))) << name.toStdString();
}

TEST_F(SysInfoTest, RecentFilesAndLastFolderRoundTrip)
{
    // File2 is empty, and File4 names a.dat again through "/./".
    writeSysInfo("[SysInfo]\nCom=COM2\n[Recent]\nFile1=/d/a.dat\nFile2=\nFile3=/d/b.dat\nFile4=/d/./a.dat\n"
                 "LastFolder=/d\n");
    // The duplicate is recognised after the path is cleaned, so paths are compared in cleaned
    // form.
    ReadSysInfo(*ALL);
    // The empty entry and the second mention of a.dat are gone; the order is kept.
    EXPECT_EQ(ALL->RecentFiles, QStringList({"/d/a.dat", "/d/b.dat"}));
    EXPECT_EQ(ALL->LastFolder, "/d");

    ALL->RecentFiles = {QString::fromUtf8("/d/中文.dat"), "/e/c.dat", "/d/a.dat"};
    ALL->LastFolder = "/e";
    ASSERT_EQ(WriteSysInfo(*ALL, *Language), QString());
    // A file that dropped off the list leaves an empty key, not its name.
    EXPECT_EQ(sysInfo(), QByteArray("[SysInfo]\nCom=COM2\nDefaultLanguage=0\nPicID=0\n[Recent]\nFile1=/d/")
                             + QByteArray("中文") + ".dat\nFile2=/e/c.dat\nFile3=/d/a.dat\nFile4=\nLastFolder=/e\n");
    ALL->RecentFiles.clear();
    ALL->LastFolder.clear();
    ReadSysInfo(*ALL);
    EXPECT_EQ(ALL->RecentFiles, QStringList({QString::fromUtf8("/d/中文.dat"), "/e/c.dat", "/d/a.dat"}));
    EXPECT_EQ(ALL->LastFolder, "/e");
}

// With no recent files and no last folder, no [Recent] section is written at all.
TEST_F(SysInfoTest, NoRecentSectionUntilAFileIsUsed)
{
    writeSysInfo("[SysInfo]\nCom=COM2\n");
    ReadSysInfo(*ALL);
    EXPECT_TRUE(ALL->RecentFiles.isEmpty());
    EXPECT_TRUE(ALL->LastFolder.isEmpty());
    ASSERT_EQ(WriteSysInfo(*ALL, *Language), QString());
    EXPECT_EQ(sysInfo(), QByteArray("[SysInfo]\nCom=COM2\nDefaultLanguage=0\nPicID=0\n"));
}

// A value with a line break cannot stand in the file: it alone is left out, with a message that
// names it; every other setting of the run is saved.
TEST_F(SysInfoTest, AValueWithALineBreakIsLeftOutAndTheRestSaved)
{
    writeSysInfo("[SysInfo]\nCom=COM2\n[Recent]\nFile1=/d/a.dat\nLastFolder=/d\n");
    ReadSysInfo(*ALL);
    ALL->PortName = QStringLiteral("COM\n1");
    ALL->LanguageIndex = 1;
    ALL->RecentFiles = {"/d/new\nline.dat", "/d/b.dat", "/d/a.dat"};
    ALL->LastFolder = QStringLiteral("/e\r\nx");
    const QString message = WriteSysInfo(*ALL, *Language);
    // Each left-out value is quoted and listed in order, with ↵ for each break. "\r\n" counts as
    // one break, so "/e\r\nx" shows as "/e↵x".
    EXPECT_EQ(message, Language->SettingsLeftOut.arg(QDir::toNativeSeparators(SysInfoFilePath(*ALL)),
                                                     QStringLiteral("\"COM↵1\", \"/d/new↵line.dat\", \"/e↵x\"")));
    // The port and the folder keep their old lines; the recent files close up.
    EXPECT_EQ(sysInfo(), QByteArray("[SysInfo]\nCom=COM2\nDefaultLanguage=1\nPicID=0\n[Recent]\nFile1=/d/b.dat\n"
                                    "LastFolder=/d\nFile2=/d/a.dat\n"));
}

// The program writes a recent file whose name has a character beyond GB2312 (a rare character of
// a person's name, an en dash) into a SysInfo.Ini a Chinese editor saved in GBK: the file stays
// GBK and reads back whole, the language lists included.
TEST_F(SysInfoTest, ARecentFileBeyondGb2312KeepsAGbkFileReadable)
{
    // QFile::copy keeps the source file's permissions, so the copy is made writable for the owner
    // before WriteSysInfo has to replace it.
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZQ_I18N_TEST_DATA_DIR "/SysInfo-GBK.Ini"), SysInfoFilePath(*ALL)));
    QFile::setPermissions(SysInfoFilePath(*ALL), QFile::ReadOwner | QFile::WriteOwner);
    ReadSysInfo(*ALL);
    ASSERT_EQ(ALL->LanguageName, QStringLiteral("Chinese"));
    // GBK holds both 堃 and the en dash even though GB2312 does not, so the file can stay GBK.
    const QStringList recent = {QStringLiteral("/home/王堃/a.dat"), QStringLiteral("/d/400–470.dat")};
    ALL->RecentFiles = recent;
    ASSERT_EQ(WriteSysInfo(*ALL, *Language), QString());
    // IniFile works out the encoding from the bytes on disk.
    EXPECT_EQ(IniFile(SysInfoFilePath(*ALL)).encoding(), IniFile::Encoding::Gbk);

    ALL->RecentFiles.clear();
    ReadSysInfo(*ALL);
    EXPECT_EQ(ALL->RecentFiles, recent);
    QStringList display, files;
    ReadLanguageLists(*ALL, display, files);
    // The Chinese display names still decode correctly from the rewritten GBK file.
    EXPECT_EQ(display, QStringList({"中文", "英文"}));
    EXPECT_EQ(files, QStringList({"Chinese", "English"}));
}

// A value GBK cannot hold (Korean) costs nothing: the port, the language, the recent files and
// the folder of the run are saved, and the file becomes UTF-8 with a byte order mark.
TEST_F(SysInfoTest, AValueTheFileCannotHoldKeepsEverySetting)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZQ_I18N_TEST_DATA_DIR "/SysInfo-GBK.Ini"), SysInfoFilePath(*ALL)));
    QFile::setPermissions(SysInfoFilePath(*ALL), QFile::ReadOwner | QFile::WriteOwner);
    ReadSysInfo(*ALL);
    ALL->PortName = QStringLiteral("COM3");
    ALL->LanguageIndex = 1;
    // Hangul cannot be written in GBK, so the file as a whole switches encoding rather than losing
    // a value.
    ALL->RecentFiles = {QStringLiteral("/home/한글/a.dat"), QStringLiteral("/home/王/b.dat")};
    ALL->LastFolder = QStringLiteral("/home/한글");
    ASSERT_EQ(WriteSysInfo(*ALL, *Language), QString());
    // The UTF-8 mark EF BB BF comes first, and the old key order and CRLF endings follow.
    EXPECT_TRUE(sysInfo().startsWith("\xEF\xBB\xBF[SysInfo]\r\nLanguage=Chinese|English\r\n"));

    // A fresh TALL shows the values come from the file, not from what ALL still holds. It copies
    // AppDir and Files from ALL.
    TALL all;
    all.AppDir = ALL->AppDir;
    all.Files = ALL->Files;
    ReadSysInfo(all);
    EXPECT_EQ(all.PortName, QStringLiteral("COM3"));
    // Index 1 in Chinese|English is English, and Help keeps QM from the GBK original.
    EXPECT_EQ(all.LanguageName, QStringLiteral("English"));
    EXPECT_EQ(all.HelpPrefix, QStringLiteral("QM"));
    EXPECT_EQ(all.RecentFiles, ALL->RecentFiles);
    EXPECT_EQ(all.LastFolder, ALL->LastFolder);
    QStringList display, files;
    all.LanguageName = QStringLiteral("Chinese");
    ReadLanguageLists(all, display, files);
    EXPECT_EQ(display, QStringList({"中文", "英文"}));
}

}
