#pragma once

#include <QString>
#include <QStringList>

// The data files used last, most recent first, as the File menu lists them.

constexpr int MaxRecentFiles = 4;

// Whether two paths name the same file, compared as the platform's file system does: without
// regard to case on Windows and macOS, exactly elsewhere; "." and ".." steps do not count.
bool SameFilePath(const QString &a, const QString &b);

// The list with path in front, an earlier mention of the same file dropped and at most
// MaxRecentFiles entries kept. Empty paths are ignored.
QStringList AddRecentFile(const QStringList &list, const QString &path);

// The list without the file.
QStringList RemoveRecentFile(const QStringList &list, const QString &path);

// The menu captions of the list: "&1 name", the name's ampersands doubled so that they show
// instead of marking a shortcut. A name that two entries share is followed by its folder,
// "&1 name (folder)", so that the entries can be told apart.
QStringList RecentFileCaptions(const QStringList &list);

// Where a file dialog starts: the folder of the current file, else the folder used last while
// it exists, else the user's documents folder (the home folder when there is none).
QString StartFolder(const QString &currentFile, const QString &lastFolder);
