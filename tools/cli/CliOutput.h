#pragma once

#include <QString>

// What the command-line tool says on standard error. Its texts name the file, port or device
// and the reason, and carry no caption of a message box.

// One message, "zq410-cli: " in front.
void PrintMessage(const QString &text);

// The program's message boxes go to standard error as their text alone; a question takes the
// answer that changes nothing (No, Cancel).
void PrintMessagesOnStandardError();

// Opens a data file into the document; false when it was refused. Why, or what to know about
// the file that was read, is told as the program tells it.
bool OpenDataFile(const QString &path);
// Saves the document to a data file; false, with the reason told, when it could not be saved.
bool SaveDataFile(const QString &path);
