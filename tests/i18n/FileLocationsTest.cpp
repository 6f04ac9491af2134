/*
 * Checks where the program finds and writes its settings, language files and manuals, given the
 * program folder, the user's configuration folder and a shared folder of shipped files. Each test
 * gets a fresh scratch tree, writes the files it needs and compares the paths from LocateFiles and
 * the lookup helpers as plain strings, so every folder path ends in '/'. A writable SysInfo.Ini
 * beside the program makes the start portable, with the program folder as the one place. Otherwise
 * reads look in the user folder and then the shared one, and writes go to the user folder. The
 * last test starts TfMaindb on the tree and checks the globals it fills.
 */
#include "core/app/Globals.h"
#include "core/app/SysInfo.h"
#include "core/app/TfMaindb.h"
#include "core/base/FileLocations.h"
#include "core/base/TALL.h"
#include "core/i18n/LanguageTexts.h"
#include "core/i18n/TLanguage.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

// A scratch tree: bin/ for the executable, share/zq410/ for the shipped files, home/ for the
// user's configuration folder.
class FileLocationsTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so no test works in a tree that was
    // not made.
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        // Only home/ is made. The user folder home/zq410/ starts out absent, so seeding must
        // create it, and a file put at that path can stop it.
        for (const char *sub : {"bin", "share/zq410/help", "home"})
            ASSERT_TRUE(QDir(root.path()).mkpath(QString::fromLatin1(sub)));
    }

    QString path(const QString &relative) const { return root.path() + QLatin1Char('/') + relative; }
    // Folder paths end in '/' so tests can append file names and compare them with the strings the
    // helpers return.
    QString bin() const { return path(QStringLiteral("bin/")); }
    QString shared() const { return path(QStringLiteral("share/zq410/")); }
    QString user() const { return path(QStringLiteral("home/zq410/")); }

    // Parent folders are made first, so files can go into home/zq410/ before anything has created
    // it. A failed ASSERT here only leaves this helper; the calling test keeps running.
    void write(const QString &relative, const QByteArray &body) const
    {
        QFile file(path(relative));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(body);
    }

    // An unreadable or absent file yields the marker "<missing>". A comparison with expected
    // contents then fails instead of matching empty data.
    QByteArray read(const QString &absolute) const
    {
        QFile file(absolute);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // The usual installed layout; the arguments are program folder, user folder and shared folder,
    // in that order.
    FileLocations installed() const { return LocateFiles(bin(), user(), shared()); }

    QTemporaryDir root;
};

TEST_F(FileLocationsTest, AWritableSysInfoBesideTheProgramMakesItPortable)
{
    // Both states run in one tree: first with the writable file, then without it.
    for (const bool beside : {true, false}) {
        SCOPED_TRACE(beside ? "SysInfo.Ini beside the program" : "none beside the program");
        // Removal at the top of each pass keeps the file of the first pass from making the second
        // pass portable too.
        QFile::remove(bin() + "SysInfo.Ini");
        if (beside)
            write("bin/SysInfo.Ini", "[SysInfo]\n");
        const FileLocations files = installed();
        EXPECT_EQ(files.portable, beside);
        EXPECT_EQ(SysInfoWritePath(bin(), files), beside ? bin() + "SysInfo.Ini" : user() + "SysInfo.Ini");
        // When not portable, reads fall to the shipped copy while the user has none yet, but
        // writes aim at the user folder.
        EXPECT_EQ(SysInfoReadPath(bin(), files), beside ? bin() + "SysInfo.Ini" : shared() + "SysInfo.Ini");
        // Portable mode looks only in the program folder. Otherwise language files are searched in
        // the user folder first, then the shared one.
        EXPECT_EQ(LanguageFolders(bin(), files), beside ? QStringList{bin()} : QStringList({user(), shared()}));
        EXPECT_EQ(ManualFolders(bin(), files), QStringList{(beside ? bin() : shared()) + "help/"});
    }
}

