#include "radio/RadioCommands.h"

#include "app/Globals.h"
#include "app/TALL.h"
#include "app/TfMainFrm.h"
#include "codeplug/CodeplugEdit.h"
#include "i18n/TLanguage.h"
#include "radio/RadioRead.h"

#include "codeplug/TfCompare.h"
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

void CompareWithRadio(TfMainFrm &window)
{
    const std::optional<CodeplugImage> read = RunReadRadio(&window);
    if (!read)
        return;
    const QStringList notes = read->defaultBandUsed ? QStringList {DefaultBandNote(*read, *Language)} : QStringList();
    TfCompare *compare = window.ShowComparison(*read, Language->CompareRadioSource.arg(ALL->PortName), notes);
    compare->OfferTake([](const CodeplugImage &radio) {
        ApplyReadAsStep(*Document, radio, {&TLanguage::StepReadFromRadio});
    });
}

bool RunSetPort(QWidget *parent)
{
    TfSetPort fSetPort(parent);
    return fSetPort.exec() == QDialog::Accepted;
}

void WireRadioCommands(TfMainFrm &window)
{
    TfMainFrm *w = &window;
    window.SetCommand(20, [w] {
        const std::optional<CodeplugImage> read = RunReadRadio(w);
        if (read)
            ApplyReadAsStep(*Document, *read, {&TLanguage::StepReadFromRadio});
    });
    window.SetCommand(21, [w] { RunWriteRadio(w); });
    window.SetCommand(46, [w] { RunWriteSeveral(w); });
    window.SetCommand(47, [w] { CompareWithRadio(*w); });
    window.SetCommand(24, [w] {
        RunSetPort(w);
        w->UpdateCaptions();
    });
}
