#pragma once

#include "core/values/Channel.h"
#include "core/values/TEnMsg.h"
#include "core/values/TFun.h"

#include <QString>
#include <QVector>

#include <optional>

class TFrqList;
class TLanguage;
class TMacType;

// A whole codeplug decoded from a file or a radio, held apart from the one in memory until it
// has been read completely and can be applied in one go.
struct CodeplugImage
{
    const TMacType *model = nullptr;
    QString modelCode;
    QString bandText;
    bool defaultBandUsed = false; // the stored band is not one of the model's
    QString savedAt; // header date of a data file, "yyyy-MM-dd HH:mm"
    QVector<std::optional<Channel>> channels; // channel k at index k - 1; empty: not in use
    TFun fun;
    TEnMsg message;
};

// What an edit of the codeplug can change: the model (a read from a radio of the other model),
// the band, the channels, the function settings and the message.
struct CodeplugContent
{
    const TMacType *model = nullptr;
    QString modelCode;
    QString bandText;
    QVector<std::optional<Channel>> channels; // channel k at index k - 1
    TFun fun;
    TEnMsg message;

    bool operator==(const CodeplugContent &other) const = default;
};

// Gives a codeplug read from a radio or a file its model and band. The model is the one that
// answered the handshake or that the file's header names; its code is the codeplug's whatever
// the identity record holds, so that a save writes a header that opens again. The band is the
// one the identity record's band code names when the model offers it, otherwise the model's
// default band (defaultBandUsed then tells the caller to say so).
void SetImageModel(CodeplugImage &image, const TMacType &model, quint8 bandCode, const TFrqList &bands);
// The information telling the user that the model's default band replaced the stored band.
QString DefaultBandNote(const CodeplugImage &image, const TLanguage &language);

// Why a channel cannot become a record: a frequency the record's eight digits cannot hold.
QString UnencodableChannelProblem(const TLanguage &language);
