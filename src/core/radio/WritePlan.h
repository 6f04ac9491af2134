#pragma once

#include "radio/WriteVerification.h"

#include <QString>
#include <QVector>

class TMacType;

// Every record a write sends, encoded from the codeplug in memory before the first command,
// in the order they are sent.
struct WritePlan
{
    const TMacType *model = nullptr;
    QVector<WrittenRecord> records;
};

// Encodes the current codeplug (channel table, message, settings, model code and band) and
// rebuilds ALL->ChannelUsedBits and ALL->ScanBits. False, with the reason, when a channel
// cannot be encoded.
bool EncodeWritePlan(WritePlan &plan, QString *problem = nullptr);

// "Modforce" naming the model the radio reported (its code when the catalogue does not know it)
// and the codeplug's model.
QString ModelQuestion(const QString &radioCode);
