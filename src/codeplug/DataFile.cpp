/*
 * Turns the channel table and the current settings into a data file of 16-byte records and back.
 * The records are a header, one per channel, ReservedBlocks - 1 fillers, settings B, four message
 * parts, settings A and an identity record, followed by four channel-map records when the model
 * has more than 16 channels. EncodeDataFile also rebuilds ALL's channel-used and scan bit strings
 * that feed those map records. Reading goes from DecodeDataFile, which checks the header's model
 * and the file size, into a CodeplugImage, and then to ApplyDataFileImage. Failures are told to
 * the user through a message box.
 */
#include "codeplug/DataFile.h"

#include "app/Globals.h"
#include "app/SafeFileWrite.h"
#include "app/ShowMessage.h"
#include "app/TALL.h"
#include "app/Utilities.h"
#include "codeplug/ChannelTable.h"
#include "codeplug/TFrqList.h"
#include "codeplug/TMacList.h"
#include "i18n/TLanguage.h"

#include <QDir>
#include <QFile>

namespace {

void appendRecord(QByteArray &bytes, const Record &r)
{
    bytes.append(reinterpret_cast<const char *>(r.data()), int(r.size()));
}

// A record lying partly or wholly past the end of the bytes keeps 0xFF in its missing bytes
// instead of being refused.
Record recordAt(const QByteArray &bytes, int index)
{
    Record r;
    r.fill(0xFF);
    const qsizetype offset = qsizetype(index) * 16;
    for (int i = 0; i < 16 && offset + i < bytes.size(); ++i)
        r[size_t(i)] = quint8(bytes.at(offset + i));
    return r;
}

// Rounds the value and pads it with zeros to at least three digits, so 50.4 gives "050" and 136
// gives "136". Wider values keep all their digits, so 1200 gives "1200".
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

// The count of records in a file written for the model. For 32 channels and 2 reserved blocks this
// is 32 + 2 + 7 + 4 = 45 records, or 720 bytes. The 7 covers the header and the six settings, text
// and identity records, together with the reserved blocks less one filler. The 4 map records are
// added only above 16 channels.
int DataFileRecordCount(const TMacType &model)
{
    const int n = model.ChannelCount;
    const int r = model.ReservedBlocks;
    return n + r + 7 + (n > 16 ? 4 : 0);
}

// Returns false and fills problem at the first channel that cannot be stored. Both bytes and ALL's
// bit strings are then left only partly built. Channel k is read from row k+1 of the channel
// table.
bool EncodeDataFile(QByteArray &bytes, const QDateTime &when, QString *problem)
{
    const TMacType *model = ALL->CurrentModel;
    if (!model) {
        if (problem)
            *problem = QStringLiteral("No radio model is selected.");
        return false;
    }
    bytes.clear();
    ALL->ChannelUsedBits.clear();
    ALL->ScanBits.clear();

    Record r;
    // The band's low and high edges each give three digits, so the header holds six of them.
    // EncodeHeader refusing them is reported as a band that cannot be stored.
    const QString bandDigits = threeDigits(ALL->BandLow) + threeDigits(ALL->BandHigh);
    // The header names the model whose layout follows, so that the file opens again even when
    // the identity record (ModelCode) read from a file or radio names another or no model.
    if (!TBWriteRead::EncodeHeader(r, when.toString(QStringLiteral("yyyy-MM-dd HH:mm")), bandDigits,
                                   QLatin1Char('P') + model->Code)) {
        if (problem)
            *problem = QStringLiteral("The band %1 cannot be stored in a data file.").arg(ALL->BandText);
        return false;
    }
    appendRecord(bytes, r);

    for (int k = 1; k <= model->ChannelCount; ++k) {
        ChannelData channel;
        QString why;
        switch (ReadChannelRow(*Channels, k + 1, channel, &why)) {
        case RowState::NotInUse:
            // An unused channel gets a filler record and '0' in both bit strings. A used one gets
            // '1' for used, and its scan bit follows scanAdd being 1.
            ALL->ChannelUsedBits += QLatin1Char('0');
            ALL->ScanBits += QLatin1Char('0');
            TBWriteRead::FillBlock(r);
            break;
        case RowState::InUse:
            ALL->ChannelUsedBits += QLatin1Char('1');
            if (!TBWriteRead::EncodeChannel(r, channel)) {
                if (problem)
                    *problem = QStringLiteral("Channel %1 cannot be stored: its frequencies or tones are not valid.").arg(k);
                return false;
            }
            ALL->ScanBits += channel.scanAdd == 1 ? QLatin1Char('1') : QLatin1Char('0');
            break;
        case RowState::Invalid:
            if (problem)
                *problem = QStringLiteral("Channel %1 cannot be stored: %2").arg(k).arg(why);
            return false;
        }
        appendRecord(bytes, r);
    }

    TBWriteRead::FillBlock(r);
    for (int i = 0; i < model->ReservedBlocks - 1; ++i)
        appendRecord(bytes, r);

    TBWriteRead::EncodeSettingsB(r, *Fun);
    appendRecord(bytes, r);
    // Each message line is split into two 16-character parts, so only the first 32 characters of a
    // line are written, and each part goes into its own record.
    for (const QString &part : {EnMsg->Line1.mid(0, 16), EnMsg->Line1.mid(16, 16), EnMsg->Line2.mid(0, 16),
                                EnMsg->Line2.mid(16, 16)}) {
        TBWriteRead::EncodeText(r, part);
        appendRecord(bytes, r);
    }
    TBWriteRead::EncodeSettingsA(r, *Fun);
    appendRecord(bytes, r);
    TBWriteRead::EncodeIdentity(r, ALL->ModelCode, FrqList->CodeOf(ALL->BandText));
    appendRecord(bytes, r);

    // Each bit string has one character per channel. It is split into two 128-character halves, so
    // the four map records cover up to 256 channels, and for fewer channels the second halves come
    // out short or empty.
    if (model->ChannelCount > 16) {
        for (const QString &bits : {ALL->ChannelUsedBits.mid(0, 128), ALL->ChannelUsedBits.mid(128, 128),
                                    ALL->ScanBits.mid(0, 128), ALL->ScanBits.mid(128, 128)}) {
            TBWriteRead::EncodeChannelMap(r, bits);
            appendRecord(bytes, r);
        }
    }
    return true;
}

// ALL->Modified is cleared only after the bytes have reached the file. On failure the user is told
// why, and the flag stays as it was.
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
    ALL->Modified = false;
    return true;
}

