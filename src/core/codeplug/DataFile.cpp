/*
 * Writes and reads the codeplug data file, a run of fixed-length records laid out by MemoryMap for
 * one model; the first record is a header holding the save time, band digits, and "P" followed by
 * the model code. EncodeDataFile builds the bytes from the current model in ALL through
 * CodeplugRecordEncoder, and WriteDataFile stores them and marks the document saved. LoadDataFile
 * reads the bytes, and DecodeDataFile checks the header and the length before decoding into a
 * CodeplugImage without touching the document. ReadDataFile then passes the image to
 * ApplyDataFileImage, which replaces the document and clears its undo history. Problems come back
 * as text or appear in one information box.
 */
#include "codeplug/DataFile.h"

#include "app/Globals.h"
#include "app/SafeFileWrite.h"
#include "app/ShowMessage.h"
#include "app/TALL.h"
#include "app/Utilities.h"
#include "codeplug/ChannelTable.h"
#include "codeplug/Codeplug.h"
#include "codeplug/TMacList.h"
#include "i18n/TLanguage.h"
#include "radio/CodeplugRecords.h"
#include "radio/MemoryMap.h"

#include <QDir>
#include <QFile>

namespace {

void appendRecord(QByteArray &bytes, const Record &r)
{
    bytes.append(reinterpret_cast<const char *>(r.data()), int(r.size()));
}

// Any part of a record beyond the end of the file reads as 0xFF. A file that stops halfway through
// record i gives that record's first half as read and the rest as 0xFF.
Record recordAt(const QByteArray &bytes, int index)
{
    Record r;
    r.fill(0xFF);
    const qsizetype offset = qsizetype(index) * MemoryMap::RecordLength;
    for (int i = 0; i < MemoryMap::RecordLength && offset + i < bytes.size(); ++i)
        r[size_t(i)] = quint8(bytes.at(offset + i));
    return r;
}

// Rounds the value and pads it to three digits, so 4.6 gives "005" and 146.0 gives "146"; a value
// of 1000 or more gives more than three digits.
QString threeDigits(double v)
{
    return QString::number(qRound64(v)).rightJustified(3, QLatin1Char('0'));
}

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

void tell(const QString &text)
{
    ShowMessage(Language->Confirmation, text, MsgInformation);
}

} // namespace

// Counts the records in the model's data-file layout, including its channel maps.
int DataFileRecordCount(const TMacType &model)
{
    return int(MemoryMap(model).DataFile().size());
}

bool EncodeDataFile(QByteArray &bytes, const QDateTime &when, QString *problem)
{
    const TMacType *model = ALL->CurrentModel;
    if (!model) {
        if (problem)
            *problem = QStringLiteral("No radio model is selected.");
        return false;
    }
    // The bytes are cleared only after the model check; a later failure leaves the records encoded
    // up to that point.
    bytes.clear();
    CodeplugRecordEncoder encoder;
    const MemoryMap map(*model);
    for (const MapRecord &place : map.DataFile()) {
        Record r;
        if (place.kind == MapRecord::Kind::Header) {
            // The low and high band limits each take three digits, so 136 and 174 give "136174".
            const QString bandDigits = threeDigits(ALL->BandLow) + threeDigits(ALL->BandHigh);
            // The header names the model whose layout follows, so that the file opens again even
            // when the identity record (ModelCode) read from a file or radio names another or no
            // model.
            if (!TBWriteRead::EncodeHeader(r, when.toString(QStringLiteral("yyyy-MM-dd HH:mm")), bandDigits,
                                           QLatin1Char('P') + model->Code)) {
                if (problem)
                    *problem = QStringLiteral("The band %1 cannot be stored in a data file.").arg(ALL->BandText);
                return false;
            }
        } else {
            QString why;
            if (!encoder.Encode(place, r, &why)) {
                if (problem)
                    *problem = QStringLiteral("Channel %1 cannot be stored: %2").arg(place.index).arg(why);
                return false;
            }
        }
        appendRecord(bytes, r);
    }
    // The used and scan bits the encoder gathered are stored back into ALL only once every record
    // has been encoded.
    ALL->ChannelUsedBits = encoder.ChannelUsedBits;
    ALL->ScanBits = encoder.ScanBits;
    return true;
}

bool WriteDataFile(const QString &path, const QDateTime &when)
{
    QByteArray bytes;
    QString problem;
    if (!EncodeDataFile(bytes, when, &problem)) {
        tell(QStringLiteral("The file \"%1\" was not saved. %2").arg(nativePath(path), problem));
        return false;
    }
    if (!WriteFileSafely(path, bytes, &problem)) {
        tell(problem);
        return false;
    }
    // The document is marked saved only after the write succeeded.
    Document->setModified(false);
    return true;
}

