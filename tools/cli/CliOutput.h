#pragma once

#include <QString>

// What the command-line tool says on standard error. Its texts name the file, port or device
// and the reason, and carry no caption of a message box.

// One message, "zq410-cli: " in front.
void PrintMessage(const QString &text);

// The program's message boxes go to standard error as their text alone; a question takes the
// answer that changes nothing (No, Cancel).
void PrintMessagesOnStandardError();
