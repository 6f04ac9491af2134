#pragma once

#include "channels/ChannelRules.h"
#include "codeplug/Channel.h"
#include "codeplug/ChannelTexts.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <optional>

class QMimeData;
class TALL;
class TLanguage;

// Channels on the clipboard: as tab-separated text with the channel window's column titles, so
// that a spreadsheet takes them, and in a private format that keeps every value exactly.

// The private format's MIME type.
extern const char *const ChannelsMimeType;

// The channel window's texts as a language file holds them; its built-in texts for keys the file
// lacks.
ChannelTexts ChannelTextsOfLanguageFile(const QString &path);

// A channel on the clipboard: its number where it was copied and the channel, nothing for a
// channel not in use.
struct CopiedChannel
{
    int number = 0;
    std::optional<Channel> channel;

    bool operator==(const CopiedChannel &other) const = default;
};

// One line per channel after the title line; frequencies with five decimals and ".".
QString ChannelsAsText(const QVector<CopiedChannel> &channels, const ChannelTexts &texts);
QByteArray ChannelsAsPrivateData(const QVector<CopiedChannel> &channels);
// Both forms for the clipboard.
QMimeData *ChannelsMimeData(const QVector<CopiedChannel> &channels, const ChannelTexts &texts);

struct ClipboardChannels
{
    // False: what was given holds no channels; problem says why.
    bool ok = false;
    QString problem;
    QVector<CopiedChannel> channels;
};

// Reads the private format.
ClipboardChannels ChannelsFromPrivateData(const QByteArray &data, const TLanguage &language);
// Reads tab-separated text with the channel columns. A first line of column titles is optional
// but must name the columns in one of the languages given; list values and the no-tone text
// may be in any of them. Every line must be a channel, or nothing is read.
ClipboardChannels ChannelsFromText(const QString &text, const QVector<ChannelTexts> &languages,
                                   const TLanguage &language);
// The private format when the clipboard holds it, otherwise its text.
ClipboardChannels ChannelsFromMimeData(const QMimeData &mime, const QVector<ChannelTexts> &languages,
                                       const TLanguage &language);

struct PastePlan
{
    // False: nothing is pasted; message says why.
    bool accepted = false;
    // The channels to write, channel numbers from the start channel on.
    QVector<CopiedChannel> channels;
    // What the channel rules changed or noted, one line each.
    QStringList adjustments;
    // Channels that did not fit after the model's last channel.
    int leftOut = 0;
    // One message for the user: the adjustments and what was left out, or the refusal.
    std::optional<RuleMessage> message;
};

// Plans a paste from channel `start` down: every channel goes through the channel rules
// (frequency limits and raster, the tone rule); channels beyond the model's last are left out.
PastePlan PlanPaste(const ClipboardChannels &clipboard, int start, const ChannelTexts &texts, const TALL &all,
                    const TLanguage &language);
