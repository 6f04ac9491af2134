#pragma once

#include "core/interchange/ChannelClipboard.h"

#include <QList>

class QWidget;

// The Edit menu's channel commands on the codeplug in memory and the system clipboard.

// Puts the channels with these numbers on the clipboard.
void CopyChannels(const QList<int> &numbers);
// Writes what the clipboard holds as one step of the edit history, or nothing at all: a single
// value into the target's cells, channels from its channel down; one message says what was
// adjusted, skipped or left out, or why nothing was pasted.
void PasteChannels(const PasteTarget &target);
// Takes the channels with these numbers out of use, as one step of the edit history.
void DeleteChannels(const QList<int> &numbers);

// Asks for a CSV file of the multi-radio programmer and shows over `parent` what an import of its
// rows would do; OK imports them as one step of the edit history. A file that is no channel
// list is refused with one message, and nothing changes.
void ImportChannelsCsv(QWidget *parent);
// Asks for a file name and writes the channels in use as such a CSV file.
void ExportChannelsCsv();
