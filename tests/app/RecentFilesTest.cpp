/*
 * Tests the plain helpers behind the recent-files menu, the first folder of file dialogs, and
 * files dropped on the window. Each helper is driven by a table of cases: a list before and after,
 * a pair of paths, files and their captions, or URLs in mime data. Path comparison differs by
 * platform: on Windows and macOS names that differ only in case count as one file, elsewhere they
 * do not. StartFolder runs against a temporary home folder so the result does not depend on the
 * machine.
 */
#include "core/app/RecentFiles.h"
#include "core/base/DroppedFile.h"

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

TEST(RecentFiles, NewestFirstWithoutRepeatsAndAtMostFour)
{
    const struct
    {
        const char *what;
        QStringList before;
        QString added;
        QStringList after;
    } cases[] = {
        {"first file", {}, "/d/a.dat", {"/d/a.dat"}},
        {"goes in front", {"/d/a.dat", "/d/b.dat"}, "/d/c.dat", {"/d/c.dat", "/d/a.dat", "/d/b.dat"}},
        {"used again moves to the front", {"/d/a.dat", "/d/b.dat", "/d/c.dat"}, "/d/c.dat",
         {"/d/c.dat", "/d/a.dat", "/d/b.dat"}},
        {"the same file by another spelling", {"/d/a.dat", "/d/b.dat"}, "/d/x/../b.dat", {"/d/x/../b.dat", "/d/a.dat"}},
        {"the oldest drops off", {"/1.dat", "/2.dat", "/3.dat", "/4.dat"}, "/5.dat",
         {"/5.dat", "/1.dat", "/2.dat", "/3.dat"}},
        {"nothing to add", {"/1.dat"}, "", {"/1.dat"}},
        {"empty entries go", {"", "/1.dat", ""}, "/2.dat", {"/2.dat", "/1.dat"}},
    };
    // Example: adding /d/x/../b.dat to {/d/a.dat, /d/b.dat} gives {/d/x/../b.dat, /d/a.dat}. The
    // new spelling is kept and the old entry for the same file goes. A fifth file pushes the
    // oldest off, so at most four remain.
    for (const auto &c : cases)
        EXPECT_EQ(AddRecentFile(c.before, c.added), c.after) << c.what;
}

TEST(RecentFiles, PathsCompareAsTheFileSystemDoes)
{
    EXPECT_TRUE(SameFilePath("/d/a.dat", "/d/./a.dat"));
    EXPECT_TRUE(SameFilePath("/d/a.dat", "/d//a.dat"));
    EXPECT_FALSE(SameFilePath("/d/a.dat", "/d/b.dat"));
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    EXPECT_TRUE(SameFilePath("C:/D/A.dat", "c:\\d\\a.DAT"));
#else
    EXPECT_FALSE(SameFilePath("/d/A.dat", "/d/a.dat"));
#endif
    // Removal matches by SameFilePath, so /d/./a.dat removes /d/a.dat; a path that is not in the
    // list leaves the list as it is.
    EXPECT_EQ(RemoveRecentFile({"/d/a.dat", "/d/b.dat"}, "/d/./a.dat"), QStringList{"/d/b.dat"});
    EXPECT_EQ(RemoveRecentFile({"/d/a.dat"}, "/d/z.dat"), QStringList{"/d/a.dat"});
}

