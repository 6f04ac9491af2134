#include "radio/TransferMessages.h"

#include "app/Globals.h"
#include "app/TALL.h"
#include "codeplug/TMacList.h"
#include "i18n/TLanguage.h"
#include "radio/MemoryMap.h"
#include "radio/PortNames.h"
#include "radio/WritePlan.h"

QVector<const TMacType *> TransferCatalogue()
{
    QVector<const TMacType *> models;
    for (int i = 0; i < MacList->count(); ++i)
        models << MacList->ModelAt(i);
    return models;
}

WriteJob CurrentWriteJob(bool verify)
{
    WriteJob job;
    job.model = ALL->CurrentModel;
    job.verify = verify;
    if (job.model)
        job.progressMaximum = MemoryMap(*job.model).WriteProgressMaximum();
    WritePlan plan;
    if (EncodeWritePlan(plan))
        job.records = plan.records;
    return job;
}

namespace {
QString deviceOf(const QString &portName)
{
    const int number = PortNumberOf(portName);
    return number > 0 ? PortDevicePath(number) : QString();
}

QString portDetail(const QString &portName, const QString &problem, const TLanguage &texts)
{
    const int number = PortNumberOf(portName);
    if (number <= 0)
        return texts.PortNotNamed.arg(portName);
    const QString device = PortDevicePath(number);
    if (device.isEmpty())
        return texts.PortNoDevice.arg(portName);
    QString why = problem;
    switch (ProbePort(device)) {
    case PortState::Absent:
        why = texts.PortMissing;
        break;
    case PortState::NoPermission:
        why = texts.PortNoPermission;
        break;
    case PortState::InUse:
        why = texts.PortBusy;
        break;
    case PortState::Free:
        break;
    }
    return texts.PortOpenProblem.arg(portName, device, why);
}
} // namespace

QString PortUnusableMessage(const QString &portName, const QString &problem, const TLanguage &texts)
{
    return texts.LPortError + QLatin1Char('\n') + portDetail(portName, problem, texts);
}

QString TransferEndMessage(const TransferOutcome &outcome, const QString &portName, const TLanguage &texts)
{
    switch (outcome.end) {
    case TransferEnd::PortUnusable:
        return PortUnusableMessage(portName, outcome.problem, texts);
    case TransferEnd::Failed:
    case TransferEnd::Unencodable:
        return texts.ComError;
    case TransferEnd::UnknownModel:
    case TransferEnd::ModelRefused:
        return texts.ModError;
    case TransferEnd::PortLost:
        return texts.PortLost.arg(portName, deviceOf(portName));
    case TransferEnd::Done:
    case TransferEnd::NotAnswered:
    case TransferEnd::ModelDeclined:
    case TransferEnd::Cancelled:
        break;
    }
    return QString();
}

QString WriteResultMessage(const TransferOutcome &outcome, const WriteJob &job, const QString &portName,
                           QStringList *differences)
{
    if (!outcome.verifyEnd)
        return Language->WriteOk;
    QString verdict = Language->VerifyNotDone;
    TransferOutcome readBack;
    readBack.end = *outcome.verifyEnd;
    const QString why = TransferEndMessage(readBack, portName);
    if (!why.isEmpty())
        verdict += QLatin1Char('\n') + why;
    if (*outcome.verifyEnd == TransferEnd::Done && job.records) {
        const QStringList lines = ReadBackDifferences(*job.records, outcome.records);
        if (differences)
            *differences = lines;
        verdict = lines.isEmpty() ? Language->VerifyOk
                                  : Language->VerifyError + QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
    }
    return Language->WriteOk + QLatin1Char('\n') + verdict;
}
