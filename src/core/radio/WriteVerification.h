#pragma once

#include "core/codec/MemoryMap.h"
#include "core/codec/TBWriteRead.h"

#include <QString>
#include <QStringList>
#include <QVector>

class FunctionSettingTexts;
class TLanguage;

// One record a write sent, with its place in the radio.
struct WrittenRecord : MapRecord
{
    Record bytes {};

    bool operator==(const WrittenRecord &) const = default;
};

// What the records read back differ in from those written, one line per difference, named by
// their content: "Channel 1: RX frequency 462.56250 written, 462.56260 read back". A function
// setting is named by its caption and shown as the Function Setting window shows it. Bytes that
// no field explains are named by their position. Empty when every byte is the same.
QStringList ReadBackDifferences(const QVector<WrittenRecord> &written, const QVector<Record> &readBack,
                                const TLanguage &language, const FunctionSettingTexts &settings);
