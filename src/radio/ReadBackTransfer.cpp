/*
 * Reads back from the radio each record that a write plan sent, and reports how the records differ
 * from what was written. Expect turns the plan into its list of written records, so it must run
 * before a read. btnOkClick starts an attempt with a pause and a handshake, and CheckModel then
 * starts a worker that runs ReadBackBody. That worker reads each record at its address into a
 * vector shared with this object. Completion takes that vector, compares it with the records
 * written and shows the result. A reply timeout offers a retry, which starts over through
 * btnOkClick.
 */
#include "radio/ReadBackTransfer.h"

#include "app/Globals.h"
#include "app/ShowMessage.h"
#include "i18n/TLanguage.h"
#include "radio/WriteTransfer.h"

namespace {
// The read protocol's own timing.
constexpr int ReadReplyTimeout = 100;
constexpr int ClickPause = 500;
constexpr int RetryPause = 1000;
constexpr int StartPause = 5;
} // namespace

ReadBackTransfer::ReadBackTransfer(ComPort *port, QObject *parent)
    : TransferLink(port, ReadReplyTimeout, 0, true, parent)
{
}

void ReadBackTransfer::Expect(const WritePlan &plan)
{
    m_records = WrittenRecords(plan);
}

void ReadBackTransfer::FormShow()
{
    ReadBackDone = false;
    shared().LineErrorFlag = false;
    if (!OpenLink(true) && !closing())
        CloseTime.arm();
}

void ReadBackTransfer::btnOkClick()
{
    BeginAttempt();
    ReadBackDone = false;
    Differences.clear();
    m_linkState = Transfer;
    shared().ErrorReported = false;
    SetOkEnabled(false);
    // If Pause returns false, nothing further happens and OK stays disabled.
    if (!Pause(ClickPause))
        return;
    m_rxIndex = 0;
    HeadTime.arm();
    WatchLineErrors(true);
    StartHandshake();
}

void ReadBackTransfer::myPortTriggerLineError()
{
    ReportLineError();
}

void ReadBackTransfer::CheckModel(const QString &)
{
    m_linkState = Transfer;
    if (!Pause(StartPause))
        return;
    shared().ErrorReported = false;
    // The worker lambda captures the records by value and the vector by shared pointer, so it
    // holds its own copies rather than members of this object. m_readBack keeps a second owner for
    // Completion.
    auto readBack = std::make_shared<QVector<Record>>();
    m_readBack = readBack;
    const QVector<WrittenRecord> records = m_records;
    StartWorker([records, readBack](TSendThread &worker) { return ReadBackBody(worker, records, *readBack); });
}

TSendThread::Result ReadBackTransfer::ReadBackBody(TSendThread &worker, const QVector<WrittenRecord> &records,
                                                   QVector<Record> &readBack)
{
    worker.SetOkEnabled(false);
    if (!worker.ExchangeAck())
        return TSendThread::Failed;
    worker.SetProgressMax(int(records.size()));
    worker.SetProgress(0);
    for (const WrittenRecord &r : records) {
        // Each record is read from the address it was written to and appended in order, so
        // readBack[i] pairs with records[i]. A failed read returns with the vector only partly
        // filled.
        Record buffer {};
        if (!worker.ReadRecord(r.address, buffer))
            return TSendThread::Failed;
        readBack.append(buffer);
    }
    worker.SendEnd();
    worker.SetProgress(int(records.size()));
    return TSendThread::Done;
}

void ReadBackTransfer::Completion(bool everyStepDone, bool abandoned)
{
    m_linkState = Ended;
    // Moving out of m_readBack leaves it empty, so a later Completion without a new worker finds
    // no vector and takes the failure path.
    std::shared_ptr<QVector<Record>> readBack = std::move(m_readBack);
    if (!everyStepDone || !readBack) {
        // An abandoned transfer neither re-enables OK nor emits stopped.
        if (!abandoned) {
            WatchLineErrors(false);
            SetOkEnabled(true);
            emit stopped();
        }
        return;
    }
    TryTime.stop();
    WatchLineErrors(false);
    Differences = ReadBackDifferences(m_records, *readBack);
    ReadBackDone = true;
    if (Differences.isEmpty())
        Ask(Language->VerifyOk, MsgInformation);
    else
        Ask(Language->VerifyError + QLatin1Char('\n') + Differences.join(QLatin1Char('\n')), MsgInformation);
    // Ask can return while the form is closing, and in that case OK and stopped are left alone.
    if (closing())
        return;
    SetOkEnabled(true);
    emit stopped();
}

void ReadBackTransfer::RetryAfterReplyTimeout()
{
    shared().ErrorReported = true;
    const int answer = Ask(Language->ComError, MsgRetryCancel);
    if (closing())
        return;
    // Retry re-enables OK and starts over through btnOkClick, which clears Differences and
    // ReadBackDone again.
    if (answer == ResultRetry) {
        if (!Pause(RetryPause))
            return;
        SetProgress(0);
        SetOkEnabled(true);
        btnOkClick();
    } else {
        WatchLineErrors(false);
        SetOkEnabled(true);
        emit stopped();
    }
}
