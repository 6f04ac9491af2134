#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// What every fuzz target needs before its first input: an application object, the program's
// context over an empty directory, and a message service that shows nothing and answers
// every question with Cancel or No (ZQ_FUZZ_MESSAGES=1 prints them).
void StartFuzzing(int *argc, char ***argv);

// The directory the context was created over (for files a target writes).
QString FuzzDirectory();

// Makes the model with this code current with its default band and an empty channel table.
void UseModel(const QString &code);

QByteArray InputBytes(const uint8_t *data, size_t size);

// A property of the code under test does not hold: prints why and aborts, so that libFuzzer
// keeps the input.
[[noreturn]] void FuzzFail(const QString &why);
