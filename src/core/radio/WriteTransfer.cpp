/*
 * Writes the current codeplug to the radio on top of TransferLink, using the global model,
 * catalogue and texts. OK pauses, then StartAttempt encodes the whole plan, clears the port, arms
 * HeadTime and starts the handshake. The link then hands the identity to CheckModel, which may ask
 * or refuse, and starts a worker running WriteBody. Completion or RetryAfterReplyTimeout ends each
 * attempt. The plan is held through a shared pointer that the worker's body captures, so the
 * worker keeps its plan even when a later attempt replaces m_plan.
 */
#include "radio/WriteTransfer.h"

#include "app/Globals.h"
#include "app/ShowMessage.h"
#include "app/TALL.h"
#include "codeplug/TMacList.h"
#include "i18n/TLanguage.h"
#include "radio/CodeplugRecords.h"
#include "radio/ComPort.h"
#include "radio/MemoryMap.h"

#include <QRegularExpression>

namespace {
// Goes to TransferLink as the try interval; the second constant goes in as its pause after an
// answer.
constexpr int WriteReplyTimeout = 1000;
constexpr int PauseAfterWrite = 28;
// Pauses on this thread before an attempt starts: after a click, before the handshake, on Retry,
// and before the worker starts.
constexpr int ClickPause = 450;
constexpr int AttemptPause = 50;
constexpr int RetryPause = 1000;
constexpr int StartPause = 5;
} // namespace

bool EncodeWritePlan(WritePlan &plan, QString *problem)
{
    const TMacType *model = ALL->CurrentModel;
    if (!model) {
        if (problem)
            *problem = QStringLiteral("no current model");
        return false;
    }
    WritePlan p;
    p.model = model;
    CodeplugRecordEncoder encoder;
    const MemoryMap map(*model);
    for (const MapRecord &place : map.Write()) {
        WrittenRecord record {place};
        QString why;
        if (!encoder.Encode(place, record.bytes, &why)) {
            if (problem)
                *problem = QStringLiteral("channel %1: %2").arg(place.index).arg(why);
            return false;
        }
        p.records.append(record);
    }
    ALL->ChannelUsedBits = encoder.ChannelUsedBits;
    ALL->ScanBits = encoder.ScanBits;
    plan = std::move(p);
    return true;
}

WriteTransfer::WriteTransfer(ComPort *port, QObject *parent)
    : TransferLink(port, WriteReplyTimeout, PauseAfterWrite, false, parent)
{
}

WriteTransfer::ModelCheck WriteTransfer::ClassifyModel(const QString &radioCode, const TMacType *current)
{
    const TMacType *radio = MacList->FindByCode(radioCode);
    // Examples: a code the catalogue does not know gives Ask; the current model's own code gives
    // Go; another code with the same channel count gives Ask; otherwise Refuse, which also covers
    // a known radio when no model is current.
    if (!radio)
        return ModelCheck::Ask;
    if (current && radio->Code == current->Code)
        return ModelCheck::Go;
    if (current && radio->ChannelCount == current->ChannelCount)
        return ModelCheck::Ask;
    return ModelCheck::Refuse;
}

void WriteTransfer::FormShow()
{
    shared().LineErrorFlag = false;
    // A port that does not open arms CloseTime, unless the dialog is already closing.
    if (!OpenLink(false) && !closing())
        CloseTime.arm();
}

void WriteTransfer::btnOkClick()
{
    SetOkEnabled(false);
    if (!Pause(ClickPause))
        return;
    StartAttempt();
}

void WriteTransfer::StartAttempt()
{
    BeginAttempt();
    WriteDone = false;
    m_linkState = Transfer;
    shared().ErrorReported = false;
    auto plan = std::make_shared<WritePlan>();
    // Encoding comes before the port is touched, so a channel that cannot be encoded is reported
    // while nothing has reached the radio, and m_plan stays as the last attempt left it.
    if (!EncodeWritePlan(*plan)) {
        ReportOnce(Language->ComError, MsgInformation);
        if (closing())
            return;
        SetOkEnabled(true);
        emit stopped();
        return;
    }
    m_plan = plan;
    // Both directions are cleared so leftover bytes from an earlier attempt are not taken as the
    // handshake's reply.
    port()->discardInput();
    port()->discardOutput();
    SetOkEnabled(false);
    m_rxIndex = 0;
    // When Pause returns false, the attempt goes no further.
    if (!Pause(AttemptPause))
        return;
    HeadTime.arm();
    WatchLineErrors(true);
    StartHandshake();
}

void WriteTransfer::myPortTriggerLineError()
{
    ReportLineError();
}

