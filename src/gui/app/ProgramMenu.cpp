/*
 * Connects the Program menu's radio commands to the main window through SetCommand. It also
 * implements comparing with a radio: the radio is read, the result is shown against the open
 * codeplug, and taking it from the compare window becomes an undoable step of the document.
 */
#include "gui/app/ProgramMenu.h"

#include "core/app/Globals.h"
#include "core/base/TALL.h"
#include "core/codeplug/CodeplugEdit.h"
#include "core/i18n/TLanguage.h"
#include "gui/app/TfMainFrm.h"
#include "gui/codeplug/TfCompare.h"
#include "gui/radio/RadioCommands.h"

void CompareWithRadio(TfMainFrm &window)
{
    const std::optional<CodeplugImage> read = RunReadRadio(&window);
    // A read that gives no image ends the command without opening the compare window.
    if (!read)
        return;
    // The default band note is added only when the read image has defaultBandUsed set.
    const QStringList notes = read->defaultBandUsed ? QStringList {DefaultBandNote(*read, *Language)} : QStringList();
    TfCompare *compare = window.ShowComparison(*read, Language->CompareRadioSource.arg(ALL->PortName), notes);
    compare->OfferTake([](const CodeplugImage &radio) {
        ApplyReadAsStep(*Document, radio, {&TLanguage::StepReadFromRadio});
    });
}

void WireRadioCommands(TfMainFrm &window)
{
    TfMainFrm *w = &window;
    // The lambdas keep the window pointer and are stored in that window's own command table.
    window.SetCommand(20, [w] {
        const std::optional<CodeplugImage> read = RunReadRadio(w);
        if (read)
            ApplyReadAsStep(*Document, *read, {&TLanguage::StepReadFromRadio});
    });
    window.SetCommand(21, [w] { RunWriteRadio(w); });
    window.SetCommand(46, [w] { RunWriteSeveral(w); });
    window.SetCommand(47, [w] { CompareWithRadio(*w); });
    // After a port change the captions are refreshed so the status bar names the new port.
    window.SetCommand(24, [w] {
        RunSetPort(w);
        w->UpdateCaptions();
    });
}
