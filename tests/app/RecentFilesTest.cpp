#include "app/DroppedFile.h"
#include "app/RecentFiles.h"

#include <QMimeData>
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
    EXPECT_EQ(RemoveRecentFile({"/d/a.dat", "/d/b.dat"}, "/d/./a.dat"), QStringList{"/d/b.dat"});
    EXPECT_EQ(RemoveRecentFile({"/d/a.dat"}, "/d/z.dat"), QStringList{"/d/a.dat"});
}

TEST(RecentFiles, CaptionNumbersTheNameAndShowsAmpersands)
{
    EXPECT_EQ(RecentFileCaption(0, "/home/u/radios/shop.dat"), "&1 shop.dat");
    EXPECT_EQ(RecentFileCaption(3, "/x/R&D.dat"), "&4 R&&D.dat");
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
    for (const auto &c : cases) {
        QMimeData data;
        data.setUrls(c.urls);
        EXPECT_EQ(DroppedDataFile(&data), c.file) << c.what;
    }
    QMimeData text;
    text.setText("/d/a.dat");
    EXPECT_EQ(DroppedDataFile(&text), QString());
    EXPECT_EQ(DroppedDataFile(nullptr), QString());
}

}
