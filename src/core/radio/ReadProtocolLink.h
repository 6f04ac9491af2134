#pragma once

#include "radio/MemoryMap.h"
#include "radio/TransferLink.h"

#include <QVector>

#include <functional>

// What the transfers that use the read protocol share (the read from the radio and the
// read-back that verifies a write): its timing, the start of an attempt, the reply time-out's
// Retry and Cancel, and the walk over the records to read.
class ReadProtocolLink : public TransferLink
{
    Q_OBJECT
public:
    explicit ReadProtocolLink(ComPort *port = nullptr, QObject *parent = nullptr);

    // Forgets the last result and opens the port.
    void FormShow() override;
    void btnOkClick() override;

protected:
    // Forgets the result of the attempt before; called as the dialog opens and as an attempt
    // starts.
    virtual void ForgetResult() = 0;
    void RetryAfterReplyTimeout() override;
    // Goes on after the identity check, after the protocol's pause; false when the dialog
    // closed meanwhile.
    bool PauseBeforeRecords();

    using RecordSink = std::function<void(const MapRecord &place, const Record &bytes)>;
    // After the acknowledge, reads the records at the places given, in order, hands each to
    // take, and ends the read.
    static TSendThread::Result ReadRecords(TSendThread &worker, const QVector<MapRecord> &places, int progressMax,
                                           const RecordSink &take);
};
