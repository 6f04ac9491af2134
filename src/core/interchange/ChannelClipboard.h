#pragma once

#include "core/codeplug/ChannelRules.h"
#include "core/codeplug/ChannelTexts.h"
#include "core/values/Channel.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <optional>

class QMimeData;
struct ModelBand;
class TLanguage;

// Channels on the clipboard: as tab-separated text with the channel window's column titles, so
// that a spreadsheet takes them, and in a private format that keeps every value exactly.

// The private format's MIME type.
extern const char *const ChannelsMimeType;

// A tone text of a paste or a file: empty or the no-tone text of any of the languages is no
// tone, any other text goes through the tone rule; blanks around it do not count.
ToneChoice ToneOfText(const QString &text, const QVector<ChannelTexts> &languages);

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
    // A tone text the tone rule stored as another tone: the channel's index in channels, its
    // column and what the rule made of the text.
    struct AdjustedTone
    {
        int index = 0;
        int col = 0;
        ToneChoice choice;
    };
    QVector<AdjustedTone> adjustedTones;
};

// Reads the private format.
ClipboardChannels ChannelsFromPrivateData(const QByteArray &data, const TLanguage &language);
// Reads tab-separated text with the channel columns. A first line of column titles is optional
// but must name the columns in one of the languages given; list values and the no-tone text
// may be in any of them; a tone text is read by the tone rule. Every line must be a channel, or
// nothing is read.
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
    // Channels not written because a frequency lies outside the model's limits, one line each;
    // their places keep what they hold.
    QStringList skipped;
    // Channels that did not fit after the model's last channel.
    int leftOut = 0;
    // One message for the user: the adjustments and what was left out, or the refusal.
    std::optional<RuleMessage> message;
};

// Plans a paste from channel `start` down: every channel goes through the channel rules (the
// raster, the band warning, the tone rule); a channel with a frequency outside the model's
// limits is skipped, never moved to a band edge; channels beyond the model's last are left out.
PastePlan PlanPaste(const ClipboardChannels &clipboard, int start, const ChannelTexts &texts, const ModelBand &current,
                    const TLanguage &language);

// A single value: text of one line without a tab, as a spreadsheet copies one cell; nothing for
// any other text.
std::optional<QString> SingleValueOfText(const QString &text);

// Plans a single value pasted into one column (RX frequency to busy lockout) of the given
// channels, through the rules of a paste: a value that is none of the column's, or a frequency
// outside the model's limits, is refused; a frequency goes onto the raster and is noted outside
// the band; a tone follows the tone rule. A place not in use takes only an RX frequency, which
// makes it a new channel; a channel without TX frequency takes no encode tone. `channels` holds
// the codeplug's places, channel k at index k - 1; the first of `languages` is the one shown.
PastePlan PlanValuePaste(const QString &value, int col, const QList<int> &numbers,
                         const QVector<std::optional<Channel>> &channels, const QVector<ChannelTexts> &languages,
                         const ModelBand &current, const TLanguage &language);

// Where a paste goes: the current cell's channel and column, and the channels of the cells
// selected in that column.
struct PasteTarget
{
    int channel = 0;
    int col = 0;
    QList<int> selected;
};

// The paste of what the clipboard holds: a single value into the target's cells (the selected
// ones, else the current one), anything else as channels from the current channel down.
PastePlan PlanClipboardPaste(const QMimeData *mime, const PasteTarget &target,
                             const QVector<std::optional<Channel>> &channels, const QVector<ChannelTexts> &languages,
                             const ModelBand &current, const TLanguage &language);
