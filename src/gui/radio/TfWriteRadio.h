#pragma once

#include "gui/radio/TfTransferDialog.h"

#include <QStringList>

class QCheckBox;

// "Write data to radio": writes the codeplug in memory, which it does not change. It stays open
// after a write for another one until the user closes it. Ok first checks the codeplug: values
// the radio cannot take are refused, function settings out of range are normalised when the
// user agrees. With "Verify after writing" checked, every record is read back and compared
// right after the write, and one message tells both results.
class TfWriteRadio : public TfTransferDialog
{
    Q_OBJECT
public:
    explicit TfWriteRadio(QWidget *parent = nullptr, RadioSession::PortFactory port = {});

    // The last write wrote every record.
    bool WriteDone() const { return m_writeDone; }
    // What the verify of the last write found different; empty when it found none.
    QStringList Differences() const { return m_differences; }

protected:
    void btnOkClick() override;
    void btnCancelClick() override;
    void TransferFinished(const TransferOutcome &outcome) override;

private:
    QCheckBox *chVerify;
    WriteJob m_job;
    bool m_writeDone = false;
    QStringList m_differences;
};
