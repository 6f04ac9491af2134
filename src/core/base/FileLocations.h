#pragma once

#include <QString>
#include <QStringList>

// Where the program finds SysInfo.Ini, the language files and the manual.
//
// Portable: the executable's folder holds a writable SysInfo.Ini (the build folder, a folder
// copied to a stick); every file is looked up beside the executable.
// Installed: SysInfo.Ini lives in the user's configuration folder, seeded from the shipped
// default; language files come from the user's folder first, then from the shipped ones; the
// manual from the shipped ones.
// Every folder here ends with "/".
struct FileLocations
{
    bool portable = true;
    QString userDir;
    QString sharedDir;
};

// The folder with forward slashes and a trailing "/".
QString AsFolder(const QString &path);

// A folder whose SysInfo.Ini is a file the program may write.
bool HoldsWritableSysInfo(const QString &folder);

// Portable when appDir holds a writable SysInfo.Ini, installed otherwise. Where sharedDir does not
// exist (a read-only copy of the program's folder) the executable's folder stands in for it.
FileLocations LocateFiles(const QString &appDir, const QString &userDir, const QString &sharedDir);

// The user's configuration folder of the program, and the shipped files for an executable in bin/.
QString DefaultUserFolder();
QString DefaultSharedFolder(const QString &appDir);

// The SysInfo.Ini written at exit, and the one read at start: the user's file, or the shipped
// default while the user has none.
QString SysInfoWritePath(const QString &appDir, const FileLocations &files);
QString SysInfoReadPath(const QString &appDir, const FileLocations &files);

// Installed mode: copies the shipped SysInfo.Ini into the user's folder when the user has none.
// Returns an empty text when the user's file exists afterwards, else why not.
QString SeedUserSysInfo(const FileLocations &files);

// The folders searched, in order, for language files and for the HTML manual.
QStringList LanguageFolders(const QString &appDir, const FileLocations &files);
QStringList ManualFolders(const QString &appDir, const FileLocations &files);

// The language file of languageName: the first that exists, else the name in the first folder.
QString FindLanguageFile(const QString &appDir, const FileLocations &files, const QString &languageName);

// The file Help opens: prefix_language.chm beside the program when present, else the HTML manual
// prefix_language.html, else the English one; empty when there is none.
QString FindHelpFile(const QString &appDir, const FileLocations &files, const QString &prefix,
                     const QString &languageName);