TEST_F(FileLocationsTest, AReadOnlySysInfoBesideTheProgramMeansInstalled)
{
    write("bin/SysInfo.Ini", "[SysInfo]\n");
    // Only the owner's read bit stays set. Where the current user can still write the file, as an
    // administrator may, the two states cannot be told apart and the test is skipped.
    QFile::setPermissions(bin() + "SysInfo.Ini", QFileDevice::ReadOwner);
    if (QFileInfo(bin() + "SysInfo.Ini").isWritable())
        GTEST_SKIP() << "this user may write read-only files";
    EXPECT_FALSE(HoldsWritableSysInfo(bin()));
    EXPECT_FALSE(installed().portable);
}

TEST_F(FileLocationsTest, SharedFilesFallBackToTheProgramsFolderWhenNotInstalled)
{
    // The shared folder given does not exist, so the shipped files are looked for beside the
    // program.
    const FileLocations files = LocateFiles(bin(), user(), path("nowhere/share/zq410"));
    EXPECT_FALSE(files.portable);
    EXPECT_EQ(files.sharedDir, bin());
    // DefaultSharedFolder derives share/zq410/ from the program folder, whether or not that path
    // ends in '/'.
    EXPECT_EQ(DefaultSharedFolder(bin()), shared());
    EXPECT_EQ(DefaultSharedFolder(path("bin")), shared());
}

TEST_F(FileLocationsTest, TheUsersSettingsAreCreatedOnceFromTheShippedDefault)
{
    write("share/zq410/SysInfo.Ini", "[SysInfo]\nLanguage=English|Chinese\n");
    // The shipped copy is read-only, as an installed one may be, yet the copy made for the user
    // must still come out writable.
    QFile::setPermissions(shared() + "SysInfo.Ini", QFileDevice::ReadOwner | QFileDevice::ReadOther);
    const FileLocations files = installed();
    EXPECT_EQ(SysInfoReadPath(bin(), files), shared() + "SysInfo.Ini");

    // An empty string means success, and the seeded file holds the shipped bytes unchanged.
    EXPECT_EQ(SeedUserSysInfo(files), QString());
    EXPECT_EQ(read(user() + "SysInfo.Ini"), QByteArray("[SysInfo]\nLanguage=English|Chinese\n"));
    EXPECT_TRUE(QFileInfo(user() + "SysInfo.Ini").isWritable());
    // Once the user has a copy, reads switch from the shared file to it.
    EXPECT_EQ(SysInfoReadPath(bin(), files), user() + "SysInfo.Ini");

    // The user's own file is never replaced.
    write("home/zq410/SysInfo.Ini", "[SysInfo]\nCom=COM3\n");
    // Seeding again still reports success.
    EXPECT_EQ(SeedUserSysInfo(files), QString());
    EXPECT_EQ(read(user() + "SysInfo.Ini"), QByteArray("[SysInfo]\nCom=COM3\n"));
}

TEST_F(FileLocationsTest, AUserFolderThatCannotBeMadeIsReported)
{
    // A plain file sits where the user folder should be, so the folder cannot be made and seeding
    // fails.
    write("home/zq410", "a file where the folder should be");
    const FileLocations files = installed();
    // The error names the target file with the platform's native separators, and reads stay on the
    // shipped copy.
    EXPECT_EQ(SeedUserSysInfo(files), "Unable to write to " + QDir::toNativeSeparators(user() + "SysInfo.Ini"));
    EXPECT_EQ(SysInfoReadPath(bin(), files), shared() + "SysInfo.Ini");
}

TEST_F(FileLocationsTest, LanguageFilesComeFromTheUserFirstThenTheShippedOnes)
{
    write("share/zq410/English.Ini", "shipped");
    write("share/zq410/Chinese.Ini", "shipped");
    write("home/zq410/English.Ini", "user");
    const FileLocations files = installed();
    // A file the user has wins over the shipped one. A name found nowhere resolves to the user
    // folder, and a default FileLocations falls back to the program folder.
    EXPECT_EQ(FindLanguageFile(bin(), files, "English"), user() + "English.Ini");
    EXPECT_EQ(FindLanguageFile(bin(), files, "Chinese"), shared() + "Chinese.Ini");
    EXPECT_EQ(FindLanguageFile(bin(), files, "Klingon"), user() + "Klingon.Ini");
    EXPECT_EQ(FindLanguageFile(bin(), FileLocations{}, "English"), bin() + "English.Ini");
}

