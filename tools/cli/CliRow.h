#pragma once

#include <QString>

struct WriteJob;

// "write FILE --port PORT --repeat": the codeplug in memory, checked and encoded into job, to
// a row of radios on the port of ALL->PortName, one radio per line read from standard input.
struct CliWriteRow
{
    QString dataFile;
    bool verify = true;
    bool force = false;
    QString log; // the CSV log; empty for none
    bool label = false; // each line read is its radio's label
};
int RunWriteRow(const CliWriteRow &options, const WriteJob &job);

// "read --port PORT --repeat -o PATTERN": a row of radios into numbered data files, PATTERN
// with "{n}" standing for the number; a number whose file exists is passed over.
int RunReadRow(const QString &pattern);

// The file a row's radio number n is read into.
QString NumberedFile(const QString &pattern, int n);
