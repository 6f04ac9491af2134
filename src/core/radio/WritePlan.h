#pragma once

#include "core/codec/CodeplugRecords.h"
#include "core/radio/WriteVerification.h"

#include <QString>
#include <QVector>

class Codeplug;
class TFrqList;
class TLanguage;
class TMacList;
class TMacType;
struct ModelBand;

// Every record a write sends, encoded from a codeplug before the first command, in the order
// they are sent, and the channels' use and scan bits they carry.
struct WritePlan
{
    const TMacType *model = nullptr;
    QVector<WrittenRecord> records;
    ChannelBits bits;
};

// Encodes a codeplug (channel table, message, settings, model code and band). False, with the
// reason in the texts given, when a channel cannot be encoded.
bool EncodeWritePlan(const Codeplug &codeplug, const TFrqList &bands, const TLanguage &language, WritePlan &plan,
                     QString *problem = nullptr);

// "Modforce" naming the model the radio reported (its code when the catalogue does not know it)
// and the codeplug's model.
QString ModelQuestion(const QString &radioCode, const TMacList &models, const ModelBand &current,
                      const TLanguage &language);
