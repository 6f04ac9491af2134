#pragma once

#include <QString>

// The most characters a line of the embedded message holds.
constexpr int MessageLineLength = 32;

// The embedded message: two lines of up to MessageLineLength characters.
class TEnMsg
{
public:
    TEnMsg() { ResetDefaults(); }
    void ResetDefaults()
    {
        Line1.clear();
        Line2.clear();
    }
    bool operator==(const TEnMsg &other) const = default;

    QString Line1;
    QString Line2;
};
