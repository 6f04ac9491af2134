#pragma once

#include "support/QStringPrinting.h"

#include <QString>
#include <QStringList>

#include <ostream>

class ChannelTable;

// The channel window's built-in column titles, as its title row shows them.
QStringList BuiltInChannelTitles();
void SetChannelTitles(ChannelTable &table, const QStringList &titles = BuiltInChannelTitles());

// Channel k of the sample codeplug: a distinct RX and TX, tones, and list values that vary
// from channel to channel, so every cell of the report can be told apart.
struct SampleChannel
{
    QString rx, tx, decode, encode;
    int power, width, scanAdd, beatShift, busyLockout;
};
SampleChannel SampleChannelOf(int k);
// Stores channel k (1-based) of the sample into the document.
void StoreSampleChannel(int k);
