#pragma once

#include "radio/ReadBackTransfer.h"
#include "radio/TfTransferDialog.h"

#include <QPointer>

class ComPort;
class QCheckBox;
class WriteTransfer;

// "Write data to radio": the view of a write transfer. It stays open after "WriteOk" for
// another write until the user closes it. Ok first checks the codeplug: values the radio
// cannot take are refused, function settings out of range are normalised when the user
// agrees. With "Verify after writing" checked, a completed write is read back and compared.
class TfWriteRadio : public TfTransferDialog
{
    Q_OBJECT
public:
    explicit TfWriteRadio(QWidget *parent = nullptr, ComPort *port = nullptr);

    bool WriteDone() const;
    WriteTransfer *transfer() const { return m_write; }
    // The read-back of the last verified write; null before the first.
    ReadBackTransfer *readBack() const { return m_readBack; }
    bool verifying() const { return m_verifying; }

    void done(int result) override;

private:
    void btnOkClick();
    // True when the codeplug may go to the radio (after normalising its settings, if the user
    // chose that).
    bool CheckBeforeWrite();
    void WriteStopped();
    void StartReadBack();
    void ReadBackStopped();

    QCheckBox *chVerify;
    ComPort *m_port;
    WriteTransfer *m_write;
    QPointer<ReadBackTransfer> m_readBack;
    bool m_verifyPending = false;
    bool m_verifying = false;
};
