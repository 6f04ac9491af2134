/*
 * Steps shared by the transfers on the read protocol. FormShow opens the port, and btnOkClick
 * starts an attempt with the handshake. A subclass's identity check calls PauseBeforeRecords
 * before starting its worker, and that worker walks the records with ReadRecords. A reply time-out
 * asks Retry or Cancel.
 */
#include "radio/ReadProtocolLink.h"

#include "app/Globals.h"
#include "app/ShowMessage.h"
#include "i18n/TLanguage.h"

namespace {
constexpr int ReadReplyTimeout = 100;
constexpr int ClickPause = 500;
constexpr int RetryPause = 1000;
constexpr int StartPause = 5;
} // namespace

ReadProtocolLink::ReadProtocolLink(ComPort *port, QObject *parent)
    : TransferLink(port, ReadReplyTimeout, 0, true, parent)
{
}

void ReadProtocolLink::FormShow()
{
    ForgetResult();
    shared().LineErrorFlag = false;
    if (!OpenLink(true) && !closing())
        CloseTime.arm();
}

void ReadProtocolLink::btnOkClick()
{
    BeginAttempt();
    ForgetResult();
    m_linkState = Transfer;
    shared().ErrorReported = false;
    SetOkEnabled(false);
    // A false Pause ends the attempt here, before the receive index, HeadTime and the handshake
    // are set up.
    if (!Pause(ClickPause))
        return;
    m_rxIndex = 0;
    HeadTime.arm();
    WatchLineErrors(true);
    StartHandshake();
}

bool ReadProtocolLink::PauseBeforeRecords()
{
    m_linkState = Transfer;
    if (!Pause(StartPause))
        return false;
    shared().ErrorReported = false;
    return true;
}

void ReadProtocolLink::RetryAfterReplyTimeout()
{
    shared().ErrorReported = true;
    const int answer = Ask(Language->ComError, MsgRetryCancel);
    if (closing())
        return;
    // Retry enables Ok again and calls btnOkClick, so the new attempt starts the same way a click
    // does.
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

TSendThread::Result ReadProtocolLink::ReadRecords(TSendThread &worker, const QVector<MapRecord> &places,
                                                  int progressMax, const RecordSink &take)
{
    worker.SetProgressMax(progressMax);
    worker.SetProgress(0);
    for (const MapRecord &place : places) {
        Record buffer {};
        // The first record that fails to read fails the whole read: nothing is handed on for it
        // and no end is sent.
        if (!worker.ReadRecord(place.address, buffer))
            return TSendThread::Failed;
        take(place, buffer);
    }
    worker.SendEnd();
    worker.SetProgress(progressMax);
    return TSendThread::Done;
}
