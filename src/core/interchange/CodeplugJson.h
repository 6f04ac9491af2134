#pragma once

#include "core/codeplug/Codeplug.h"
#include "core/interchange/ChannelClipboard.h"

#include <QByteArray>
#include <QString>
#include <QVector>

class TLanguage;
class TMacList;

// A codeplug as the command-line tool's JSON shows it: model, model code, band, save date, the
// channels in use with the channel window's texts, the function settings by name and the two
// lines of the message.

struct JsonCodeplug
{
    // False: the JSON is refused; problem names the JSON path and what is wrong there.
    bool ok = false;
    QString problem;
    CodeplugImage image;
    // Tones the tone rule stored as others than the texts named, one line each.
    QStringList adjustments;
};

// Reads such JSON whole into a codeplug image. List values and the no-tone text may be in any
// of the languages given, the first of which names the columns in the adjustments; a tone text
// goes through the tone rule. The model is found by its code (or, without one, by its name) and
// the band must be one of its bands.
JsonCodeplug CodeplugFromJson(const QByteArray &json, const TMacList &models, const QVector<ChannelTexts> &languages,
                              const TLanguage &language);