TEST(RecentFiles, CaptionsNumberTheNamesAndNameTheFolderWhereNamesRepeat)
{
    const struct
    {
        const char *what;
        QStringList files;
        QStringList captions;
    } cases[] = {
        {"names only", {"/home/u/radios/shop.dat", "/x/R&D.dat"}, {"&1 shop.dat", "&2 R&&D.dat"}},
        {"a repeated name", {"/home/u/club/a.dat", "/home/u/b.dat", "/media/R&D/a.dat"},
         {"&1 a.dat (" + QDir::toNativeSeparators("/home/u/club") + ")", "&2 b.dat",
          "&3 a.dat (" + QDir::toNativeSeparators("/media/R&&D") + ")"}},
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
        {"names differing in case are the same name", {"/d/A.dat", "/e/a.dat"},
         {"&1 A.dat (" + QDir::toNativeSeparators("/d") + ")", "&2 a.dat (" + QDir::toNativeSeparators("/e") + ")"}},
#else
        {"names differing in case are other names", {"/d/A.dat", "/e/a.dat"}, {"&1 A.dat", "&2 a.dat"}},
#endif
        {"no files", {}, {}},
    };
    // Captions are numbered from &1, and any & in a name or folder is doubled so it shows as a
    // letter and not as a shortcut. The folder, in native separators, is added only to names that
    // repeat, such as the two a.dat files.
    for (const auto &c : cases)
        EXPECT_EQ(RecentFileCaptions(c.files), c.captions) << c.what;
}

// The first dialog of a new codeplug opens where the user keeps files: never in the program's
// folder, and in the home folder only when there is no documents folder.
TEST(RecentFiles, DialogsStartAtTheFileElseTheLastFolderElseTheDocuments)
{
    // HOME and XDG_CONFIG_HOME point into this temporary folder, so the home and documents folders
    // the helper sees are only the ones the test makes.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray keptHome = qgetenv("HOME");
    const QByteArray keptConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
    ASSERT_TRUE(QDir(home.path()).mkpath("radios"));
    const QString radios = home.filePath("radios");
    const QString documents = home.filePath("Documents");

    EXPECT_EQ(StartFolder(radios + "/a.dat", documents), radios) << "the current file's folder";
    EXPECT_EQ(StartFolder(QString(), radios), radios) << "the folder used last";
    // Documents has not been made yet, so the home folder is the answer; once it is made, the next
    // checks expect Documents.
    EXPECT_EQ(StartFolder(QString(), QString()), QDir::homePath()) << "no documents folder yet";
    ASSERT_TRUE(QDir(home.path()).mkdir("Documents"));
    EXPECT_EQ(StartFolder(QString(), QString()), documents);
    EXPECT_EQ(StartFolder(QString(), home.filePath("unplugged-stick")), documents) << "a folder that is gone";

    // The environment is put back; a XDG_CONFIG_HOME that was unset before is unset again rather
    // than set to empty.
    qputenv("HOME", keptHome);
    if (keptConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", keptConfig);
}

TEST(DroppedFile, OnlyTheFirstUrlWhenItIsALocalDataFile)
{
    const struct
    {
        const char *what;
        QList<QUrl> urls;
        QString file;
    } cases[] = {
        {"one data file", {QUrl::fromLocalFile("/d/a.dat")}, "/d/a.dat"},
        {"upper-case extension", {QUrl::fromLocalFile("/d/A.DAT")}, "/d/A.DAT"},
        {"several: the first", {QUrl::fromLocalFile("/d/a.dat"), QUrl::fromLocalFile("/d/b.dat")}, "/d/a.dat"},
        {"first is no data file", {QUrl::fromLocalFile("/d/a.csv"), QUrl::fromLocalFile("/d/b.dat")}, ""},
        {"not a local file", {QUrl("https://example.com/a.dat")}, ""},
        {"no urls", {}, ""},
    };
    // Each case sets only URLs. Only the first URL counts and the extension check ignores case, so
    // a .csv first hides a .dat second.
    for (const auto &c : cases) {
        QMimeData data;
        data.setUrls(c.urls);
        EXPECT_EQ(DroppedDataFile(&data), c.file) << c.what;
    }
    // Plain text that looks like a path is not a dropped file, and a null mime pointer gives an
    // empty string.
    QMimeData text;
    text.setText("/d/a.dat");
    EXPECT_EQ(DroppedDataFile(&text), QString());
    EXPECT_EQ(DroppedDataFile(nullptr), QString());
}

}
