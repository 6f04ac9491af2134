#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The texts a channel is shown with in one language: the column titles from the channel number
// to busy lockout, the no-tone text and the items of the list columns.
struct ChannelTexts
{
    std::array<QString, 10> titles;
    QString noTone;
    QStringList power; // Low, High
    QStringList width; // Wide, Narrow
    QStringList yesNo; // Yes, No

    bool operator==(const ChannelTexts &other) const = default;
};

// The channel window's own texts, shown while no language file has been applied.
ChannelTexts BuiltInChannelTexts();
