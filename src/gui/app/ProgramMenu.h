#pragma once

class TfMainFrm;

// Compare with radio (command 47): reads the radio as Read does, changing nothing in memory,
// and shows how it differs from the open codeplug in the compare window, which then offers to
// take the radio's codeplug as a new one (one step of the edit history, no file).
void CompareWithRadio(TfMainFrm &window);

// Gives the main window the commands of its "&Program" menu: 20, 21, 24, 46 and 47.
void WireRadioCommands(TfMainFrm &window);
