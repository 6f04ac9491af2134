#include "radio/WriteVerification.h"

#include "app/Globals.h"
#include "app/Utilities.h"
#include "codeplug/ChannelTable.h"
#include "codeplug/CodeplugCheck.h"
#include "codeplug/TFun.h"
#include "i18n/TLanguage.h"

namespace {

using Kind = MapRecord::Kind;

QString hexByte(quint8 b)
{
    return QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
}

QString labelOf(const WrittenRecord &r)
{
    switch (r.kind) {
    case Kind::Spare:
        return Language->VerifySpare;
    case Kind::Channel:
        return Language->VerifyChannel.arg(r.index);
    case Kind::Message:
        return Language->VerifyMessage.arg(r.text())
            .arg(r.firstCharacter() + 1)
            .arg(r.firstCharacter() + r.pieceLength());
    case Kind::SettingsA:
    case Kind::SettingsB:
        return Language->VerifySettings;
    case Kind::Identity:
        return Language->VerifyIdentity;
    case Kind::ChannelMap:
        return Language->VerifyChannelMap.arg(r.index);
    case Kind::Header:
    case Kind::Reserved: // never sent to the radio
        break;
    }
    return QString();
}

void differ(QStringList &lines, const QString &label, const QString &what, const QString &written,
            const QString &read)
{
    if (written != read)
        lines << Language->VerifyDiffers.arg(label, what, written, read);
}

QString frequencyText(double mhz)
{
    return mhz > -1.0 ? FormatFrequency(mhz) : Language->VerifyNone;
}

QString toneText(const QString &tone)
{
    return tone.isEmpty() ? Language->VerifyNone : tone;
}

// The fields in which the two records differ, where both decode; nothing for records
// without fields.
void fieldDifferences(QStringList &lines, const QString &label, const WrittenRecord &w, const Record &read)
{
    switch (w.kind) {
    case Kind::Channel: {
        ChannelData a;
        ChannelData b;
        if (!TBWriteRead::DecodeChannel(w.bytes, a) || !TBWriteRead::DecodeChannel(read, b))
            return;
        differ(lines, label, ChannelColumnName(ColRx), frequencyText(a.rx), frequencyText(b.rx));
        differ(lines, label, ChannelColumnName(ColTx), frequencyText(a.tx), frequencyText(b.tx));
        differ(lines, label, ChannelColumnName(ColDecode), toneText(a.decodeTone), toneText(b.decodeTone));
        differ(lines, label, ChannelColumnName(ColEncode), toneText(a.encodeTone), toneText(b.encodeTone));
        const int ChannelData::*values[] = {&ChannelData::power, &ChannelData::width, &ChannelData::scanAdd,
                                            &ChannelData::beatShift, &ChannelData::busyLockout};
        for (int col = ColPower; col <= ColBusyLockout; ++col)
            differ(lines, label, ChannelColumnName(col), QString::number(a.*values[col - ColPower]),
                   QString::number(b.*values[col - ColPower]));
        return;
    }
    case Kind::Message: {
        const QString a = TBWriteRead::DecodeText(w.bytes);
        const QString b = TBWriteRead::DecodeText(read);
        if (a != b)
            lines << Language->VerifyTextDiffers.arg(label, a, b);
        return;
    }
    case Kind::SettingsA:
    case Kind::SettingsB: {
        TFun a;
        TFun b;
        const bool first = w.kind == Kind::SettingsA;
        (first ? TBWriteRead::DecodeSettingsA : TBWriteRead::DecodeSettingsB)(w.bytes, a);
        (first ? TBWriteRead::DecodeSettingsA : TBWriteRead::DecodeSettingsB)(read, b);
        for (const FunFieldRange &r : FunFieldRanges())
            differ(lines, label, QString::fromLatin1(r.name), QString::number(a.*r.field), QString::number(b.*r.field));
        return;
    }
    case Kind::Identity: {
        QString codeA;
        QString codeB;
        const quint8 bandA = TBWriteRead::DecodeIdentity(w.bytes, codeA);
        const quint8 bandB = TBWriteRead::DecodeIdentity(read, codeB);
        differ(lines, label, Language->VerifyModelCode, codeA, codeB);
        differ(lines, label, Language->VerifyBandCode, hexByte(bandA), hexByte(bandB));
        return;
    }
    case Kind::Spare:
    case Kind::ChannelMap:
    case Kind::Header:
    case Kind::Reserved:
        return;
    }
}

} // namespace

QStringList ReadBackDifferences(const QVector<WrittenRecord> &written, const QVector<Record> &readBack)
{
    QStringList lines;
    for (int i = 0; i < written.size(); ++i) {
        const WrittenRecord &w = written[i];
        const QString label = labelOf(w);
        if (i >= readBack.size()) {
            lines << Language->VerifyNotRead.arg(label);
            continue;
        }
        const Record &read = readBack[i];
        if (read == w.bytes)
            continue;
        // Field by field where the record has fields and they tell the difference; otherwise
        // byte by byte.
        QStringList fields;
        fieldDifferences(fields, label, w, read);
        if (!fields.isEmpty()) {
            lines << fields;
            continue;
        }
        for (int b = 0; b < int(read.size()); ++b)
            if (read[b] != w.bytes[b])
                lines << Language->VerifyByteDiffers.arg(label)
                             .arg(b)
                             .arg(QStringLiteral("%1").arg(w.address + b, 4, 16, QLatin1Char('0')).toUpper())
                             .arg(hexByte(w.bytes[b]), hexByte(read[b]));
    }
    return lines;
}