// Sets unknownModel only when the header names no known model, so the caller can tell that case
// from a damaged file. The size check needs only the records up to the identity record, because
// the channel-map records are never read here.
bool DecodeDataFile(const QByteArray &bytes, const QString &path, CodeplugImage &image, QString &refusal,
                    bool &unknownModel)
{
    unknownModel = false;
    const QString name = nativePath(path);
    if (bytes.size() < 16) {
        refusal = QStringLiteral("The file \"%1\" is not a data file: it holds only %2 bytes.").arg(name).arg(bytes.size());
        return false;
    }
    QString dateText;
    QString bandDigits;
    QString modelText;
    TBWriteRead::DecodeHeader(recordAt(bytes, 0), dateText, bandDigits, modelText);
    // The first character of the model text is skipped, since the writer puts 'P' before the model
    // code.
    const QString code = modelText.mid(1).trimmed();
    const TMacType *model = MacList->FindByCode(code);
    if (!model) {
        unknownModel = true;
        refusal = Language->ModError;
        return false;
    }
    // Every band digit must be a decimal digit. An empty band text has no characters and passes.
    for (const QChar c : bandDigits) {
        if (!c.isDigit()) {
            refusal = QStringLiteral("The file \"%1\" is not a valid data file: its band digits \"%2\" are not decimal.")
                          .arg(name, bandDigits);
            return false;
        }
    }
    const int n = model->ChannelCount;
    const int reserved = model->ReservedBlocks;
    const int needed = n + reserved + 7;
    if (bytes.size() < qsizetype(needed) * 16) {
        refusal = QStringLiteral("The file \"%1\" is incomplete: it holds %2 bytes, a data file of the %3 holds %4.")
                      .arg(name)
                      .arg(bytes.size())
                      .arg(model->Name)
                      .arg(DataFileRecordCount(*model) * 16);
        return false;
    }

    image = CodeplugImage();
    image.savedAt = dateText;
    int index = 1;
    // A channel record that does not decode is stored as an unused channel instead of refusing the
    // file.
    for (int k = 1; k <= n; ++k, ++index) {
        ChannelData c;
        if (TBWriteRead::DecodeChannel(recordAt(bytes, index), c))
            image.channels.append(c);
        else
            image.channels.append(std::nullopt);
    }
    // After the channels, index is moved past the ReservedBlocks - 1 filler records to settings B,
    // and the reads then follow the order in which EncodeDataFile wrote them.
    index += reserved - 1;
    TBWriteRead::DecodeSettingsB(recordAt(bytes, index++), image.fun);
    image.message.Line1 = TBWriteRead::DecodeText(recordAt(bytes, index++));
    image.message.Line1 += TBWriteRead::DecodeText(recordAt(bytes, index++));
    image.message.Line2 = TBWriteRead::DecodeText(recordAt(bytes, index++));
    image.message.Line2 += TBWriteRead::DecodeText(recordAt(bytes, index++));
    TBWriteRead::DecodeSettingsA(recordAt(bytes, index++), image.fun);
    // The header's model wins over the identity record's, which may name the other model.
    QString identityCode;
    // Only the band code is taken from the identity record. Its model code goes into identityCode
    // and is not used, and the header's model is passed on instead.
    SetImageModel(image, *model, TBWriteRead::DecodeIdentity(recordAt(bytes, index++), identityCode), *FrqList);
    return true;
}

