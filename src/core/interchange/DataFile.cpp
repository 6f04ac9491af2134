/*
 * Turns a codeplug into a data file and back. A file is a row of fixed-length records laid out by
 * the model's MemoryMap; the encoder writes each record of the layout, and the header holds the
 * save time, the band digits and P followed by the model code. Decoding reads the header from the
 * first record to find the model, checks the band digits and the length, and decodes the records
 * into a CodeplugImage. LoadDataFile adds notes, and ReadDataFile applies the image as a fresh
 * codeplug with no undo history.
 */
#include "core/interchange/DataFile.h"

#include "core/base/Utilities.h"
#include "core/codec/CodeplugRecords.h"
#include "core/codec/MemoryMap.h"
#include "core/codeplug/Codeplug.h"
#include "core/i18n/FileWriteMessage.h"
#include "core/i18n/TLanguage.h"
#include "core/values/TMacList.h"

#include <QDir>
#include <QFile>

namespace {

void appendRecord(QByteArray &bytes, const Record &r)
{
    bytes.append(reinterpret_cast<const char *>(r.data()), int(r.size()));
}

// Bytes past the end of the data read as 0xFF, so a truncated last record is padded rather than
// read out of range.
Record recordAt(const QByteArray &bytes, int index)
{
    Record r;
    r.fill(0xFF);
    const qsizetype offset = qsizetype(index) * MemoryMap::RecordLength;
    for (int i = 0; i < MemoryMap::RecordLength && offset + i < bytes.size(); ++i)
        r[size_t(i)] = quint8(bytes.at(offset + i));
    return r;
}

// Rounds to whole units and pads to three digits: 67.4 gives "067" and 300 gives "300". Values of
// 1000 or more give more than three digits.
QString threeDigits(double v)
{
    return QString::number(qRound64(v)).rightJustified(3, QLatin1Char('0'));
}

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

int DataFileRecordCount(const TMacType &model)
{
    // The number of records in the model's data-file layout, channel maps included.
    return int(MemoryMap(model).DataFile().size());
}

// Encodes in layout order and stops at the first record that cannot be stored, saying which one.
// bytes is cleared only once a model is known; on failure it holds the records before the failing
// one. bits is filled only on success.
bool EncodeDataFile(const Codeplug &codeplug, const RadioCatalogue &catalogue, const TLanguage &language,
                    QByteArray &bytes, const QDateTime &when, QString *problem, ChannelBits *bits)
{
    const ModelBand &current = codeplug.modelBand();
    const TMacType *model = current.CurrentModel;
    if (!model) {
        if (problem)
            *problem = language.NoModelSelected;
        return false;
    }
    bytes.clear();
    CodeplugRecordEncoder encoder(CodeplugImageOf(codeplug), catalogue.bands, language);
    const MemoryMap map(*model);
    for (const MapRecord &place : map.DataFile()) {
        Record r;
        if (place.kind == MapRecord::Kind::Header) {
            // E.g. a band from 136 to 174 gives "136174".
            const QString bandDigits = threeDigits(current.BandLow) + threeDigits(current.BandHigh);
            // The header names the model whose layout follows, so that the file opens again even
            // when the identity record (ModelCode) read from a file or radio names another or no
            // model.
            if (!TBWriteRead::EncodeHeader(r, when.toString(QStringLiteral("yyyy-MM-dd HH:mm")), bandDigits,
                                           QLatin1Char('P') + model->Code)) {
                if (problem)
                    *problem = language.BandNotStorable.arg(current.BandText);
                return false;
            }
        } else {
            QString why;
            if (!encoder.Encode(place, r, &why)) {
                if (problem)
                    *problem = language.ChannelNotStorable.arg(place.index).arg(why);
                return false;
            }
        }
        appendRecord(bytes, r);
    }
    if (bits)
        *bits = encoder.bits();
    return true;
}

// An encoding problem is wrapped in the not-saved text with the path; a problem from
// WriteFileSafely is passed on as it is. The codeplug counts as saved only after the write
// succeeded.
bool WriteDataFile(Codeplug &codeplug, const QString &path, const RadioCatalogue &catalogue,
                   const TLanguage &language, QString *problem, const QDateTime &when)
{
    QByteArray bytes;
    QString why;
    if (!EncodeDataFile(codeplug, catalogue, language, bytes, when, &why)) {
        if (problem)
            *problem = language.FileNotSaved.arg(nativePath(path), why);
        return false;
    }
    if (!WriteFileSafely(path, bytes, language, &why)) {
        if (problem)
            *problem = why;
        return false;
    }
    codeplug.setModified(false);
    return true;
}

// Refuses a file shorter than one record. It also refuses a header whose model text, after its
// first character, names no model, and band digits that are not all digits. Finally it refuses a
// file too short for every record up to the last one that is not a channel map. unknownModel
// singles out the no-model refusal.
bool DecodeDataFile(const QByteArray &bytes, const QString &path, const RadioCatalogue &catalogue,
                    const TLanguage &language, CodeplugImage &image, QString &refusal, bool &unknownModel)
{
    unknownModel = false;
    const QString name = nativePath(path);
    if (bytes.size() < MemoryMap::RecordLength) {
        refusal = language.FileTooShort.arg(name).arg(bytes.size());
        return false;
    }
    QString dateText;
    QString bandDigits;
    QString modelText;
    TBWriteRead::DecodeHeader(recordAt(bytes, 0), dateText, bandDigits, modelText);
    // The first character of the model text is skipped; the encoder writes P there.
    const QString code = modelText.mid(1).trimmed();
    const TMacType *model = catalogue.models.FindByCode(code);
    if (!model) {
        unknownModel = true;
        QStringList beginnings;
        for (int i = 0; i < catalogue.models.count(); ++i)
            beginnings << QLatin1Char('P') + catalogue.models.ModelAt(i)->Code;
        refusal = language.FileModError.arg(name, beginnings.join(QStringLiteral(", ")));
        return false;
    }
    // An empty band text passes this check.
    for (const QChar c : bandDigits) {
        if (!c.isDigit()) {
            refusal = language.FileBandDigits.arg(name, bandDigits);
            return false;
        }
    }
    // The channel maps behind the identity record are not read, and a file without them opens.
    const MemoryMap map(*model);
    const QVector<MapRecord> &layout = map.DataFile();
    // needed is one past the last record that is not a channel map. For a header, two other
    // records and then only channel maps it is 3, and the file must hold 3 records. The message
    // still names the length of the full layout.
    int needed = 0;
    for (int i = 0; i < layout.size(); ++i)
        if (layout[i].kind != MapRecord::Kind::ChannelMap)
            needed = i + 1;
    if (bytes.size() < qsizetype(needed) * MemoryMap::RecordLength) {
        refusal = language.FileIncomplete
                      .arg(name)
                      .arg(bytes.size())
                      .arg(model->Name)
                      .arg(layout.size() * MemoryMap::RecordLength);
        return false;
    }

    image = CodeplugImage();
    image.savedAt = dateText;
    // The header's model wins over the identity record's, which may name the other model.
    image.model = model;
    image.channels.resize(model->ChannelCount);
    // Only the needed records are decoded; channel maps past them are not read even when the file
    // holds them.
    for (int i = 0; i < needed; ++i)
        DecodeCodeplugRecord(layout[i], recordAt(bytes, i), catalogue.bands, image);
    return true;
}

// Applies first, then clears the undo history and the modified flag, so the loaded codeplug starts
// unmodified with nothing to undo.
void ApplyDataFileImage(Codeplug &codeplug, const CodeplugImage &image)
{
    codeplug.apply(image);
    // The steps before belong to another codeplug.
    codeplug.undoStack().clear();
    codeplug.setModified(false);
}

DataFileContents LoadDataFile(const QString &path, const RadioCatalogue &catalogue, const TLanguage &language)
{
    DataFileContents contents;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        contents.problem = language.FileCannotOpen.arg(nativePath(path), file.errorString());
        return contents;
    }
    const QByteArray bytes = file.readAll();
    // A read error after a successful open gets its own text with the same path.
    if (file.error() != QFileDevice::NoError) {
        contents.problem = language.FileCannotRead.arg(nativePath(path), file.errorString());
        return contents;
    }
    file.close();

