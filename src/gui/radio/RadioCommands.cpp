#include "radio/RadioCommands.h"

#include "app/Globals.h"
#include "app/TALL.h"
#include "codeplug/CodeplugEdit.h"
#include "i18n/TLanguage.h"
#include "radio/RadioRead.h"

#include "radio/CheckBeforeWrite.h"
#include "radio/TfReadRadio.h"
#include "radio/TfSetPort.h"
#include "radio/TfWriteRadio.h"
#include "radio/TfWriteSeveral.h"

std::optional<CodeplugImage> RunReadRadio(QWidget *parent)
{
    TfReadRadio fReadRadio(parent);
    fReadRadio.exec();
    if (!fReadRadio.ReadDone() || !fReadRadio.CompletedRead())
        return std::nullopt;
    return *fReadRadio.CompletedRead();
}

bool RunWriteRadio(QWidget *parent)
{
    TfWriteRadio fWriteRadio(parent);
    fWriteRadio.exec();
    return fWriteRadio.WriteDone();
}

bool RunWriteSeveral(QWidget *parent)
{
    if (!CheckCodeplugBeforeWrite())
        return false;
    TfWriteSeveral fWriteSeveral(parent);
    fWriteSeveral.exec();
    return true;
}

bool RunSetPort(QWidget *parent)
{
    TfSetPort fSetPort(parent);
    return fSetPort.exec() == QDialog::Accepted;
}
