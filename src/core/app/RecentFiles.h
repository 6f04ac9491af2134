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

// The menu caption of entry index (from 0): "&1 name", the name's ampersands doubled so that
// they show instead of marking a shortcut.
QString RecentFileCaption(int index, const QString &path);
