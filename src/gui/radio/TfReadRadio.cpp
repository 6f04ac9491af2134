/*
 * Runs a radio read through the shared transfer dialog. OK starts the session's read. When it
 * ends, TransferFinished either reports the failure and re-enables OK for another attempt, or
 * decodes the records into a completed codeplug, tells the user, marks the read done and starts
 * CloseTime.
 */
#include "gui/radio/TfReadRadio.h"

#include "core/app/Globals.h"
#include "core/base/ShowMessage.h"
#include "core/i18n/TLanguage.h"
#include "core/radio/RadioRead.h"

#include <QPushButton>

TfReadRadio::TfReadRadio(QWidget *parent, RadioSession::PortFactory port)
    : TfTransferDialog(parent, QStringLiteral("fReadRadio"), QStringLiteral("Read data From radio"), std::move(port),
                       true)
{
}

void TfReadRadio::btnOkClick()
{
    // Each attempt starts as not done.
    m_readDone = false;
    // OK stays disabled while a read runs, so a second read cannot start; TransferFinished enables
    // it again after a failure.
    btnOk->setEnabled(false);
    m_session->read();
}

void TfReadRadio::TransferFinished(const TransferOutcome &outcome)
{
    if (outcome.end != TransferEnd::Done) {
        ReportEnd(outcome);
        // A model the catalogue does not know leaves the attempt stopped: only Cancel remains.
        btnOk->setEnabled(outcome.end != TransferEnd::UnknownModel);
        return;
    }
    // The records are decoded with the model's layout and FrqList. The default-band note, if any,
    // comes before the success message.
    m_completed = DecodeRadioRead(*outcome.model, outcome.records, *FrqList);
    if (m_completed->defaultBandUsed)
        Ask(DefaultBandNote(*m_completed, *Language), MsgInformation);
    Ask(Language->ReadOk, MsgInformation);
    m_readDone = true;
    CloseTime.start();
}
