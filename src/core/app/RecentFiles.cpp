/*
 * Keeps the list of recently opened files and builds their menu captions, and picks the folder
 * where a file dialog starts. Paths are compared after their separators are made uniform and "."
 * and ".." parts are removed, ignoring case on Windows and macOS. Adding a file puts it first,
 * drops any earlier entry for the same path and cuts the list to MaxRecentFiles.
 */
#include "core/app/RecentFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
constexpr Qt::CaseSensitivity FileNameCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity FileNameCase = Qt::CaseSensitive;
#endif

QString comparable(const QString &path)
{
    // Forward slashes and removed "." and ".." parts let "C:\a\..\b.dat" and "C:/b.dat" compare
    // equal.
    return QDir::cleanPath(QDir::fromNativeSeparators(path));
}

bool SameFileName(const QString &a, const QString &b)
{
    return a.compare(b, FileNameCase) == 0;
}

}

bool SameFilePath(const QString &a, const QString &b)
{
    return SameFileName(comparable(a), comparable(b));
}

QStringList AddRecentFile(const QStringList &list, const QString &path)
{
    if (path.isEmpty())
        return list;
    // A file already in the list moves to the front instead of appearing twice. The oldest entries
    // are dropped once the list passes MaxRecentFiles.
    QStringList result = RemoveRecentFile(list, path);
    result.prepend(path);
    while (result.size() > MaxRecentFiles)
        result.removeLast();
    return result;
}

// Empty entries are dropped along with every entry naming the same path.
QStringList RemoveRecentFile(const QStringList &list, const QString &path)
{
    QStringList result;
    for (const QString &entry : list)
        if (!entry.isEmpty() && !SameFilePath(entry, path))
            result << entry;
    return result;
}

QStringList RecentFileCaptions(const QStringList &list)
{
    // Each '&' in a name is doubled so that the menu shows it rather than treating it as an
    // accelerator.
    const auto shown = [](QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); };
    QStringList captions;
    // Each caption is numbered from 1 as its accelerator. The folder is added only when another
    // entry has the same file name, so a.dat in two folders gives "&1 a.dat (C:\x)" and "&2 a.dat
    // (D:\y)". This check takes time that grows with the square of the list's length.
    for (int i = 0; i < list.size(); ++i) {
        const QFileInfo file(list.at(i));
        bool repeated = false;
        for (int j = 0; j < list.size() && !repeated; ++j)
            repeated = j != i && SameFileName(QFileInfo(list.at(j)).fileName(), file.fileName());
        QString caption = QLatin1Char('&') + QString::number(i + 1) + QLatin1Char(' ') + shown(file.fileName());
        if (repeated)
            caption += QStringLiteral(" (") + shown(QDir::toNativeSeparators(file.absolutePath())) + QLatin1Char(')');
        captions << caption;
    }
    return captions;
}

// The order is the current file's folder, then the last folder if it still exists, then the
// documents folder, and finally the home folder.
QString StartFolder(const QString &currentFile, const QString &lastFolder)
{
    if (!currentFile.isEmpty())
        return QFileInfo(currentFile).absolutePath();
    if (!lastFolder.isEmpty() && QFileInfo(lastFolder).isDir())
        return lastFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}
