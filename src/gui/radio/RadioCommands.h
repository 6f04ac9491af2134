#pragma once

#include "codeplug/Codeplug.h"

#include <optional>

class QWidget;
class TfMainFrm;

// The main window's radio commands.

// Read from radio (command 20): runs the read dialog modally and returns the codeplug of a
// completed read, which the caller puts into memory as one step of the edit history
// (ApplyReadAsStep).
std::optional<CodeplugImage> RunReadRadio(QWidget *parent);

// Write to radio (command 21): runs the write dialog modally; true when the last attempt in it
// wrote every record. The codeplug in memory is not changed.
bool RunWriteRadio(QWidget *parent);

// Write to several radios (command 46): the check before writing, then the row window modally.
// False when the check refused the codeplug. The codeplug in memory is not changed, unless
// the user agreed to bring its settings into range.
bool RunWriteSeveral(QWidget *parent);

// Compare with radio (command 47): reads the radio as Read does, changing nothing in memory,
// and shows how it differs from the open codeplug in the compare window, which then offers to
// take the radio's codeplug as a new one (one step of the edit history, no file).
void CompareWithRadio(TfMainFrm &window);

// Port (command 24): runs the port dialog modally; true when it was confirmed (ALL->PortName
// then holds the choice). The caller refreshes its captions whatever the result.
bool RunSetPort(QWidget *parent);

// Gives the main window its commands 20, 21, 24, 46 and 47.
void WireRadioCommands(TfMainFrm &window);
