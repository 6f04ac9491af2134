#pragma once

#include "core/base/FileLocations.h"

#include <QString>
#include <QStringList>

// The application state every window reads: port, language, executable directory, product
// title and the settings kept in SysInfo.Ini. Plain record; the fields keep the order and names
// the rest of the program knows them by. The current model and band belong to the codeplug
// document (ModelBand), and so does whether it holds unsaved changes.
class TALL
{
public:
    QString LanguageName;
    qint32 LanguageIndex = 0;
    QString PortName;
    QString AppDir;
    QString ProductTitle;
    qint32 PictureIndex = 0;
    bool Relabeling = false;
    QString HelpPrefix;
    // The write dialog reads every written record back and compares it.
    bool VerifyAfterWrite = true;
    // The data files used last, most recent first, and the folder the file dialogs start in
    // when no file is open.
    QStringList RecentFiles;
    QString LastFolder;
    // Beside the executable (AppDir) unless the program runs installed.
    FileLocations Files;
};
