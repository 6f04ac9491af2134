#pragma once

#include <QString>
#include <QStringList>

class TALL;
class TLanguage;

// SysInfo.Ini, section [SysInfo]: the port, the language, the help file prefix, the background
// picture and the language lists of the language dialog.

// The file written at exit: beside the executable, or in the user's folder when installed.
QString SysInfoFilePath(const TALL &all);

// A list value: entries separated by "|", no escape, no trimming; a bar at the very end adds no
// entry, two bars in a row give an empty entry, an empty value gives none.
QStringList SplitLanguageList(const QString &value);

// Entry index of the list; empty when the index is negative or past the list.
QString PickLanguageName(const QString &list, int index);

// Reads PortName, LanguageIndex, HelpPrefix, PictureIndex, LanguageName and VerifyAfterWrite, with their defaults
// for whatever the file lacks or holds in a form that cannot be used; then, from section
// [Recent], RecentFiles (File1 to File4) and LastFolder.
void ReadSysInfo(TALL &all);

// Writes "Com", "DefaultLanguage", "PicID", "VerifyAfterWrite" and the [Recent] keys back; every
// other line of the file stays. A value that cannot stand on one line is left out (its old line
// stays, a recent file drops off the list) and every other value is written. Returns an empty
// text on success, "Unable to write to " and the file name when the file could not be replaced
// (it is then unchanged), else the message SettingsLeftOut naming the values left out; in the
// texts given.
QString WriteSysInfo(const TALL &all, const TLanguage &language);

// Appends the language file names ("Language") to fileNames and the display names (the key named
// after the current LanguageName) to displayNames.
void ReadLanguageLists(const TALL &all, QStringList &displayNames, QStringList &fileNames);
