/*
 * Compares the records a write sent with those read back and returns one line per difference,
 * worded in the texts given. Records are paired by position. A record missing from the read-back
 * gets a "not read" line, equal bytes give nothing, and otherwise the record is decoded on both
 * sides and compared field by field. When no field line results, its bytes are listed one by one
 * with their addresses. Each line starts with a label built from the record's kind and index.
 */
#include "core/radio/WriteVerification.h"

#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/FunctionSettingTexts.h"
#include "core/i18n/TLanguage.h"
#include "core/values/TFun.h"

namespace {

using Kind = MapRecord::Kind;

QString hexByte(quint8 b)
{
    // Always two upper-case digits; for example, 10 gives "0A".
    return QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
}

QString labelOf(const WrittenRecord &r, const TLanguage &language)
{
    switch (r.kind) {
    case Kind::Spare:
        return language.VerifySpare;
    case Kind::Channel:
        return language.VerifyChannel.arg(r.index);
    case Kind::Message:
        // The character range is shown from 1: a piece that starts at character 0 and is 16 long
        // gives 1 to 16.
        return language.VerifyMessage.arg(r.text())
            .arg(r.firstCharacter() + 1)
            .arg(r.firstCharacter() + r.pieceLength());
    case Kind::SettingsA:
    case Kind::SettingsB:
        return language.VerifySettings;
    case Kind::Identity:
        return language.VerifyIdentity;
    case Kind::ChannelMap:
        return language.VerifyChannelMap.arg(r.index);
    case Kind::Header:
    // These kinds get an empty label.
    case Kind::Reserved: // never sent to the radio
        break;
    }
    return QString();
}

void differ(QStringList &lines, const QString &label, const QString &what, const QString &written,
            const QString &read, const TLanguage &language)
{
    // Equal texts give no line, so only fields that differ are listed.
    if (written != read)
        lines << language.VerifyDiffers.arg(label, what, written, read);
}

QString frequencyText(const std::optional<Frequency> &frequency, const TLanguage &language)
{
    return frequency ? FrequencyText(*frequency) : language.VerifyNone;
}

QString toneText(const Tone &tone, const TLanguage &language)
{
    return tone.isNone() ? language.VerifyNone : tone.text();
}

// The fields in which the two records differ, where both decode; nothing for records
// without fields.
void fieldDifferences(QStringList &lines, const QString &label, const WrittenRecord &w, const Record &read,
                      const TLanguage &l, const FunctionSettingTexts &settings)
{
    switch (w.kind) {
    case Kind::Channel: {
        Channel a;
        Channel b;
        // If either side fails to decode, no field lines come out and the caller falls back to
        // bytes.
        if (!TBWriteRead::DecodeChannel(w.bytes, a) || !TBWriteRead::DecodeChannel(read, b))
            return;
        differ(lines, label, l.VerifyRx, frequencyText(a.rx, l), frequencyText(b.rx, l), l);
        differ(lines, label, l.VerifyTx, frequencyText(a.tx, l), frequencyText(b.tx, l), l);
        differ(lines, label, l.VerifyDecode, toneText(a.decode, l), toneText(b.decode, l), l);
        differ(lines, label, l.VerifyEncode, toneText(a.encode, l), toneText(b.encode, l), l);
        // The names are indexed by col - ColPower, so the columns from ColPower to ColBusyLockout
        // must be these five in this order; for example, ColPower + 2 takes VerifyScanAdd.
        const QString TLanguage::*names[] = {&TLanguage::VerifyPower, &TLanguage::VerifyWidth, &TLanguage::VerifyScanAdd,
                                             &TLanguage::VerifyBeatShift, &TLanguage::VerifyBusyLockout};
        for (int col = ColPower; col <= ColBusyLockout; ++col) {
            const int Channel::*flag = ListColumnOf(col).flag;
            differ(lines, label, l.*names[col - ColPower], QString::number(a.*flag), QString::number(b.*flag), l);
        }
        return;
    }
    case Kind::Message: {
        const QString a = TBWriteRead::DecodeText(w.bytes);
        const QString b = TBWriteRead::DecodeText(read);
        if (a != b)
            lines << l.VerifyTextDiffers.arg(label, a, b);
        return;
    }
    case Kind::SettingsA:
    case Kind::SettingsB: {
        TFun a;
        TFun b;
        const bool first = w.kind == Kind::SettingsA;
        (first ? TBWriteRead::DecodeSettingsA : TBWriteRead::DecodeSettingsB)(w.bytes, a);
        (first ? TBWriteRead::DecodeSettingsA : TBWriteRead::DecodeSettingsB)(read, b);
        // Settings are compared as the window shows them, so two raw values that show the same
        // text give no line.
        for (const FunctionSettingTexts::Setting &setting : settings.settings())
            differ(lines, label, setting.caption, settings.shownText(setting, a.*setting.field, l),
                   settings.shownText(setting, b.*setting.field, l), l);
        return;
    }
    case Kind::Identity: {
        QString codeA;
        QString codeB;
        const quint8 bandA = TBWriteRead::DecodeIdentity(w.bytes, codeA);
        const quint8 bandB = TBWriteRead::DecodeIdentity(read, codeB);
        differ(lines, label, l.VerifyModelCode, codeA, codeB, l);
        // The band codes are compared as two hex digits each.
        differ(lines, label, l.VerifyBandCode, hexByte(bandA), hexByte(bandB), l);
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

QStringList ReadBackDifferences(const QVector<WrittenRecord> &written, const QVector<Record> &readBack,
                                const TLanguage &language, const FunctionSettingTexts &settings)
{
    QStringList lines;
    // The read-back must come back in the written order, because records are paired by index.
    for (int i = 0; i < written.size(); ++i) {
        const WrittenRecord &w = written[i];
        const QString label = labelOf(w, language);
        if (i >= readBack.size()) {
            lines << language.VerifyNotRead.arg(label);
            continue;
        }
        const Record &read = readBack[i];
        if (read == w.bytes)
            continue;
        // Field by field where the record has fields and they tell the difference; otherwise
        // byte by byte.
        QStringList fields;
        fieldDifferences(fields, label, w, read, language, settings);
        // Field lines are used when there are any; bytes that differ while every decoded field
        // matches fall back to the byte listing.
        if (!fields.isEmpty()) {
            lines << fields;
            continue;
        }
        for (int b = 0; b < int(read.size()); ++b)
            if (read[b] != w.bytes[b])
                lines << language.VerifyByteDiffers.arg(label)
                             .arg(b)
                             .arg(QStringLiteral("%1").arg(w.address + b, 4, 16, QLatin1Char('0')).toUpper())
                             .arg(hexByte(w.bytes[b]), hexByte(read[b]));
    }
    return lines;
}