// The model is made current first, so that ALL->ChannelCount sizes the cleared table before the
// channels are stored. The file's data replaces the document's, and the document counts as
// unmodified afterwards.
void ApplyDataFileImage(const CodeplugImage &image)
{
    MakeModelCurrent(*ALL, image.model);
    ClearChannelTable(*Channels, ALL->ChannelCount);
    Channels->beginUpdate();
    for (int k = 1; k <= image.channels.size(); ++k)
        if (const auto &c = image.channels[k - 1])
            StoreChannelRow(*Channels, k + 1, *c);
    Channels->endUpdate();
    *Fun = image.fun;
    *EnMsg = image.message;
    ALL->ModelCode = image.modelCode;
    AssignBandText(*ALL, image.bandText);
    ALL->Modified = false;
}

// A read error after a successful open also returns CannotOpen. Refused means the bytes were read
// but did not decode, and nothing is applied in that case. The note about a default band comes
// only after the image has been applied.
ReadDataFileResult ReadDataFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        tell(QStringLiteral("Cannot open file \"%1\". %2").arg(nativePath(path), file.errorString()));
        return ReadDataFileResult::CannotOpen;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        tell(QStringLiteral("Cannot read file \"%1\". %2").arg(nativePath(path), file.errorString()));
        return ReadDataFileResult::CannotOpen;
    }
    file.close();

    CodeplugImage image;
    QString refusal;
    bool unknownModel = false;
    if (!DecodeDataFile(bytes, path, image, refusal, unknownModel)) {
        tell(refusal);
        return ReadDataFileResult::Refused;
    }
    ApplyDataFileImage(image);
    if (image.defaultBandUsed)
        tell(DefaultBandNote(image));
    return ReadDataFileResult::Ok;
}
