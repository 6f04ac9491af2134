#pragma once

#include "radio/TBWriteRead.h"

#include <QString>
#include <QStringList>
#include <QVector>

struct WritePlan;

// One record a write sent, with the radio address it went to.
struct WrittenRecord
{
    enum class Kind { Spare, Channel, Message, SettingsA, Identity, SettingsB, ChannelMap };
    Kind kind = Kind::Spare;
    int index = 0; // channel number, message part or channel map, from 1
    int address = 0;
    Record bytes {};
};

// The records of a write plan in the order they are sent, at their addresses.
QVector<WrittenRecord> WrittenRecords(const WritePlan &plan);

// What the records read back differ in from those written, one line per difference, named by
// their content: "Channel 1: RX frequency 462.56250 written, 462.56260 read back". Bytes that
// no field explains are named by their position. Empty when every byte is the same.
QStringList ReadBackDifferences(const QVector<WrittenRecord> &written, const QVector<Record> &readBack);
