/*
 * Decides where the program's files live and builds their paths. A writable SysInfo.Ini beside the
 * executable keeps the default locations; otherwise settings go to a per-user folder and shipped
 * files come from a shared folder, or from the executable's folder when that does not exist. Reads
 * prefer the user's own SysInfo.Ini and fall back to the shared one, which SeedUserSysInfo copies
 * into the user folder when the user has none. Folders are kept in '/' form with a trailing slash,
 * so file names are appended directly.
 */
#include "core/base/FileLocations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString SysInfoName = QStringLiteral("SysInfo.Ini");
const QString ManualFolder = QStringLiteral("help/");

QString firstExisting(const QStringList &folders, const QString &name)
{
    for (const QString &folder : folders)
        if (QFileInfo(folder + name).isFile())
            return folder + name;
    return QString();
}

}

QString AsFolder(const QString &path)
{
    // Example: C:\App becomes C:/App/; a path already ending in a slash stays as it is.
    QString folder = QDir::fromNativeSeparators(path);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

bool HoldsWritableSysInfo(const QString &folder)
{
    const QFileInfo info(AsFolder(folder) + SysInfoName);
    return info.isFile() && info.isWritable();
}

FileLocations LocateFiles(const QString &appDir, const QString &userDir, const QString &sharedDir)
{
    FileLocations files;
    if (HoldsWritableSysInfo(appDir))
        return files;
    files.portable = false;
    files.userDir = AsFolder(userDir);
    files.sharedDir = AsFolder(QFileInfo(sharedDir).isDir() ? sharedDir : appDir);
    return files;
}

QString DefaultUserFolder()
{
    return AsFolder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/zq410"));
}

QString DefaultSharedFolder(const QString &appDir)
{
    // Example: /opt/zq410/bin gives /opt/zq410/share/zq410/, with cleanPath removing the '..'
    // step.
    return AsFolder(QDir::cleanPath(AsFolder(appDir) + QStringLiteral("../share/zq410")));
}

QString SysInfoWritePath(const QString &appDir, const FileLocations &files)
{
    return (files.portable ? AsFolder(appDir) : files.userDir) + SysInfoName;
}

QString SysInfoReadPath(const QString &appDir, const FileLocations &files)
{
    const QString own = SysInfoWritePath(appDir, files);
    // A portable run always reads its own file, even when it is missing; an installed run reads
    // the user's copy once it exists.
    if (files.portable || QFileInfo(own).isFile())
        return own;
    return files.sharedDir + SysInfoName;
}

QString SeedUserSysInfo(const FileLocations &files)
{
    if (files.portable)
        return QString();
    const QString target = files.userDir + SysInfoName;
    // An existing user file is never overwritten; an empty result means there is nothing to
    // report.
    if (QFileInfo(target).isFile())
        return QString();
    const QString problem = QStringLiteral("Unable to write to ") + QDir::toNativeSeparators(target);
    if (!QDir().mkpath(files.userDir))
        return problem;
    const QString shipped = files.sharedDir + SysInfoName;
    if (!QFileInfo(shipped).isFile()) {
        QFile empty(target);
        return empty.open(QIODevice::WriteOnly) ? QString() : problem;
    }
    // A copy keeps the shipped file's read-only mode; the user's own file must be writable.
    if (!QFile::copy(shipped, target))
        return problem;
    QFile copied(target);
    return copied.setPermissions(copied.permissions() | QFileDevice::ReadOwner | QFileDevice::WriteOwner)
               ? QString()
               : problem;
}

QStringList LanguageFolders(const QString &appDir, const FileLocations &files)
{
    if (files.portable)
        return {AsFolder(appDir)};
    return {files.userDir, files.sharedDir};
}

QStringList ManualFolders(const QString &appDir, const FileLocations &files)
{
    return {(files.portable ? AsFolder(appDir) : files.sharedDir) + ManualFolder};
}

QString FindLanguageFile(const QString &appDir, const FileLocations &files, const QString &languageName)
{
    const QString name = languageName + QStringLiteral(".Ini");
    const QStringList folders = LanguageFolders(appDir, files);
    const QString found = firstExisting(folders, name);
    // When no folder holds the file, the path in the first folder is returned, so the caller still
    // gets a path.
    return found.isEmpty() ? folders.first() + name : found;
}

QString FindHelpFile(const QString &appDir, const FileLocations &files, const QString &prefix,
                     const QString &languageName)
{
    // A .chm beside the executable comes first in both kinds of run; then the HTML manual of the
    // language, then the English one, else an empty path.
    const QString chm = AsFolder(appDir) + prefix + QLatin1Char('_') + languageName + QStringLiteral(".chm");
    if (QFileInfo(chm).isFile())
        return chm;
    const QStringList folders = ManualFolders(appDir, files);
    const QString html = firstExisting(folders, prefix + QLatin1Char('_') + languageName + QStringLiteral(".html"));
    return html.isEmpty() ? firstExisting(folders, prefix + QStringLiteral("_English.html")) : html;
}
