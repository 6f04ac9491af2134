/*
 * Checks a finished write by reading the same records back. Expect keeps the written records.
 * CheckModel pauses, then starts a worker that acknowledges and reads each record's address into a
 * buffer of its own. Completion compares that buffer with the records and shows the outcome.
 */
#include "radio/ReadBackTransfer.h"

#include "app/Globals.h"
#include "app/ShowMessage.h"
#include "i18n/TLanguage.h"
#include "radio/WriteTransfer.h"

ReadBackTransfer::ReadBackTransfer(ComPort *port, QObject *parent)
    : ReadProtocolLink(port, parent)
{
}

void ReadBackTransfer::Expect(const WritePlan &plan)
{
    m_records = WrittenRecords(plan);
}

void ReadBackTransfer::ForgetResult()
{
    ReadBackDone = false;
    Differences.clear();
}

void ReadBackTransfer::myPortTriggerLineError()
{
    ReportLineError();
}

void ReadBackTransfer::CheckModel(const QString &)
{
    if (!PauseBeforeRecords())
        return;
    // The buffer is held both by the worker's closure and by m_readBack. Completion moves it out,
    // so a second Completion finds none.
    auto readBack = std::make_shared<QVector<Record>>();
    m_readBack = readBack;
    const QVector<MapRecord> places(m_records.cbegin(), m_records.cend());
    StartWorker([places, readBack](TSendThread &worker) {
        worker.SetOkEnabled(false);
        if (!worker.ExchangeAck())
            return TSendThread::Failed;
        return ReadRecords(worker, places, int(places.size()),
                           [&readBack](const MapRecord &, const Record &bytes) { readBack->append(bytes); });
    });
}

void ReadBackTransfer::Completion(bool everyStepDone, bool abandoned)
{
    m_linkState = Ended;
    std::shared_ptr<QVector<Record>> readBack = std::move(m_readBack);
    // A failed read, or one whose worker never started, compares nothing. An abandoned one also
    // emits nothing.
    if (!everyStepDone || !readBack) {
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
    if (closing())
        return;
    SetOkEnabled(true);
    emit stopped();
}
