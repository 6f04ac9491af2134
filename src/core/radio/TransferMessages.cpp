/*
 * Collects the model catalogue a transfer checks against, encodes a write job before anything is
 * sent, and words the messages shown at the end of a transfer, all in the TLanguage passed in.
 * Port messages look the port's number up in the registry and probe the device, so the text can
 * say whether the device is missing, not permitted or busy. WriteResultMessage builds on
 * TransferEndMessage to say how the verify's read-back ended and on ReadBackDifferences to list
 * what came back different.
 */
#include "core/radio/TransferMessages.h"

#include "core/codec/MemoryMap.h"
#include "core/codeplug/Codeplug.h"
#include "core/i18n/TLanguage.h"
#include "core/radio/PortNames.h"
#include "core/radio/WritePlan.h"
#include "core/values/TMacList.h"

QVector<const TMacType *> TransferCatalogue(const TMacList &catalogue)
{
    QVector<const TMacType *> models;
    // Models are taken by index, so the list keeps the catalogue's order.
    for (int i = 0; i < catalogue.count(); ++i)
        models << catalogue.ModelAt(i);
    return models;
}

WriteJob WriteJobOf(const Codeplug &codeplug, const TFrqList &bands, const TLanguage &language, bool verify)
{
    WriteJob job;
    job.model = codeplug.modelBand().CurrentModel;
    job.verify = verify;
    // With no model selected, progressMaximum keeps WriteJob's default.
    if (job.model)
        job.progressMaximum = MemoryMap(*job.model).WriteProgressMaximum();
    WritePlan plan;
    // The encoder's reason is not asked for; when a channel cannot be encoded, records stays
    // unset, and WriteResultMessage then compares nothing.
    if (EncodeWritePlan(codeplug, bands, language, plan))
        job.records = plan.records;
    return job;
}

namespace {
QString deviceOf(const QString &portName, const PortRegistry &ports)
{
    const int number = PortNumberOf(portName);
    // A name without a port number gives an empty device, which PortLost then shows as it is.
    return number > 0 ? PortDevicePath(ports, number) : QString();
}

QString portDetail(const QString &portName, const QString &problem, const PortRegistry &ports,
                   const TLanguage &language)
{
    const int number = PortNumberOf(portName);
    // Two failures are told apart before any probe: a name with no number, and a number with no
    // device in the registry.
    if (number <= 0)
        return language.PortNotNamed.arg(portName);
    const QString device = PortDevicePath(ports, number);
    if (device.isEmpty())
        return language.PortNoDevice.arg(portName);
    // The caller's problem is kept only when the probe finds the device free; an absent, forbidden
    // or busy device replaces it with that reason.
    QString why = problem;
    switch (ProbePort(device)) {
    case PortState::Absent:
        why = language.PortMissing;
        break;
    case PortState::NoPermission:
        why = language.PortNoPermission;
        break;
    case PortState::InUse:
        why = language.PortBusy;
        break;
    case PortState::Free:
        break;
    }
    return language.PortOpenProblem.arg(portName, device, why);
}
} // namespace

QString PortUnusableMessage(const QString &portName, const QString &problem, const PortRegistry &ports,
                            const TLanguage &language)
{
    // The heading comes first and the detail follows on its own line.
    return language.LPortError + QLatin1Char('\n') + portDetail(portName, problem, ports, language);
}

QString TransferEndMessage(const TransferOutcome &outcome, const QString &portName, const PortRegistry &ports,
                           const TLanguage &language)
{
    switch (outcome.end) {
    case TransferEnd::PortUnusable:
        return PortUnusableMessage(portName, outcome.problem, ports, language);
    case TransferEnd::Failed:
    case TransferEnd::Unencodable:
        return language.ComError;
    case TransferEnd::UnknownModel:
    case TransferEnd::ModelRefused:
        return language.ModError;
    case TransferEnd::PortLost:
        return language.PortLost.arg(portName, deviceOf(portName, ports));
    case TransferEnd::Done:
    case TransferEnd::NotAnswered:
    case TransferEnd::ModelDeclined:
    case TransferEnd::Cancelled:
        break;
    }
    return QString();
}

QString WriteResultMessage(const TransferOutcome &outcome, const WriteJob &job, const QString &portName,
                           const PortRegistry &ports, const TLanguage &language,
                           const FunctionSettingTexts &settings, QStringList *differences)
{
    // No verify end means no verify ran, so the message is WriteOk alone.
    if (!outcome.verifyEnd)
        return language.WriteOk;
    QString verdict = language.VerifyNotDone;
    // A fresh outcome carries only the read-back's end, so a PortUnusable read-back is worded with
    // an empty problem unless the probe supplies a reason.
    TransferOutcome readBack;
    readBack.end = *outcome.verifyEnd;
    const QString why = TransferEndMessage(readBack, portName, ports, language);
    if (!why.isEmpty())
        verdict += QLatin1Char('\n') + why;
    // Only a completed read-back with records to compare replaces the "not done" verdict; for
    // example, two differing fields give VerifyError followed by those two lines.
    if (*outcome.verifyEnd == TransferEnd::Done && job.records) {
        const QStringList lines = ReadBackDifferences(*job.records, outcome.records, language, settings);
        if (differences)
            *differences = lines;
        verdict = lines.isEmpty() ? language.VerifyOk
                                  : language.VerifyError + QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
    }
    return language.WriteOk + QLatin1Char('\n') + verdict;
}
