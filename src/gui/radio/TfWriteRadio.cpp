/*
 * Write dialog built on TfTransferDialog. It puts a verify check box below the progress bar. On Ok
 * it checks the codeplug, builds a WriteJob from it and hands the job to the session.
 * TransferFinished records whether every record was written and what the verify found different,
 * then shows one message with both results. Cancel depends on the stage: while writing it pauses
 * the session during the question, and while verifying it stops and reports the write as done but
 * unverified.
 */
#include "gui/radio/TfWriteRadio.h"

#include "core/app/Globals.h"
#include "core/codeplug/CodeplugCheck.h"
#include "core/base/ShowMessage.h"
#include "core/base/TALL.h"
#include "core/i18n/TLanguage.h"
#include "core/radio/TransferMessages.h"
#include "gui/radio/CheckBeforeWrite.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TfWriteRadio::TfWriteRadio(QWidget *parent, RadioSession::PortFactory port)
    : TfTransferDialog(parent, QStringLiteral("fWriteRadio"), QStringLiteral("Write data to radio"), std::move(port),
                       false)
{
    chVerify = new QCheckBox(QStringLiteral("Verify after writing"), this);
    chVerify->setObjectName(QStringLiteral("chVerify"));
    chVerify->setChecked(ALL->VerifyAfterWrite);
    // The setting is saved on every toggle, so the next dialog starts with the same choice; the
    // job itself reads the box when Ok is pressed.
    connect(chVerify, &QCheckBox::toggled, this, [](bool on) { ALL->VerifyAfterWrite = on; });
    // Index 1 puts the box between the progress bar and the stretch. If the layout is not a
    // QVBoxLayout, the box is not placed.
    if (auto *column = qobject_cast<QVBoxLayout *>(layout()))
        column->insertWidget(1, chVerify);
    // Taller than the base size of 110 to make room for the check box.
    setFixedSize(360, 130);
}

void TfWriteRadio::btnOkClick()
{
    // When the check refuses the codeplug or the user declines, nothing is sent and Ok stays
    // enabled.
    if (!CheckCodeplugBeforeWrite())
        return;
    m_writeDone = false;
    m_differences.clear();
    // Ok stays disabled until TransferFinished, so a second write cannot start on top of the
    // first.
    btnOk->setEnabled(false);
    m_job = WriteJobOf(*Document, *FrqList, *Language, chVerify->isChecked());
    m_session->write(m_job);
}

void TfWriteRadio::TransferFinished(const TransferOutcome &outcome)
{
    if (outcome.end != TransferEnd::Done) {
        ReportEnd(outcome);
        // A refused or declined model leaves the attempt stopped: only Cancel remains.
        btnOk->setEnabled(outcome.end != TransferEnd::ModelRefused && outcome.end != TransferEnd::ModelDeclined);
        return;
    }
    m_writeDone = true;
    Ask(WriteResultMessage(outcome, m_job, ALL->PortName, *Ports, *Language, CurrentCheckTexts().settings,
                           &m_differences), MsgInformation);
    pBar->setValue(0);
    // The dialog stays open for another write into the same or another radio.
    btnOk->setEnabled(true);
}

void TfWriteRadio::btnCancelClick()
{
    switch (stage()) {
    case TransferStage::Writing:
        // Stopping leaves the radio partly written: the write waits while the user decides.
        m_session->hold(true);
        // Any answer but Yes resumes the write, and the dialog stays open.
        if (Ask(Language->WriteCancel, MsgYesNo) != ResultYes) {
            m_session->hold(false);
            return;
        }
        break;
    case TransferStage::Verifying:
        // Every record was written: the user learns that, and that it was not verified.
        m_session->stop();
        m_writeDone = true;
        Ask(Language->WriteOk + QLatin1Char('\n') + Language->VerifyNotDone, MsgInformation);
        break;
    case TransferStage::Idle:
        break;
    }
    // Every path that gets here closes the dialog through the base, whose done stops the session.
    TfTransferDialog::btnCancelClick();
}
