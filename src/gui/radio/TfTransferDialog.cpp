/*
 * Shared base for the read and write dialogs. It owns a RadioSession, opens the port once the
 * dialog is shown and keeps it open until the dialog closes. The session's finished signal goes to
 * Finished, which treats the first outcome as the result of opening: success sets m_portOpen,
 * while failure shows the message and closes after CloseDelay. Every later outcome goes to the
 * subclass's TransferFinished. Every way of closing passes through done, which stops the timer and
 * the session before the window goes.
 */
#include "gui/radio/TfTransferDialog.h"

#include "core/app/Globals.h"
#include "core/base/ShowMessage.h"
#include "core/base/TALL.h"
#include "core/codeplug/Codeplug.h"
#include "core/i18n/TLanguage.h"
#include "core/radio/PortNames.h"
#include "core/radio/TransferMessages.h"
#include "core/radio/WritePlan.h"
#include "gui/widgets/FormBuilding.h"
#include "gui/widgets/FormLanguage.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {
// Milliseconds between a closing message and the automatic close.
constexpr int CloseDelay = 300;
}

TfTransferDialog::TfTransferDialog(QWidget *parent, const QString &name, const QString &caption,
                                   RadioSession::PortFactory port, bool discardOnOpen)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint),
      m_session(new RadioSession(TransferCatalogue(*MacList), std::move(port), this)),
      m_discardOnOpen(discardOnOpen)
{
    setObjectName(name);
    setWindowTitle(caption);
    // The read and write dialogs start from this size; the write dialog enlarges it for its check
    // box.
    setFixedSize(360, 110);

    pBar = new QProgressBar(this);
    pBar->setObjectName(QStringLiteral("pBar"));
    pBar->setRange(0, 100);
    pBar->setValue(0);
    pBar->setTextVisible(false);

    QHBoxLayout *buttons = makeOkCancelRow(this, btnOk, btnCancel);
    btnOk->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pBar);
    layout->addStretch();
    layout->addLayout(buttons);

    CloseTime.setSingleShot(true);
    CloseTime.setInterval(CloseDelay);
    // The timer closes through done, so the session is stopped as well.
    connect(&CloseTime, &QTimer::timeout, this, [this] { done(QDialog::Rejected); });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });

    // The session calls this hook when the radio reports another model; only Yes lets the write go
    // on.
    m_session->askWriteToOtherModel = [](const QString &code) {
        return Ask(ModelQuestion(code, *MacList, Document->modelBand(), *Language), MsgYesNo) == ResultYes;
    };
    // Retry resumes after the radio falls silent; any other answer gives up.
    m_session->askRetryAfterSilence = [] { return Ask(Language->ComError, MsgRetryCancel) == ResultRetry; };
    connect(m_session, &RadioSession::progressChanged, pBar, [this](int position, int maximum) {
        // The maximum is set before the value, so a position beyond the previous maximum is not
        // refused.
        pBar->setMaximum(maximum);
        pBar->setValue(position);
    });
    connect(m_session, &RadioSession::finished, this, &TfTransferDialog::Finished);
}

void TfTransferDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The zero-delay timer lets the window reach the screen before the port is opened. Spontaneous
    // shows are skipped so the port is not opened a second time.
    if (!event->spontaneous())
        QTimer::singleShot(0, this, &TfTransferDialog::FormShow);
}

void TfTransferDialog::FormShow()
{
    if (ALL->LanguageIndex > 0)
        ApplyFormLanguage(this, ALL->LanguageName, false);
    // A name without a number above 0 gives an empty path.
    const int number = PortNumberOf(ALL->PortName);
    m_session->open(number > 0 ? PortDevicePath(*Ports, number) : QString(), m_discardOnOpen);
}

void TfTransferDialog::Finished(const TransferOutcome &outcome)
{
    // Until the port is open, an outcome can only be the result of opening it.
    if (!m_portOpen) {
        if (outcome.end == TransferEnd::Done) {
            m_portOpen = true;
        } else {
            Ask(TransferEndMessage(outcome, ALL->PortName, *Ports, *Language), MsgInformation);
            // The dialog cannot work without the port, so it closes itself once the user has seen
            // why.
            CloseTime.start();
        }
        return;
    }
    // Once the port is open, every outcome belongs to what Ok started.
    TransferFinished(outcome);
}

void TfTransferDialog::ReportEnd(const TransferOutcome &outcome)
{
    const QString text = TransferEndMessage(outcome, ALL->PortName, *Ports, *Language);
    // Some outcomes have no message; for those nothing is shown.
    if (!text.isEmpty())
        Ask(text, MsgInformation);
    // A lost port cannot be used again, so the dialog closes after CloseDelay.
    if (outcome.end == TransferEnd::PortLost)
        CloseTime.start();
}

int TfTransferDialog::Ask(const QString &text, int type)
{
    return ShowMessage(Language->Confirmation, text, type);
}

void TfTransferDialog::btnCancelClick()
{
    done(QDialog::Rejected);
}

void TfTransferDialog::reject()
{
    // Going through the virtual btnCancelClick means a subclass's cancel handling also governs
    // Escape and the close button.
    btnCancelClick();
}

void TfTransferDialog::done(int result)
{
    // The session ends before the window goes away: whatever runs is cancelled and the port
    // closed.
    CloseTime.stop();
    m_session->stop();
    // Reset here so that portOpen reports false as soon as the dialog is done.
    m_portOpen = false;
    QDialog::done(result);
}
