#include "core/app/Globals.h"
#include "core/i18n/FileWriteMessage.h"
#include "core/i18n/TLanguage.h"
#include "support/CoreFixture.h"
#include "support/FileSizeLimit.h"
#include "support/SmallTmpfs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QByteArray pattern(int size, char seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(seed + i * 7);
    return bytes;
}

// The old file exactly as it was, no temporary file left beside it, and a reason naming it.
void expectRefusedAndKept(const QString &dir, const QString &path, const QByteArray &old, bool written,
                          const QString &problem)
{
    EXPECT_FALSE(written);
    EXPECT_EQ(readAll(path), old) << "the old file must stay byte for byte";
    EXPECT_TRUE(problem.contains(QDir::toNativeSeparators(path))) << qPrintable(problem);
    QStringList left = QDir(dir).entryList(QDir::Files);
    left.removeAll(QStringLiteral("filler"));
    EXPECT_EQ(left, QStringList{QFileInfo(path).fileName()});
}

TEST(SafeFileWrite, CreatesAndReplacesFilesWithExactlyTheBytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.dat"));
    // Empty, one byte, a data file, and more than one chunk of the writer.
    for (int size : {0, 1, 992, 200 * 1024 + 3}) {
        const QByteArray bytes = pattern(size, char(size));
        QString problem;
        EXPECT_TRUE(WriteFileSafely(path, bytes, CurrentLanguage(), &problem)) << qPrintable(problem);
        EXPECT_EQ(readAll(path), bytes) << size;
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.dat")});
}

TEST(SafeFileWrite, AFileThatCannotBeCreatedIsReportedByName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("no/such/dir/a.dat"));
    QString problem;
    EXPECT_FALSE(WriteFileSafely(path, "abc", CurrentLanguage(), &problem));
    EXPECT_TRUE(problem.contains(QDir::toNativeSeparators(path))) << qPrintable(problem);
    EXPECT_FALSE(QFile::exists(path));
}

// Without root: the process's file size limit cuts the write short after a few hundred bytes.
TEST(SafeFileWrite, AShortWriteKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keep.dat"));
    const QByteArray old = pattern(992, 'A');
    ASSERT_TRUE(WriteFileSafely(path, old, CurrentLanguage()));
    bool written = true;
    QString problem;
    FileWriteProblem facts;
    {
        FileSizeLimit limit(500);
        if (!limit.active())
            GTEST_SKIP() << "no file size limit on this platform";
        written = WriteFileSafely(path, pattern(992, 'B'), CurrentLanguage(), &problem);
        EXPECT_FALSE(WriteFileSafely(path, pattern(992, 'C'), &facts));
    }
    expectRefusedAndKept(dir.path(), path, old, written, problem);
    // The facts behind the message: how far the write came, for the caller to word.
    EXPECT_EQ(facts.kind, FileWriteProblem::Kind::ShortWrite);
    EXPECT_EQ(facts.path, path);
    EXPECT_LT(facts.bytes, 992);
    EXPECT_EQ(facts.total, 992);
}

TEST(SafeFileWrite, AFullDiskKeepsTheOldFile)
{
    SmallTmpfs disk;
    if (!disk.mounted())
        GTEST_SKIP() << qPrintable(disk.whyNot());
    const QString path = disk.filePath(QStringLiteral("keep.dat"));
    const QByteArray old = pattern(992, 'A');
    ASSERT_TRUE(WriteFileSafely(path, old, CurrentLanguage()));
    ASSERT_TRUE(disk.fillUp());
    QString problem;
    const bool written = WriteFileSafely(path, pattern(992, 'B'), CurrentLanguage(), &problem);
    expectRefusedAndKept(disk.path(), path, old, written, problem);
    EXPECT_TRUE(problem.contains(QStringLiteral("space"), Qt::CaseInsensitive)) << qPrintable(problem);
}

class SafeFileWriteLanguage : public CoreFixture
{
};

// The problem is told in the message texts of the language shown, with the file's name and the
// system's reason in their places.
TEST_F(SafeFileWriteLanguage, TheProblemIsToldInTheLanguageShown)
{
    Language->FileNotWritten = QStringLiteral("Datei \"%1\" nicht geschrieben: %2");
    const QString path = pathOf(QStringLiteral("no/such/dir/a.dat"));
    QString problem;
    EXPECT_FALSE(WriteFileSafely(path, "abc", CurrentLanguage(), &problem));
    const QString start = QStringLiteral("Datei \"%1\" nicht geschrieben: ").arg(QDir::toNativeSeparators(path));
    EXPECT_TRUE(problem.startsWith(start)) << qPrintable(problem);
    EXPECT_GT(problem.size(), start.size()) << "the reason follows";
}

} // namespace
