#pragma once

#include "core/codeplug/Codeplug.h"
#include "gui/radio/TfTransferDialog.h"

#include <optional>

// "Read data From radio": a read of the radio, kept as a completed read once every step was
// done. After the dialog has closed, ReadDone tells whether the read completed; the main window
// then puts CompletedRead into memory (ApplyRead). A failed read changes nothing.
class TfReadRadio : public TfTransferDialog
{
    Q_OBJECT
public:
    // The port is the machine's serial port unless one is given.
    explicit TfReadRadio(QWidget *parent = nullptr, RadioSession::PortFactory port = {});

    bool ReadDone() const { return m_readDone; }
    const CodeplugImage *CompletedRead() const { return m_completed ? &*m_completed : nullptr; }

protected:
    void btnOkClick() override;
    void TransferFinished(const TransferOutcome &outcome) override;

private:
    bool m_readDone = false;
    std::optional<CodeplugImage> m_completed;
};
