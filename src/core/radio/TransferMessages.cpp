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

QString portDetail(const QString &portName, const QString &problem)
{
    const int number = PortNumberOf(portName);
    if (number <= 0)
        return Language->PortNotNamed.arg(portName);
    const QString device = PortDevicePath(number);
    if (device.isEmpty())
        return Language->PortNoDevice.arg(portName);
    QString why = problem;
    switch (ProbePort(device)) {
    case PortState::Absent:
        why = Language->PortMissing;
        break;
    case PortState::NoPermission:
        why = Language->PortNoPermission;
        break;
    case PortState::InUse:
        why = Language->PortBusy;
        break;
    case PortState::Free:
        break;
    }
    return Language->PortOpenProblem.arg(portName, device, why);
}
} // namespace

QString PortUnusableMessage(const QString &portName, const QString &problem)
{
    return Language->LPortError + QLatin1Char('\n') + portDetail(portName, problem);
}

QString TransferEndMessage(const TransferOutcome &outcome, const QString &portName)
{
    switch (outcome.end) {
    case TransferEnd::PortUnusable:
        return PortUnusableMessage(portName, outcome.problem);
    case TransferEnd::Failed:
    case TransferEnd::Unencodable:
        return Language->ComError;
    case TransferEnd::UnknownModel:
    case TransferEnd::ModelRefused:
        return Language->ModError;
    case TransferEnd::PortLost:
        return Language->PortLost.arg(portName, deviceOf(portName));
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
