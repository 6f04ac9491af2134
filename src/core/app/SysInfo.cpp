#include "core/app/SysInfo.h"

#include "core/app/RecentFiles.h"
#include "core/base/FileLocations.h"
#include "core/base/IniFile.h"
#include "core/base/TALL.h"
#include "core/i18n/TLanguage.h"

#include <QDir>

#include <limits>

namespace {

const QString Section = QStringLiteral("SysInfo");
const QString DefaultLanguageList = QStringLiteral("Chinese|English");
const QString DefaultDisplayList = QStringLiteral("中文|英文");
// "1" when the write dialog verifies what it wrote; off when absent.
const QString VerifyKey = QStringLiteral("VerifyAfterWrite");
// The files used last as File1 (the most recent) to File4, and the folder the file dialogs
// start in when no file is open.
const QString RecentSection = QStringLiteral("Recent");
const QString FolderKey = QStringLiteral("LastFolder");

QString recentKey(int index)
{
    return QStringLiteral("File") + QString::number(index + 1);
}

bool toInteger(const QString &text, qint32 &value)
{
    bool ok = false;
    const int parsed = text.toInt(&ok, 10);
    if (ok)
        value = parsed;
    return ok;
}

// The option is on unless the file says otherwise; its line appears once it has been switched
// off, so that a file of a program that never changed it stays as it was.
bool writeVerifyKey(IniFile &file, const TALL &all)
{
    if (all.VerifyAfterWrite && !file.contains(Section, VerifyKey))
        return true;
    return file.writeString(Section, VerifyKey, all.VerifyAfterWrite ? QStringLiteral("1") : QStringLiteral("0"));
}

// Like the option above, the lines appear once there is something to keep. A key no longer
// needed is emptied rather than left naming a file that dropped off the list.
bool writeKeepsake(IniFile &file, const QString &key, const QString &value)
{
    if (value.isEmpty() && !file.contains(RecentSection, key))
        return true;
    return file.writeString(RecentSection, key, value);
}

// A file name that cannot be stored drops out of the list, so that the others keep their order
// without a gap.
void writeRecent(IniFile &file, const TALL &all, QStringList &leftOut)
{
    QStringList kept;
    for (const QString &path : all.RecentFiles)
        (IniFile::canHold(path) ? kept : leftOut) << path;
    for (int i = 0; i < MaxRecentFiles; ++i)
        writeKeepsake(file, recentKey(i), kept.value(i));
}

// A value as the message about it shows it: a line break becomes a visible sign.
QString shown(const QString &value)
{
    const QChar sign(0x21B5);
    QString text = value;
    return text.replace(QLatin1String("\r\n"), sign).replace(QLatin1Char('\n'), sign).replace(QLatin1Char('\r'), sign);
}

}

QString SysInfoFilePath(const TALL &all)
{
    return SysInfoWritePath(all.AppDir, all.Files);
}

QStringList SplitLanguageList(const QString &value)
{
    QStringList entries;
    QString rest = value;
    while (!rest.isEmpty()) {
        const qsizetype bar = rest.indexOf(QLatin1Char('|'));
        if (bar < 0) {
            entries << rest;
            break;
        }
        entries << rest.left(bar);
        rest = rest.mid(bar + 1);
    }
    return entries;
}

QString PickLanguageName(const QString &list, int index)
{
    const QStringList entries = SplitLanguageList(list);
    return index >= 0 && index < entries.size() ? entries.at(index) : QString();
}

void ReadSysInfo(TALL &all)
{
    const IniFile file(SysInfoReadPath(all.AppDir, all.Files));
    all.PortName = file.readString(Section, QStringLiteral("Com"), QStringLiteral("Com1"));
    const QString languageText = file.readString(Section, QStringLiteral("DefaultLanguage"), QStringLiteral("0"));
    all.HelpPrefix = file.readString(Section, QStringLiteral("Help"), QStringLiteral("QM"));

    qint32 index = 0;
    all.LanguageIndex = toInteger(languageText, index) ? index : 0;

    qint32 picture = 0;
    const bool pictureOk = toInteger(file.readString(Section, QStringLiteral("PicID"), QStringLiteral("0")), picture);
    all.PictureIndex = pictureOk && picture < std::numeric_limits<qint32>::max() ? picture + 1 : 1;

    const QString list = file.readString(Section, QStringLiteral("Language"), DefaultLanguageList);
    all.LanguageName = PickLanguageName(list, all.LanguageIndex);

    all.VerifyAfterWrite = file.readString(Section, VerifyKey, QStringLiteral("1")).trimmed() != QLatin1String("0");

    // Added from the oldest so that the list rules drop empty and repeated entries.
    all.RecentFiles.clear();
    for (int i = MaxRecentFiles - 1; i >= 0; --i)
        all.RecentFiles = AddRecentFile(all.RecentFiles, file.readString(RecentSection, recentKey(i), QString()));
    all.LastFolder = file.readString(RecentSection, FolderKey, QString());
}

QString WriteSysInfo(const TALL &all, const TLanguage &language)
{
    const QString path = SysInfoFilePath(all);
    IniFile file(path);
    // Each value on its own, so that one the file cannot hold costs only itself.
    QStringList leftOut;
    auto write = [&](const QString &key, const QString &value) {
        if (!file.writeString(Section, key, value))
            leftOut << value;
    };
    write(QStringLiteral("Com"), all.PortName);
    write(QStringLiteral("DefaultLanguage"), QString::number(all.LanguageIndex));
    write(QStringLiteral("PicID"), QString::number(qint64(all.PictureIndex) - 1));
    writeVerifyKey(file, all);
    writeRecent(file, all, leftOut);
    if (!writeKeepsake(file, FolderKey, all.LastFolder))
        leftOut << all.LastFolder;
    if (!file.save())
        return language.SysInfoNotWritten.arg(QDir::toNativeSeparators(path));
    if (leftOut.isEmpty())
        return QString();
    QStringList values;
    for (const QString &value : std::as_const(leftOut))
        values << QLatin1Char('"') + shown(value) + QLatin1Char('"');
    return language.SettingsLeftOut.arg(QDir::toNativeSeparators(path), values.join(QStringLiteral(", ")));
}

void ReadLanguageLists(const TALL &all, QStringList &displayNames, QStringList &fileNames)
{
    const IniFile file(SysInfoReadPath(all.AppDir, all.Files));
    fileNames << SplitLanguageList(file.readString(Section, QStringLiteral("Language"), DefaultLanguageList));
    displayNames << SplitLanguageList(file.readString(Section, all.LanguageName, DefaultDisplayList));
}
