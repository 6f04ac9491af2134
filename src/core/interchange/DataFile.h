#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include "core/codeplug/Codeplug.h"
#include "core/values/RadioCatalogue.h"

struct ChannelBits;
class TLanguage;
class TMacType;

// Data files (*.dat): a header record, then the radio's own 16-byte records in the layout of
// the model current when the file was written. 62 records (992 bytes) for both models.

// Number of records a data file of this model holds.
int DataFileRecordCount(const TMacType &model);

// Builds the bytes of a codeplug as a data file; false (with the reason, in the texts given)
// when a channel cannot be encoded. bits, when given, receive the channels' use and scan bits.
bool EncodeDataFile(const Codeplug &codeplug, const RadioCatalogue &catalogue, const TLanguage &language,
                    QByteArray &bytes, const QDateTime &when, QString *problem, ChannelBits *bits = nullptr);

// Saves a codeplug and marks it saved. The file is replaced only once it is completely written;
// on any failure the old file stays, problem says why (for the user) and Modified stays set.
bool WriteDataFile(Codeplug &codeplug, const QString &path, const RadioCatalogue &catalogue,
                   const TLanguage &language, QString *problem,
                   const QDateTime &when = QDateTime::currentDateTime());

enum class ReadDataFileResult {
    Ok,
    Refused,      // the file is not a data file this program can use: memory unchanged
    CannotOpen,   // the file could not be read: memory unchanged
};

// Decodes a complete data file into an image; false with a message text when it is refused.
// The image takes the header's model; see SetImageModel for its code and band.
bool DecodeDataFile(const QByteArray &bytes, const QString &path, const RadioCatalogue &catalogue,
                    const TLanguage &language, CodeplugImage &image, QString &refusal, bool &unknownModel);

// A data file read and decoded, the codeplug in memory untouched: the image when the result is
// Ok, else why the file cannot be used; notes hold what the user should know about a file that
// was read (the model's default band taking the place of one the model does not offer).
struct DataFileContents
{
    ReadDataFileResult result = ReadDataFileResult::CannotOpen;
    CodeplugImage image;
    QString problem;
    QStringList notes;
};
DataFileContents LoadDataFile(const QString &path, const RadioCatalogue &catalogue, const TLanguage &language);

// Opens a data file and, only when all of it has been read and checked, replaces the codeplug's
// model, band, channel table, function settings and message with it. message receives what the
// user is to be told in one box: why the file was refused, or for a file that was read the bytes
// beyond the model's layout (which are not read) and the model's default band taking the place
// of a band the model does not offer (empty when there is nothing to tell). The caller forgets
// its file name when the result is not Ok.
ReadDataFileResult ReadDataFile(Codeplug &codeplug, const QString &path, const RadioCatalogue &catalogue,
                                const TLanguage &language, QString *message);

// Puts a decoded image into a codeplug, in the order the windows expect (model, channel table,
// settings, message, model code and band), as a new history. Modified becomes false.
void ApplyDataFileImage(Codeplug &codeplug, const CodeplugImage &image);
