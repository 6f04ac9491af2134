#pragma once

#include "core/codeplug/Codeplug.h"

#include <optional>

class QWidget;

// The "&Program" menu's dialogs, each run modally.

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

// Port (command 24): runs the port dialog modally; true when it was confirmed (ALL->PortName
// then holds the choice). The caller refreshes its captions whatever the result.
bool RunSetPort(QWidget *parent);