TEST_F(FileLocationsTest, HelpPrefersTheCompiledHelpThenTheLanguagesManualThenEnglish)
{
    struct Case
    {
        const char *name;
        QStringList present;
        const char *language;
        QString expected;
    };
    const QString bin = this->bin();
    const QString manual = shared() + "help/";
    // The order tried is the language's compiled help beside the program, then the language's
    // manual, then the English manual. An empty language name still finds the English manual, and
    // compiled help of another language is not taken.
    const Case cases[] = {
        {"nothing", {}, "Chinese", QString()},
        {"compiled help beside the program", {"bin/QM_Chinese.chm", "share/zq410/help/QM_Chinese.html"}, "Chinese",
         bin + "QM_Chinese.chm"},
        {"manual of the language", {"share/zq410/help/QM_Chinese.html", "share/zq410/help/QM_English.html"}, "Chinese",
         manual + "QM_Chinese.html"},
        {"English manual stands in", {"share/zq410/help/QM_English.html"}, "Chinese", manual + "QM_English.html"},
        {"empty language name", {"share/zq410/help/QM_English.html"}, "", manual + "QM_English.html"},
        {"another language's compiled help is not taken", {"bin/QM_English.chm"}, "Chinese", QString()},
    };
    // Each case first removes all four candidate files and then creates only its own, so no result
    // carries over between cases.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString &f : {QString("bin/QM_Chinese.chm"), QString("bin/QM_English.chm"),
                                 QString("share/zq410/help/QM_Chinese.html"), QString("share/zq410/help/QM_English.html")})
            QFile::remove(path(f));
        for (const QString &f : c.present)
            write(f, "help");
        EXPECT_EQ(FindHelpFile(bin, installed(), "QM", QString::fromLatin1(c.language)), c.expected);
    }
}

TEST_F(FileLocationsTest, AnInstalledStartReadsTheShippedFilesAndKeepsTheUsersSettings)
{
    write("share/zq410/SysInfo.Ini", "[SysInfo]\nLanguage=English|Chinese\nDefaultLanguage=1\n");
    write("share/zq410/Chinese.Ini", "[Language]\nReadOk=shipped\nWriteOk=shipped\n");
    write("home/zq410/Chinese.Ini", "[Language]\nReadOk=mine\n");
    // Held on the heap and released when the test ends. The constructor fills the globals ALL and
    // Language from the tree.
    auto db = std::make_unique<TfMaindb>(bin(), installed());
    EXPECT_EQ(ALL->AppDir, bin());
    // DefaultLanguage=1 picks, counting from zero, the second name of Language=English|Chinese,
    // which is Chinese.
    EXPECT_EQ(ALL->LanguageName, "Chinese");
    // The user's Chinese.Ini takes the place of the shipped one entirely. Its ReadOk is used, and
    // WriteOk, absent from it, falls back to the built-in TLanguage default rather than the
    // shipped value.
    EXPECT_EQ(Language->ReadOk, "mine");
    EXPECT_EQ(Language->WriteOk, TLanguage().WriteOk);

    ALL->PortName = "COM9";
    // Saving goes to the user's copy, which began as the shipped file and so still carries its
    // Language line. Neither the shared file nor the program folder is written.
    EXPECT_EQ(WriteSysInfo(*ALL, *Language), QString());
    EXPECT_TRUE(read(user() + "SysInfo.Ini").contains("Com=COM9"));
    EXPECT_TRUE(read(user() + "SysInfo.Ini").contains("Language=English|Chinese"));
    EXPECT_FALSE(read(shared() + "SysInfo.Ini").contains("COM9"));
    EXPECT_FALSE(QFile::exists(bin() + "SysInfo.Ini"));
}

}