    bool unknownModel = false;
    if (!DecodeDataFile(bytes, path, catalogue, language, contents.image, contents.problem, unknownModel)) {
        contents.result = ReadDataFileResult::Refused;
        return contents;
    }
    contents.result = ReadDataFileResult::Ok;
    // A file longer than the model's full layout still opens, with a note naming both lengths.
    const qsizetype layoutSize = qsizetype(DataFileRecordCount(*contents.image.model)) * MemoryMap::RecordLength;
    if (bytes.size() > layoutSize)
        contents.notes << language.FileLonger.arg(nativePath(path), QString::number(bytes.size()),
                                                   contents.image.model->Name, QString::number(layoutSize));
    if (contents.image.defaultBandUsed)
        contents.notes << DefaultBandNote(contents.image, language);
    return contents;
}

ReadDataFileResult ReadDataFile(Codeplug &codeplug, const QString &path, const RadioCatalogue &catalogue,
                                const TLanguage &language, QString *message)
{
    // On refusal the message is the problem. On success it is the notes joined by newlines, which
    // is empty when there are none.
    const DataFileContents contents = LoadDataFile(path, catalogue, language);
    if (contents.result != ReadDataFileResult::Ok) {
        if (message)
            *message = contents.problem;
        return contents.result;
    }
    ApplyDataFileImage(codeplug, contents.image);
    // One box for whatever the user should know about the file that was read.
    if (message)
        *message = contents.notes.join(QLatin1Char('\n'));
    return ReadDataFileResult::Ok;
}
