#pragma once

#include "core/codeplug/ChannelTexts.h"
#include "core/interchange/ChannelClipboard.h"
#include "core/interchange/ChannelCsv.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

class Codeplug;
struct ModelBand;
class TLanguage;

// What an import of a channel list does to the codeplug, worked out whole before anything
// changes: where each row of the file goes or why it stays out, the band, the summary and the
// details to tell the user.

enum class ImportPlacement {
    // Each row at the channel its Location names; a file whose lowest Location is 0 counts from 0.
    Numbered,
    // The rows that can be imported one after another from a chosen channel.
    InOrder,
};

struct ImportChoices
{
    ImportPlacement placement = ImportPlacement::Numbered;
    // The channel the first row goes to in file order.
    int first = 1;
    // The band the codeplug is to have; empty keeps the current one.
    QString bandText;
    // The channels the import does not set are taken out of use.
    bool clearOthers = false;
};

// Why a row stays out, in the order the summary names them.
enum class ImportSkip { Beyond, Repeated, OutsideModel, Mode, NoTx, Unreadable };

// A row of the file and what becomes of it.
struct ImportRow
{
    int line = 0;
    QString name;
    QString location;
    // Frequencies and tones as the file gives them: "0.00000", tone texts, the no-tone text;
    // the Frequency as written when the row cannot be read.
    QString rx;
    QString tx;
    QString decode;
    QString encode;
    // The channel it goes to; 0 when it stays out, skip then says why.
    int channel = 0;
    std::optional<ImportSkip> skip;
    // What becomes of it in words: the channel and every change, or why it stays out.
    QString outcome;
    // A value was changed on its way in (raster, tone).
    bool adjusted = false;
    // A frequency lies outside the band.
    bool outsideBand = false;
};

struct ImportPlan
{
    // Every row of the file in file order.
    QVector<ImportRow> rows;
    // The channels to set, and with clearOthers the places to empty, in channel order.
    QVector<CopiedChannel> channels;
    // The band the codeplug gets.
    QString bandText;
    int imported = 0;
    int adjusted = 0;
    int outsideBand = 0;
    int cleared = 0;
    int skipped = 0;
    // The band of the model that holds the most imported frequencies (the model's default
    // band among equals); empty without a model.
    QString suggestedBand;
    // Most imported channels lie outside the band and the suggested band holds more of them.
    bool offerBand = false;
    // One line: what was imported, adjusted, cleared and skipped.
    QString summary;
    // One line per change, band note and skipped row, grouped as the summary names them.
    QStringList details;
};

// Plans the import of a file that was read (file.ok) onto a codeplug of a model and band (model)
// whose channels are `current`. Frequencies outside the model's limits are never moved: such a
// row stays out. Inside the limits they go onto the raster; outside the band they are noted.
ImportPlan PlanImport(const CsvFile &file, const ImportChoices &choices, const QVector<std::optional<Channel>> &current,
                      const ChannelTexts &texts, const ModelBand &model, const TLanguage &language);

// The band of `bands` holding the most of the frequencies (MHz); among equals `preferred` when it
// is one of them, else the first. Empty when bands is.
QString BandHoldingMost(const QStringList &bands, const QString &preferred, const QVector<double> &mhz);

// Applies a plan as one step of the codeplug's edit history, Import Channels: the band, then the
// channels.
void ApplyImport(Codeplug &codeplug, const ImportPlan &plan);
