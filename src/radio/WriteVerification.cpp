/*
 * Lists the records that a write plan sends, each with its kind, index and radio address, and
 * compares them with the records read back. WrittenRecords produces them in the order WriteBody
 * sends them, and the read-back reads them in that same order, so the two vectors pair by index.
 * ReadBackDifferences reports each mismatched record as the decoded fields that differ. When no
 * field explains the mismatch, it reports every differing byte with its address instead.
 */
#include "radio/WriteVerification.h"

#include "app/Utilities.h"
#include "codeplug/ChannelTable.h"
#include "codeplug/CodeplugCheck.h"
#include "codeplug/TFun.h"
#include "codeplug/TMacType.h"
#include "radio/WriteTransfer.h"

namespace {

// These addresses are fixed and do not depend on the channel count, unlike the message, settings A
// and identity addresses.
constexpr int SettingsBAddress = 0x02B0;
constexpr int FirstMapAddress = 0x02C0;

// Gives two upper-case hex digits; for example, 10 gives "0A".
QString hexByte(quint8 b)
{
    return QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
}

QString labelOf(const WrittenRecord &r)
{
    switch (r.kind) {
    case WrittenRecord::Kind::Spare:
        return QStringLiteral("Spare record");
    case WrittenRecord::Kind::Channel:
        return QStringLiteral("Channel %1").arg(r.index);
    case WrittenRecord::Kind::Message:
        return QStringLiteral("Message line %1, characters %2-%3")
            .arg((r.index + 1) / 2)
            .arg(r.index % 2 ? 1 : 17)
            .arg(r.index % 2 ? 16 : 32);
    case WrittenRecord::Kind::SettingsA:
    case WrittenRecord::Kind::SettingsB:
        return QStringLiteral("Function settings");
    case WrittenRecord::Kind::Identity:
        return QStringLiteral("Identity");
    case WrittenRecord::Kind::ChannelMap:
        return QStringLiteral("Channel map %1").arg(r.index);
    }
    // Reached only for a value outside the listed kinds.
    return QString();
}

void differ(QStringList &lines, const QString &label, const QString &what, const QString &written,
            const QString &read)
{
    if (written != read)
        lines << QStringLiteral("%1: %2 %3 written, %4 read back").arg(label, what, written, read);
}

QString frequencyText(double mhz)
{
    // Any value not above -1.0 prints as "none".
    return mhz > -1.0 ? FormatFrequency(mhz) : QStringLiteral("none");
}

QString toneText(const QString &tone)
{
    return tone.isEmpty() ? QStringLiteral("none") : tone;
}

// The fields in which the two records differ, where both decode; nothing for records
// without fields.
void fieldDifferences(QStringList &lines, const QString &label, const WrittenRecord &w, const Record &read)
{
    switch (w.kind) {
    case WrittenRecord::Kind::Channel: {
        ChannelData a;
        ChannelData b;
        // If either record fails to decode, no field lines are added, and the caller falls back to
        // listing bytes.
        if (!TBWriteRead::DecodeChannel(w.bytes, a) || !TBWriteRead::DecodeChannel(read, b))
            return;
        differ(lines, label, ChannelColumnName(ColRx), frequencyText(a.rx), frequencyText(b.rx));
        differ(lines, label, ChannelColumnName(ColTx), frequencyText(a.tx), frequencyText(b.tx));
        differ(lines, label, ChannelColumnName(ColDecode), toneText(a.decodeTone), toneText(b.decodeTone));
        differ(lines, label, ChannelColumnName(ColEncode), toneText(a.encodeTone), toneText(b.encodeTone));
        // col - ColPower indexes this array. So ColPower through ColBusyLockout must be five
        // consecutive columns in this same order.
        const int ChannelData::*values[] = {&ChannelData::power, &ChannelData::width, &ChannelData::scanAdd,
                                            &ChannelData::beatShift, &ChannelData::busyLockout};
        for (int col = ColPower; col <= ColBusyLockout; ++col)
            differ(lines, label, ChannelColumnName(col), QString::number(a.*values[col - ColPower]),
                   QString::number(b.*values[col - ColPower]));
        return;
    }
    case WrittenRecord::Kind::Message: {
        const QString a = TBWriteRead::DecodeText(w.bytes);
        const QString b = TBWriteRead::DecodeText(read);
        if (a != b)
            lines << QStringLiteral("%1: \"%2\" written, \"%3\" read back").arg(label, a, b);
        return;
    }
    case WrittenRecord::Kind::SettingsA:
    case WrittenRecord::Kind::SettingsB: {
        TFun a;
        TFun b;
        const bool first = w.kind == WrittenRecord::Kind::SettingsA;
        (first ? TBWriteRead::DecodeSettingsA : TBWriteRead::DecodeSettingsB)(w.bytes, a);
        (first ? TBWriteRead::DecodeSettingsA : TBWriteRead::DecodeSettingsB)(read, b);
        // Every field in FunFieldRanges is compared. A field this record's decode does not set
        // keeps TFun's default in both a and b, so it never shows a difference.
        for (const FunFieldRange &r : FunFieldRanges())
            differ(lines, label, QString::fromLatin1(r.name), QString::number(a.*r.field), QString::number(b.*r.field));
        return;
    }
    case WrittenRecord::Kind::Identity: {
        QString codeA;
        QString codeB;
        const quint8 bandA = TBWriteRead::DecodeIdentity(w.bytes, codeA);
        const quint8 bandB = TBWriteRead::DecodeIdentity(read, codeB);
        differ(lines, label, QStringLiteral("model code"), codeA, codeB);
        differ(lines, label, QStringLiteral("band code"), hexByte(bandA), hexByte(bandB));
        return;
    }
    case WrittenRecord::Kind::Spare:
    case WrittenRecord::Kind::ChannelMap:
        return;
    }
}

} // namespace

