#pragma once

#include "channels/ChannelClipboard.h"
#include "channels/ChannelRules.h"
#include "codeplug/Channel.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

class TALL;
class TLanguage;

// Channels as the CSV of the common multi-radio programmer: one line per channel under a line
// of column names. Columns this radio has no use for are written empty or neutral and ignored
// when read.

// The column names in the order they are written.
QStringList CsvColumnNames();

// Every channel in use, channel k at index k - 1; lines end in CR LF.
QByteArray ChannelsAsCsv(const QVector<std::optional<Channel>> &channels);

struct CsvImport
{
    // False: nothing is imported; message says why, naming line and column.
    bool accepted = false;
    // The channels to set, each at its own number; the other channels stay as they are.
    QVector<CopiedChannel> channels;
    // What the channel rules changed, one line each.
    QStringList adjustments;
    // Lines left out, one line each with the reason.
    QStringList skipped;
    // One message for the user: adjustments and skipped lines, or the refusal.
    std::optional<RuleMessage> message;
};

// Reads a whole CSV file (comma or semicolon, quoted fields, CR LF or LF, an optional BOM,
// columns in any order by name) and plans its channels through the channel rules of the
// current model: lines whose channel number is outside the model or repeated, or whose mode the
// radio lacks, are skipped; frequencies and tones are brought into what the radio can take.
// Beat shift and busy lockout take the new-channel values.
CsvImport PlanCsvImport(const QByteArray &data, const ChannelTexts &texts, const TALL &all, const TLanguage &language);
