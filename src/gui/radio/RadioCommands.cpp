/*
 * Wraps each Program menu dialog in a function that runs it modally on the stack and turns how it
 * ended into a return value. Only RunWriteSeveral adds a step before its dialog: the codeplug
 * check, which can refuse the write.
 */
#include "gui/radio/RadioCommands.h"

#include "core/app/Globals.h"
#include "core/base/TALL.h"
#include "core/codeplug/CodeplugEdit.h"
#include "core/i18n/TLanguage.h"
#include "core/radio/RadioRead.h"

#include "gui/radio/CheckBeforeWrite.h"
#include "gui/radio/TfReadRadio.h"
#include "gui/radio/TfSetPort.h"
#include "gui/radio/TfWriteRadio.h"
#include "gui/radio/TfWriteSeveral.h"

std::optional<CodeplugImage> RunReadRadio(QWidget *parent)
{
    TfReadRadio fReadRadio(parent);
    fReadRadio.exec();
    // The image is copied out before the dialog is destroyed on return.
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
    // True whatever happened inside the row window.
    return true;
}

bool RunSetPort(QWidget *parent)
{
    TfSetPort fSetPort(parent);
    return fSetPort.exec() == QDialog::Accepted;
}
