#pragma once

#include "core/radio/RadioSession.h"

#include <QDialog>
#include <QTimer>

class QProgressBar;
class QPushButton;

// What the read and the write dialog share: a fixed-size window with the progress bar pBar
// across its top and btnOk and btnCancel at the bottom right, the view of a radio session that
// opens the port as the dialog is shown and keeps it until the dialog closes.
class TfTransferDialog : public QDialog
{
    Q_OBJECT
public:
    void done(int result) override;
    // Escape and the close button cancel as the Cancel button does.
    void reject() override;

    // The port is open and the dialog waits for Ok.
    bool portOpen() const { return m_portOpen; }
    TransferStage stage() const { return m_session->stage(); }

protected:
    TfTransferDialog(QWidget *parent, const QString &name, const QString &caption, RadioSession::PortFactory port,
                     bool discardOnOpen);
    void showEvent(QShowEvent *event) override;

    virtual void btnOkClick() = 0;
    virtual void btnCancelClick();
    // The end of what Ok started.
    virtual void TransferFinished(const TransferOutcome &outcome) = 0;
    // Shows the message an end calls for; a vanished port also closes the dialog.
    void ReportEnd(const TransferOutcome &outcome);
    static int Ask(const QString &text, int type);

    RadioSession *m_session;
    QProgressBar *pBar;
    QPushButton *btnOk;
    QPushButton *btnCancel;
    // Closes the dialog a moment after "LPortError" or a completed read.
    QTimer CloseTime;

private:
    void FormShow();
    void Finished(const TransferOutcome &outcome);

    bool m_discardOnOpen;
    bool m_portOpen = false;
};
