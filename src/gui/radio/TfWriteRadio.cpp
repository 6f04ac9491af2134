#include "radio/TfWriteRadio.h"

#include "app/Globals.h"
#include "app/ShowMessage.h"
#include "app/TALL.h"
#include "codeplug/Codeplug.h"
#include "codeplug/CodeplugCheck.h"
#include "codeplug/CodeplugEdit.h"
#include "codeplug/TFun.h"
#include "i18n/TLanguage.h"
#include "radio/PortView.h"
#include "radio/ReadBackTransfer.h"
#include "radio/SerialComPort.h"
#include "radio/WriteTransfer.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TfWriteRadio::TfWriteRadio(QWidget *parent, ComPort *port)
    : TfTransferDialog(parent, QStringLiteral("fWriteRadio"), QStringLiteral("Write data to radio")),
      m_port(port ? port : new SerialComPort)
{
    // The write and its read-back take turns on one port, each through a view of its own.
    if (!m_port->parent())
        m_port->setParent(this);
    m_write = new WriteTransfer(new PortView(m_port));
    bind(m_write);
    disconnect(btnOk, &QPushButton::clicked, m_write, nullptr);
    connect(btnOk, &QPushButton::clicked, this, &TfWriteRadio::btnOkClick);
    connect(m_write, &TransferLink::stopped, this, &TfWriteRadio::WriteStopped);

    chVerify = new QCheckBox(QStringLiteral("Verify after writing"), this);
    chVerify->setObjectName(QStringLiteral("chVerify"));
    chVerify->setChecked(ALL->VerifyAfterWrite);
    connect(chVerify, &QCheckBox::toggled, this, [](bool on) { ALL->VerifyAfterWrite = on; });
    if (auto *column = qobject_cast<QVBoxLayout *>(layout()))
        column->insertWidget(1, chVerify);
    setFixedSize(360, 130);
}

bool TfWriteRadio::WriteDone() const
{
    return m_write->WriteDone;
}

void TfWriteRadio::btnOkClick()
{
    if (m_verifying || !CheckBeforeWrite())
        return;
    m_verifyPending = chVerify->isChecked();
    m_write->btnOkClick();
}

bool TfWriteRadio::CheckBeforeWrite()
{
    const QList<CodeplugProblem> problems = CheckCurrentCodeplug();
    if (problems.isEmpty())
        return true;
    if (!OnlySettingProblems(problems)) {
        ShowMessage(Language->Confirmation,
                    Language->CheckError + QLatin1Char('\n') + ProblemLines(problems).join(QLatin1Char('\n')),
                    MsgInformation);
        return false;
    }
    if (ShowMessage(Language->Confirmation,
                    Language->CheckNormalize + QLatin1Char('\n') + NormalizeLines(problems).join(QLatin1Char('\n')),
                    MsgYesNo)
        != ResultYes)
        return false;
    // The settings in memory change, so they now differ from any file they came from; the change
    // is a step of the edit history like any other.
    {
        CodeplugEdit step(*Document, {&TLanguage::StepFunctionSettings});
        Fun->Normalize();
    }
    Document->setModified(true);
    return true;
}

void TfWriteRadio::WriteStopped()
{
    if (!m_verifyPending || !m_write->WriteDone || m_write->closing())
        return;
    m_verifyPending = false;
    m_verifying = true;
    btnOk->setEnabled(false);
    // Out of the write's own handler, so that it has come to rest before its port is lent.
    QTimer::singleShot(0, this, &TfWriteRadio::StartReadBack);
}

void TfWriteRadio::StartReadBack()
{
    const std::shared_ptr<const WritePlan> plan = m_write->SentPlan();
    if (!plan || m_write->closing()) {
        m_verifying = false;
        return;
    }
    if (m_readBack)
        m_readBack->deleteLater();
    m_write->port()->close();
    m_readBack = new ReadBackTransfer(new PortView(m_port), this);
    m_readBack->Expect(*plan);
    connect(m_readBack, &TransferLink::progressChanged, pBar, [this](int position, int maximum) {
        pBar->setMaximum(maximum);
        pBar->setValue(position);
    });
    connect(m_readBack, &TransferLink::stopped, this, &TfWriteRadio::ReadBackStopped, Qt::QueuedConnection);
    connect(m_readBack, &TransferLink::closeRequested, this, &TfWriteRadio::ReadBackStopped, Qt::QueuedConnection);
    ReadBackTransfer *readBack = m_readBack;
    readBack->FormShow();
    if (!readBack->closing() && !readBack->CloseTime.isActive())
        readBack->btnOkClick();
}

void TfWriteRadio::ReadBackStopped()
{
    if (!m_verifying || !m_readBack)
        return;
    m_verifying = false;
    m_readBack->FormClose();
    pBar->setValue(0);
    if (m_write->closing())
        return;
    // The port goes back to the write, for another write.
    m_write->FormShow();
    btnOk->setEnabled(m_write->okEnabled());
}

void TfWriteRadio::done(int result)
{
    m_verifyPending = false;
    m_verifying = false;
    if (m_readBack)
        m_readBack->FormClose();
    TfTransferDialog::done(result);
}
