#pragma once

#include "channels/ChannelClipboard.h"

#include <QList>

// The Edit menu's channel commands on the codeplug in memory and the system clipboard.

// The channel texts of the language the windows show now.
ChannelTexts CurrentChannelTexts();

// Puts the channels with these numbers on the clipboard.
void CopyChannels(const QList<int> &numbers);
// Writes the clipboard's channels from channel `start` down as one step of the edit history,
// or nothing at all; one message says what was adjusted or left out, or why nothing was pasted.
void PasteChannels(int start);
// Takes the channels with these numbers out of use, as one step of the edit history.
void DeleteChannels(const QList<int> &numbers);