bool DecodeDataFile(const QByteArray &bytes, const QString &path, CodeplugImage &image, QString &refusal,
                    bool &unknownModel)
{
    // Cleared first, so the flag is true only when the header names no known model.
    unknownModel = false;
    const QString name = nativePath(path);
    // A file shorter than one record does not even hold a header.
    if (bytes.size() < MemoryMap::RecordLength) {
        refusal = QStringLiteral("The file \"%1\" is not a data file: it holds only %2 bytes.").arg(name).arg(bytes.size());
        return false;
    }
    QString dateText;
    QString bandDigits;
    QString modelText;
    TBWriteRead::DecodeHeader(recordAt(bytes, 0), dateText, bandDigits, modelText);
    // The header's model text starts with 'P', as EncodeDataFile writes it, so that character is
    // dropped and the rest trimmed before the lookup.
    const QString code = modelText.mid(1).trimmed();
    const TMacType *model = MacList->FindByCode(code);
    if (!model) {
        unknownModel = true;
        // The refusal lists every accepted header beginning, which is "P" followed by each known
        // model code.
        QStringList beginnings;
        for (int i = 0; i < MacList->count(); ++i)
            beginnings << QLatin1Char('P') + MacList->ModelAt(i)->Code;
        refusal = Language->FileModError.arg(name, beginnings.join(QStringLiteral(", ")));
        return false;
    }
    for (const QChar c : bandDigits) {
        if (!c.isDigit()) {
            refusal = QStringLiteral("The file \"%1\" is not a valid data file: its band digits \"%2\" are not decimal.")
                          .arg(name, bandDigits);
            return false;
        }
    }
    // The channel maps behind the identity record are not read, and a file without them opens.
    const MemoryMap map(*model);
    const QVector<MapRecord> &layout = map.DataFile();
    // needed is one past the last record that is not a channel map. With kinds Header, Channel,
    // Channel, ChannelMap, ChannelMap it is 3.
    int needed = 0;
    for (int i = 0; i < layout.size(); ++i)
        if (layout[i].kind != MapRecord::Kind::ChannelMap)
            needed = i + 1;
    if (bytes.size() < qsizetype(needed) * MemoryMap::RecordLength) {
        refusal = QStringLiteral("The file \"%1\" is incomplete: it holds %2 bytes, a data file of the %3 holds %4.")
                      .arg(name)
                      .arg(bytes.size())
                      .arg(model->Name)
                      .arg(layout.size() * MemoryMap::RecordLength);
        return false;
    }

    // The image is reset only after every check has passed, so a refusal leaves the caller's image
    // as it was.
    image = CodeplugImage();
    image.savedAt = dateText;
    // The header's model wins over the identity record's, which may name the other model.
    image.model = model;
    // The channel list is sized to the model's channel count before decoding, so records can fill
    // it by place.
    image.channels.resize(model->ChannelCount);
    for (int i = 0; i < needed; ++i)
        DecodeCodeplugRecord(layout[i], recordAt(bytes, i), image);
    return true;
}

void ApplyDataFileImage(const CodeplugImage &image)
{
    // The undo history is cleared after the apply, so undo cannot reach back into the codeplug
    // that was replaced.
    Document->apply(image);
    // The steps before belong to another codeplug.
    Document->undoStack().clear();
    Document->setModified(false);
}

DataFileContents LoadDataFile(const QString &path)
{
    DataFileContents contents;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        contents.problem = QStringLiteral("Cannot open file \"%1\". %2").arg(nativePath(path), file.errorString());
        return contents;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        contents.problem = QStringLiteral("Cannot read file \"%1\". %2").arg(nativePath(path), file.errorString());
        return contents;
    }
    file.close();

    bool unknownModel = false;
    if (!DecodeDataFile(bytes, path, contents.image, contents.problem, unknownModel)) {
        contents.result = ReadDataFileResult::Refused;
        return contents;
    }
    contents.result = ReadDataFileResult::Ok;
    // Only a file longer than the full layout gets a note. A shorter file that still holds every
    // needed record opens without one.
    const qsizetype layoutSize = qsizetype(DataFileRecordCount(*contents.image.model)) * MemoryMap::RecordLength;
    if (bytes.size() > layoutSize)
        contents.notes << Language->FileLonger.arg(nativePath(path), QString::number(bytes.size()),
                                                   contents.image.model->Name, QString::number(layoutSize));
    if (contents.image.defaultBandUsed)
        contents.notes << DefaultBandNote(contents.image);
    return contents;
}

ReadDataFileResult ReadDataFile(const QString &path)
{
    const DataFileContents contents = LoadDataFile(path);
    // A failed read shows its problem and leaves the document unchanged.
    if (contents.result != ReadDataFileResult::Ok) {
        tell(contents.problem);
        return contents.result;
    }
    ApplyDataFileImage(contents.image);
    // One box for whatever the user should know about the file that was read.
    if (!contents.notes.isEmpty())
        tell(contents.notes.join(QLatin1Char('\n')));
    return ReadDataFileResult::Ok;
}
