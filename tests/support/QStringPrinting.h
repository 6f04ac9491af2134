#pragma once

#include <QString>

#include <ostream>

// Readable failure output for texts: GoogleTest shows a QString as its characters.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