QVector<WrittenRecord> WrittenRecords(const WritePlan &plan)
{
    QVector<WrittenRecord> records;
    records.append({WrittenRecord::Kind::Spare, 0, 0, plan.filler});
    for (int n = 1; n <= plan.channels.size(); ++n)
        records.append({WrittenRecord::Kind::Channel, n, 0x10 * n, plan.channels[n - 1]});
    // Messages follow the channels and the model's reserved blocks. For example, with 16 channels
    // and 2 reserved blocks, firstMessage is 0x10 + 0x10 * 18 = 0x130. The parts then go to
    // 0x130-0x160, settings A to 0x170 and identity to 0x180.
    const int firstMessage = 0x10 + 0x10 * (int(plan.channels.size()) + plan.model->ReservedBlocks);
    for (int part = 0; part < 4; ++part)
        records.append({WrittenRecord::Kind::Message, part + 1, firstMessage + 0x10 * part, plan.message[part]});
    records.append({WrittenRecord::Kind::SettingsA, 0, firstMessage + 0x40, plan.settingsA});
    records.append({WrittenRecord::Kind::Identity, 0, firstMessage + 0x50, plan.identity});
    // Settings B is listed after the identity, in the order WriteBody sends it.
    records.append({WrittenRecord::Kind::SettingsB, 0, SettingsBAddress, plan.settingsB});
    for (int m = 0; m < plan.channelMaps.size(); ++m)
        records.append({WrittenRecord::Kind::ChannelMap, m + 1, FirstMapAddress + 0x10 * m, plan.channelMaps[m]});
    return records;
}

QStringList ReadBackDifferences(const QVector<WrittenRecord> &written, const QVector<Record> &readBack)
{
    QStringList lines;
    for (int i = 0; i < written.size(); ++i) {
        const WrittenRecord &w = written[i];
        const QString label = labelOf(w);
        // Records past the end of readBack are each reported as not read back.
        if (i >= readBack.size()) {
            lines << QStringLiteral("%1: not read back").arg(label);
            continue;
        }
        const Record &read = readBack[i];
        // Identical records add no lines.
        if (read == w.bytes)
            continue;
        // Field by field where the record has fields and they tell the difference; otherwise
        // byte by byte.
        QStringList fields;
        fieldDifferences(fields, label, w, read);
        // Field lines take the place of byte lines. If the fields all match despite differing
        // bytes, or the kind has no fields, every differing byte is listed instead.
        if (!fields.isEmpty()) {
            lines << fields;
            continue;
        }
        // The address prints as four upper-case hex digits; for example, byte 3 of a record at
        // 0x20 gives 0x0023.
        for (int b = 0; b < int(read.size()); ++b)
            if (read[b] != w.bytes[b])
                lines << QStringLiteral("%1: byte %2 (address 0x%3) %4 written, %5 read back")
                             .arg(label)
                             .arg(b)
                             .arg(QStringLiteral("%1").arg(w.address + b, 4, 16, QLatin1Char('0')).toUpper())
                             .arg(hexByte(w.bytes[b]), hexByte(read[b]));
    }
    return lines;
}
