#pragma once

class TMemTable;

// The print class: lists the function settings with the texts the function settings window
// shows in the current language.
class TPrint
{
public:
    // Appends the function-settings section to the body table. Returns true.
    bool PrintFunSet(TMemTable &body);
};