void WriteTransfer::CheckModel(const QString &identity)
{
    // The model code is the four characters after the first of the identity.
    const QString code = identity.mid(1, 4);
    switch (ClassifyModel(code, ALL->CurrentModel)) {
    case ModelCheck::Go:
        break;
    case ModelCheck::Ask:
        // Anything but Yes declines; line errors stop being watched and the dialog stops, unless
        // it is closing.
        if (Ask(ModelQuestion(code), MsgYesNo) != ResultYes) {
            if (!closing()) {
                WatchLineErrors(false);
                emit stopped();
            }
            return;
        }
        break;
    case ModelCheck::Refuse:
        // Refusal only informs; the answer is not used.
        Ask(Language->ModError, MsgInformation);
        if (!closing()) {
            WatchLineErrors(false);
            emit stopped();
        }
        return;
    }
    // The dialog may have closed while the question was showing.
    if (closing())
        return;
    m_linkState = Transfer;
    if (!Pause(StartPause))
        return;
    shared().ErrorReported = false;
    // The body captures its own copy of the pointer, so the worker's plan outlives any later
    // change to m_plan.
    std::shared_ptr<WritePlan> plan = m_plan;
    StartWorker([plan](TSendThread &worker) { return WriteBody(worker, *plan); });
}

// Runs on the worker: the acknowledge exchange comes first, then each record in plan order, and
// the first failed step fails the whole write. TryTime is stopped before the end is sent.
TSendThread::Result WriteTransfer::WriteBody(TSendThread &worker, const WritePlan &plan)
{
    if (!worker.ExchangeAck())
        return TSendThread::Failed;
    const int maximum = MemoryMap(*plan.model).WriteProgressMaximum();
    worker.SetProgressMax(maximum);
    worker.SetProgress(0);
    for (const WrittenRecord &record : plan.records)
        if (!worker.WriteRecord(record.address, record.bytes, record.command))
            return TSendThread::Failed;
    worker.StopTryTime();
    worker.SendEnd();
    worker.SetProgress(maximum);
    return TSendThread::Done;
}

void WriteTransfer::Completion(bool everyStepDone, bool abandoned)
{
    m_linkState = Ended;
    WatchLineErrors(false);
    if (!everyStepDone) {
        SetOkEnabled(true);
        // stopped is emitted only when the worker ended on its own, not when it was abandoned.
        if (!abandoned)
            emit stopped();
        return;
    }
    // WriteDone is set before the message, so it holds even if the dialog closes while the message
    // shows.
    WriteDone = true;
    Ask(Language->WriteOk, MsgInformation);
    if (closing())
        return;
    SetProgress(0);
    SetOkEnabled(true);
    emit stopped();
}

// The same question as the texts-given version, worded from the globals.
QString ModelQuestion(const QString &radioCode)
{
    const TMacType *radio = MacList->FindByCode(radioCode);
    const QString radioName = radio ? radio->Name : radioCode;
    const QString codeplugName = ALL->CurrentModel ? ALL->CurrentModel->Name : QString();
    // A language file of its own may word the question without the names.
    QString text = Language->Modforce;
    return text.replace(QLatin1String("%1"), radioName).replace(QLatin1String("%2"), codeplugName);
}

// Splits Modforce at its placeholders, escapes each literal piece and joins the pieces with ".*",
// anchored, so any model names match; for "Radio %1, codeplug %2?" the pieces are "Radio ", ",
// codeplug " and "?".
bool IsModelQuestion(const QString &text)
{
    QStringList parts = Language->Modforce.split(QRegularExpression(QStringLiteral("%[12]")));
    for (QString &part : parts)
        part = QRegularExpression::escape(part);
    const QString pattern = parts.join(QLatin1String(".*"));
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern), QRegularExpression::DotMatchesEverythingOption)
        .match(text)
        .hasMatch();
}

bool WriteTransfer::MayCancel()
{
    // Only a running worker can leave the radio partly written, so only then is the user asked.
    if (!workerRunning())
        return true;
    return Ask(Language->WriteCancel, MsgYesNo) == ResultYes;
}

void WriteTransfer::RetryAfterReplyTimeout()
{
    SetOkEnabled(true);
    // The error counts as reported, so a ReportOnce later in this attempt shows nothing more.
    shared().ErrorReported = true;
    const int answer = Ask(Language->ComError, MsgRetryCancel);
    if (closing())
        return;
    // Retry waits, clears the progress and starts a whole new attempt, re-encoding the plan; any
    // other answer stops.
    if (answer == ResultRetry) {
        if (!Pause(RetryPause))
            return;
        SetProgress(0);
        StartAttempt();
    } else {
        emit stopped();
    }
}
