#pragma once

#include "core/values/Channel.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

class TLanguage;

// Channels as the CSV of the common multi-radio programmer: one line per channel under a line
// of column names. Columns this radio has no use for are written empty or neutral and ignored
// when read.

// The column names in the order they are written.
QStringList CsvColumnNames();

// Every channel in use, channel k at index k - 1; lines end in CR LF.
QByteArray ChannelsAsCsv(const QVector<std::optional<Channel>> &channels);

// A value the reader brought into what the radio can take: the channel window's column (2 RX
// Frequency ... 5 QT/DQT Enc) and the value before and after.
struct CsvChange
{
    int column = 0;
    QString before;
    QString after;

    bool operator==(const CsvChange &other) const = default;
};

// One line of the file under the line of column names, as read: where a placement puts it
// and the channel it makes, before the channel rules of a model.
struct CsvRow
{
    // The line of the file the row starts on, counted from 1.
    int line = 0;
    QString name;
    // Location and Frequency as the file has them.
    QString location;
    QString frequency;
    // Location as a number; empty when it is none, locationProblem then says so.
    std::optional<int> number;
    QString locationProblem;
    // The channel; empty when a value cannot be read, problem then names its column and value.
    std::optional<Channel> channel;
    QString problem;
    // Read, but nothing the radio can take: a mode it lacks, or a transmit frequency below 0.
    QString otherMode;
    bool txBelowZero = false;
    // Power given in watts: the largest of the imported rows is High.
    std::optional<double> watts;
    // Tones the reader changed into ones the radio sends.
    QVector<CsvChange> changes;
};

struct CsvFile
{
    // False: the file is no channel list at all; problem says why.
    bool ok = false;
    QString problem;
    // Every line that is not blank, in file order.
    QVector<CsvRow> rows;
};

// One CSV field: quotes around it when it holds a separator, a quote or a line break.
QString CsvField(const QString &value);

// Reads a whole CSV file: UTF-8 or UTF-16 with a byte order mark, else UTF-8, GBK or
// Windows-1252 as its bytes show; separated by commas, semicolons or tabs as the first line
// shows, with decimal commas where the separator is not a comma; quoted fields, CR LF or LF;
// columns in any order by name. Only Location and Frequency are required. A line whose values
// cannot be read is kept with the reason; beat shift and busy lockout take the new-channel
// values.
CsvFile ReadChannelCsv(const QByteArray &data, const TLanguage &language);
