#pragma once

#include "core/radio/RadioRow.h"
#include "core/radio/RadioSession.h"
#include "core/radio/RowLog.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class TitledTable;

// "Write to Several Radios": the codeplug in memory, checked once before the window opens, to a
// row of radios on the port, one after another as the dealer connects them. The first radio
// fixes the row's choices (verify, radios of another model, labels, the log); the large status
// line says what to do next and a short sound when to change radios. Every radio gets a row of
// the table and a line of the log as it finishes; a failed one can be written again or skipped.
// Stop ends the row once the radio being written is done; closing the window during a radio
// asks first, as Cancel during a write does.
class TfWriteSeveral : public QDialog
{
    Q_OBJECT
public:
    enum class State {
        Opening, // the port is being opened
        Waiting, // for the next radio
        Writing, // a radio is being written (and verified)
        Failed,  // the last radio failed: again, or skip it
        Ended,   // the row has ended
    };

    // The port is the machine's serial port unless one is given.
    explicit TfWriteSeveral(QWidget *parent = nullptr, RadioSession::PortFactory port = {});
    ~TfWriteSeveral() override;

    State state() const { return m_state; }
    // The row once its first radio has started.
    const RadioRow *Row() const { return m_row ? &*m_row : nullptr; }
    // The log's path as the window proposes it before the row starts: beside the data file,
    // else in the documents folder.
    static QString DefaultLogPath(const QString &dataFile);

    // Escape, Close and the window's close button: a radio being written is stopped first,
    // after a question while records go to it, and logged.
    void reject() override;

    QLabel *lFile = nullptr;
    QLabel *stFile = nullptr;
    QLabel *lModel = nullptr;
    QLabel *stModel = nullptr;
    QCheckBox *chVerify = nullptr;
    QCheckBox *chOtherModels = nullptr;
    QCheckBox *chLabel = nullptr;
    QLabel *lLabel = nullptr;
    QLineEdit *edLabel = nullptr;
    QLabel *lLog = nullptr;
    QLineEdit *edLog = nullptr;
    QPushButton *btnLog = nullptr;
    QLabel *stStatus = nullptr;
    QLabel *lWritten = nullptr;
    QLabel *stWritten = nullptr;
    QLabel *lVerified = nullptr;
    QLabel *stVerified = nullptr;
    QLabel *lFailed = nullptr;
    QLabel *stFailed = nullptr;
    QProgressBar *pBar = nullptr;
    TitledTable *gvRadios = nullptr;
    QPushButton *btnStart = nullptr;
    QPushButton *btnSkip = nullptr;
    QPushButton *btnStop = nullptr;
    QPushButton *btnClose = nullptr;

    // Start (Space, Enter): the next radio, or the failed one again.
    void StartRadio();
    // Skip: the failed radio is left, the row goes on with the next.
    void SkipRadio();
    // Stop: the row ends, once the radio being written is done.
    void StopRow();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void Finished(const TransferOutcome &outcome);
    // The radio just finished: its row in the table, the counts and its line in the log.
    void RadioDone(const TransferOutcome &outcome);
    // Starts the row with the choices shown; false when its log cannot be written.
    bool BeginRow();
    void EndRow(const QString &why = QString());
    // May the window close now? A radio being written is stopped (after a question) and logged.
    bool StopForClosing();
    void ChooseLog();
    void ShowState();
    void Say(const QString &status);

    RadioSession *m_session;
    WriteJob m_job;
    std::optional<RadioRow> m_row;
    std::optional<RowLog> m_log;
    State m_state = State::Opening;
    QString m_label;
    bool m_stopRequested = false;
    bool m_closing = false;
};
