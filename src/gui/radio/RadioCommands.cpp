#include "radio/RadioCommands.h"

#include "app/Globals.h"
#include "app/TALL.h"
#include "app/TfMainFrm.h"
#include "codeplug/CodeplugEdit.h"
#include "i18n/TLanguage.h"
#include "radio/RadioRead.h"

#include "radio/TfReadRadio.h"
#include "radio/TfSetPort.h"
#include "radio/TfWriteRadio.h"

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

bool RunSetPort(QWidget *parent)
{
    TfSetPort fSetPort(parent);
    return fSetPort.exec() == QDialog::Accepted;
}

bool ApplyReadAsStep(const CodeplugImage &read)
{
    if (read.model && read.model != ALL->CurrentModel) {
        // Like a change of model, a read of another model starts a new edit history; nothing of
        // it is the saved state.
        if (!ApplyRead(&read))
            return false;
        Document->undoStack().clear();
        Document->undoStack().resetClean();
        return true;
    }
    CodeplugEdit step(*Document, {&TLanguage::StepReadFromRadio});
    return ApplyRead(&read);
}

void WireRadioCommands(TfMainFrm &window)
{
    TfMainFrm *w = &window;
    window.SetCommand(20, [w] {
        const std::optional<CodeplugImage> read = RunReadRadio(w);
        if (read && ApplyReadAsStep(*read)) {
            // A codeplug read from a radio belongs to no file.
            Document->setFileName(QString());
            w->UpdateCaptions();
        }
    });
    window.SetCommand(21, [w] { RunWriteRadio(w); });
    window.SetCommand(24, [w] {
        RunSetPort(w);
        w->UpdateCaptions();
    });
}
