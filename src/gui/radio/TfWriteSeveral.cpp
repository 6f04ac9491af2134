/*
 * Writes the same codeplug into one radio after another over a single port; the code calls one
 * such run a row. The constructor encodes the job once and builds the form. The port opens on the
 * first show, and each session outcome goes to Finished: the first decides whether the port
 * opened, and later ones go to RadioDone while a radio is being written. m_state goes from Opening
 * to Waiting, then to Writing and back to Waiting or Failed, and ends as Ended after EndRow.
 * ShowState enables the controls from m_state and Say sets the status text.
 */
#include "gui/radio/TfWriteSeveral.h"

#include "core/app/Globals.h"
#include "core/codeplug/CodeplugCheck.h"
#include "core/base/ShowMessage.h"
#include "core/base/TALL.h"
#include "core/codeplug/Codeplug.h"
#include "core/i18n/TLanguage.h"
#include "core/radio/PortNames.h"
#include "core/radio/TransferMessages.h"
#include "gui/widgets/FormBuilding.h"
#include "gui/widgets/FormLanguage.h"
#include "gui/widgets/TitledTable.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QShortcut>
#include <QShowEvent>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Milliseconds between the message about a failed open and the automatic close.
constexpr int CloseDelay = 300;

// The column order of gvRadios; ColumnCount comes last, so its value is the number of columns.
enum Column { ColNumber, ColLabel, ColTime, ColModel, ColResult, ColVerify, ColMessage, ColumnCount };

QTableWidgetItem *cell(const QString &text)
{
    // Only enabled and selectable flags are set, so the cell cannot be edited. The tooltip repeats
    // the text in case the column cuts it short.
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setToolTip(text);
    return item;
}

QString portDevice()
{
    // The same mapping as the transfer dialogs use: a name without a number above 0 gives an empty
    // path.
    const int number = PortNumberOf(ALL->PortName);
    return number > 0 ? PortDevicePath(*Ports, number) : QString();
}

} // namespace

TfWriteSeveral::TfWriteSeveral(QWidget *parent, RadioSession::PortFactory port)
    : QDialog(parent), m_session(new RadioSession(TransferCatalogue(*MacList), std::move(port), this))
{
    setObjectName(QStringLiteral("fWriteSeveral"));
    setWindowTitle(QStringLiteral("Write to Several Radios"));

    lFile = makeLabel(this, "lFile", QStringLiteral("File:"));
    stFile = makeLabel(this, "stFile", QString());
    SetStaticText(stFile);
    stFile->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lModel = makeLabel(this, "lModel", QStringLiteral("Model:"));
    stModel = makeLabel(this, "stModel", QString());
    SetStaticText(stModel);

    chVerify = named(new QCheckBox(QStringLiteral("Verify after writing"), this), "chVerify");
    chVerify->setChecked(ALL->VerifyAfterWrite);
    connect(chVerify, &QCheckBox::toggled, this, [](bool on) { ALL->VerifyAfterWrite = on; });
    chOtherModels = named(new QCheckBox(QStringLiteral("&Also write radios that report another or an unknown model"), this),
                          "chOtherModels");
    chLabel = named(new QCheckBox(QStringLiteral("Label &each radio (asset tag, serial number)"), this), "chLabel");
    lLabel = makeLabel(this, "lLabel", QStringLiteral("&Label:"));
    edLabel = named(new QLineEdit(this), "edLabel");
    lLabel->setBuddy(edLabel);
    lLog = makeLabel(this, "lLog", QStringLiteral("L&og:"));
    edLog = named(new QLineEdit(this), "edLog");
    lLog->setBuddy(edLog);
    btnLog = named(new QPushButton(QStringLiteral("&Browse…"), this), "btnLog");
    btnLog->setAutoDefault(false);

    stStatus = makeLabel(this, "stStatus", QString());
    SetStaticText(stStatus);
    stStatus->setWordWrap(true);
    stStatus->setAlignment(Qt::AlignCenter);
    // Five lines are reserved using the normal font, measured before the font is enlarged below,
    // so the status area keeps its height as messages change.
    stStatus->setMinimumHeight(stStatus->fontMetrics().height() * 5);
    QFont large = stStatus->font();
    large.setPointSizeF(large.pointSizeF() * 1.6);
    large.setBold(true);
    stStatus->setFont(large);

    lWritten = makeLabel(this, "lWritten", QStringLiteral("Written:"));
    stWritten = makeLabel(this, "stWritten", QStringLiteral("0"));
    lVerified = makeLabel(this, "lVerified", QStringLiteral("Verified:"));
    stVerified = makeLabel(this, "stVerified", QStringLiteral("0"));
    lFailed = makeLabel(this, "lFailed", QStringLiteral("Failed:"));
    stFailed = makeLabel(this, "stFailed", QStringLiteral("0"));
    for (QLabel *count : {stWritten, stVerified, stFailed})
        SetStaticText(count);

    pBar = named(new QProgressBar(this), "pBar");
    pBar->setRange(0, 100);
    pBar->setValue(0);
    pBar->setTextVisible(false);

    gvRadios = named(new TitledTable(this), "gvRadios");
    gvRadios->setColumnCount(ColumnCount);
    const QStringList titles {QStringLiteral("Radio"),  QStringLiteral("Label"),  QStringLiteral("Time"),
                              QStringLiteral("Model"),  QStringLiteral("Result"), QStringLiteral("Verify"),
                              QStringLiteral("Message")};
    for (int col = 0; col < ColumnCount; ++col)
        gvRadios->setGridTitle(col + 1, titles[col]);
    gvRadios->verticalHeader()->hide();
    gvRadios->setSelectionBehavior(QAbstractItemView::SelectRows);
    gvRadios->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The table never takes the keyboard focus, so the focus stays on the label field or the
    // buttons.
    gvRadios->setFocusPolicy(Qt::NoFocus);
    gvRadios->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    gvRadios->horizontalHeader()->setStretchLastSection(true);

    btnStart = named(new QPushButton(QStringLiteral("&Write Radio"), this), "btnStart");
    btnSkip = named(new QPushButton(QStringLiteral("S&kip"), this), "btnSkip");
    btnStop = named(new QPushButton(QStringLiteral("&Stop"), this), "btnStop");
    btnClose = named(new QPushButton(QStringLiteral("&Close"), this), "btnClose");
    // Only Write Radio reacts to Enter; the other buttons are kept from becoming the default.
    btnStart->setDefault(true);
    for (QPushButton *b : {btnSkip, btnStop, btnClose})
        b->setAutoDefault(false);

    auto *about = new QGridLayout;
    about->addWidget(lFile, 0, 0);
    about->addWidget(stFile, 0, 1, 1, 2);
    about->addWidget(lModel, 1, 0);
    about->addWidget(stModel, 1, 1, 1, 2);
    about->addWidget(lLog, 2, 0);
    about->addWidget(edLog, 2, 1);
    about->addWidget(btnLog, 2, 2);
    about->addWidget(chVerify, 3, 0, 1, 3);
    about->addWidget(chOtherModels, 4, 0, 1, 3);
    about->addWidget(chLabel, 5, 0, 1, 3);
    about->addWidget(lLabel, 6, 0);
    about->addWidget(edLabel, 6, 1, 1, 2);
    about->setColumnStretch(1, 1);
    auto *counts = new QHBoxLayout;
    for (QLabel *label : {lWritten, stWritten, lVerified, stVerified, lFailed, stFailed})
        counts->addWidget(label);
    counts->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnStart);
    buttons->addWidget(btnSkip);
    buttons->addWidget(btnStop);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(about);
    layout->addWidget(stStatus);
    layout->addWidget(pBar);
    layout->addLayout(counts);
    layout->addWidget(gvRadios, 1);
    layout->addLayout(buttons);
    resize(720, 600);

    // Space starts the next radio wherever the focus is, except in the label, which takes it.
    auto *space = new QShortcut(QKeySequence(Qt::Key_Space), this);
    // StartRadio checks the state itself, so Space in any other state does nothing.
    connect(space, &QShortcut::activated, this, &TfWriteSeveral::StartRadio);
    connect(btnStart, &QPushButton::clicked, this, &TfWriteSeveral::StartRadio);
    connect(btnSkip, &QPushButton::clicked, this, &TfWriteSeveral::SkipRadio);
    connect(btnStop, &QPushButton::clicked, this, &TfWriteSeveral::StopRow);
    // Close goes through reject, and with it through StopForClosing.
    connect(btnClose, &QPushButton::clicked, this, &TfWriteSeveral::reject);
    connect(btnLog, &QPushButton::clicked, this, &TfWriteSeveral::ChooseLog);
    // Toggling the label box re-enables the label field. While waiting it also rewrites the
    // instruction, which Say picks according to chLabel.
    connect(chLabel, &QCheckBox::toggled, this, [this] {
        ShowState();
        if (m_state == State::Waiting)
            Say(QString());
    });

    // The row answers "Modforce" with its choice and never asks for a Retry: a radio that stops
    // answering has failed, and the dealer writes it again or skips it.
    m_session->askWriteToOtherModel = [this](const QString &) { return m_row && m_row->writeToOtherModel(); };
    m_session->askRetryAfterSilence = [] { return false; };
    connect(m_session, &RadioSession::progressChanged, this, [this](int position, int maximum) {
        pBar->setMaximum(maximum);
        pBar->setValue(position);
        // Once the session reaches its verify stage, the status switches to the verifying text.
        // After a stop request the stopping text stays instead.
        if (m_state == State::Writing && m_session->stage() == TransferStage::Verifying && !m_stopRequested)
            Say(Language->RowVerifying.arg(m_row->nextNumber()));
    });
    connect(m_session, &RadioSession::finished, this, &TfWriteSeveral::Finished);

    // The codeplug cannot change while the window is open: its records are encoded once.
    m_job = WriteJobOf(*Document, *FrqList, *Language, ALL->VerifyAfterWrite);
    const QString file = Document->fileName();
    // A file with unsaved changes is marked with " *"; a codeplug without a file shows RowNoFile.
    stFile->setText(file.isEmpty() ? Language->RowNoFile : QDir::toNativeSeparators(file) + (Document->modified() ? QStringLiteral(" *") : QString()));
    stModel->setText(Document->modelBand().ModelName + QStringLiteral(", ") + Document->modelBand().BandText);
    // The default log sits beside the data file, as DefaultLogPath builds it.
    edLog->setText(QDir::toNativeSeparators(DefaultLogPath(file)));
    ShowState();
}

TfWriteSeveral::~TfWriteSeveral()
{
    // Stops the session so that no transfer outlives the window.
    m_session->stop();
}

QString TfWriteSeveral::DefaultLogPath(const QString &dataFile)
{
    // For example, "/radios/fleet.dat" gives "/radios/fleet-log.csv". completeBaseName keeps
    // everything up to the last dot, so "a.b.dat" gives "a.b-log.csv".
    if (!dataFile.isEmpty()) {
        const QFileInfo info(dataFile);
        return info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("-log.csv");
    }
    // Without a data file, the log goes into the Documents folder, or into the home folder when
    // Documents is missing or not a directory.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return folder + QStringLiteral("/ZQ-410-log.csv");
}

void TfWriteSeveral::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only the first show opens the port. Later shows, after the state has left Opening, do
    // nothing, and the open itself is deferred until the window is up.
    if (!event->spontaneous() && m_state == State::Opening)
        QTimer::singleShot(0, this, &TfWriteSeveral::FormShow);
}

void TfWriteSeveral::FormShow()
{
    if (ALL->LanguageIndex > 0)
        ApplyFormLanguage(this, ALL->LanguageName, false);
    m_session->open(portDevice(), false);
}

void TfWriteSeveral::Finished(const TransferOutcome &outcome)
{
    // While opening, the outcome can only be the result of opening the port.
    if (m_state == State::Opening) {
        if (outcome.end == TransferEnd::Done) {
            m_state = State::Waiting;
            Say(QString());
            ShowState();
        } else {
            ShowMessage(Language->Confirmation, TransferEndMessage(outcome, ALL->PortName, *Ports, *Language), MsgInformation);
            // Without an open port the window has nothing to do, so it closes after CloseDelay.
            QTimer::singleShot(CloseDelay, this, [this] { done(QDialog::Rejected); });
        }
        return;
    }
    // Outcomes that arrive in any other state are ignored.
    if (m_state == State::Writing)
        RadioDone(outcome);
}

void TfWriteSeveral::RadioDone(const TransferOutcome &outcome)
{
    // m_row->finish turns the outcome and m_label into the RowRadio that the new table line shows.
    const RowRadio &radio = m_row->finish(outcome, m_label, *Ports, *Language, CurrentCheckTexts().settings);
    const int row = gvRadios->rowCount();
    gvRadios->insertRow(row);
    gvRadios->setItem(row, ColNumber, cell(QString::number(radio.number)));
    gvRadios->setItem(row, ColLabel, cell(radio.label));
    gvRadios->setItem(row, ColTime, cell(radio.finished.toString(QStringLiteral("HH:mm:ss"))));
    gvRadios->setItem(row, ColModel, cell(radio.model));
    gvRadios->setItem(row, ColResult, cell(RowWriteText(radio.write, *Language)));
    gvRadios->setItem(row, ColVerify, cell(RowVerifyText(radio.verify, *Language)));
    // The message column holds the radio's message first, then each difference, one per line.
    QStringList message;
    if (!radio.message.isEmpty())
        message << radio.message;
    message << radio.differences;
    gvRadios->setItem(row, ColMessage, cell(message.join(QLatin1Char('\n'))));
    // A radio that did not succeed is shown in dark red across every column.
    if (!radio.succeeded())
        for (int col = 0; col < ColumnCount; ++col)
            gvRadios->item(row, col)->setForeground(QColor(Qt::darkRed));
    gvRadios->scrollToBottom();
    stWritten->setText(QString::number(m_row->written()));
    stVerified->setText(QString::number(m_row->verified()));
    stFailed->setText(QString::number(m_row->failed()));
    pBar->setValue(0);
    // The label is cleared so that each radio needs a label of its own.
    m_label.clear();
    edLabel->clear();
    // When closing, StopForClosing appends the log entry itself, and the row keeps its state with
    // no beep.
    if (m_closing)
        return;
    // The dealer hears when to change radios.
    QApplication::beep();

    QString problem;
    // If the log cannot take the radio, the row ends and the reason is shown together with
    // RowLogFailed.
    if (!m_log->append(radio, *m_row, *Language, &problem)) {
        const QString why = problem + QLatin1Char('\n') + Language->RowLogFailed;
        EndRow(why);
        ShowMessage(Language->Caution, why, MsgInformation);
        return;
    }
    // A port that went away takes the row with it.
    if (outcome.end == TransferEnd::PortLost) {
        EndRow(Language->RowFailed.arg(radio.number).arg(radio.message));
        return;
    }
    // After a stop request, this radio ends the row, whether it succeeded or failed.
    if (m_stopRequested) {
        EndRow(radio.succeeded() ? Language->RowDone.arg(radio.number)
                                 : Language->RowFailed.arg(radio.number).arg(radio.message));
        return;
    }
    // After a failure, Start writes the next radio through again() and Skip goes back to waiting
    // without writing.
    if (radio.succeeded()) {
        m_state = State::Waiting;
        Say(Language->RowDone.arg(radio.number));
    } else {
        m_state = State::Failed;
        Say(Language->RowFailed.arg(radio.number).arg(radio.message));
    }
    ShowState();
}

bool TfWriteSeveral::BeginRow()
{
    // The log path comes from the field, trimmed and with native separators converted back.
    m_log.emplace(QDir::fromNativeSeparators(edLog->text().trimmed()));
    QString problem;
    // If the log does not open, it is dropped and no row is made. The state stays as it was, so
    // Start can be pressed again after the path is corrected.
    if (!m_log->open(*Language, &problem)) {
        m_log.reset();
        ShowMessage(Language->Caution, problem + QLatin1Char('\n') + Language->RowLogFailed, MsgInformation);
        return false;
    }
    // The setup is taken once per row. ShowState disables these options as soon as m_row exists,
    // so they cannot change during the row.
    RowSetup setup;
    setup.portName = ALL->PortName;
    setup.portDevice = portDevice();
    setup.dataFile = Document->fileName();
    setup.unsavedChanges = Document->modified();
    setup.verify = chVerify->isChecked();
    setup.otherModels = chOtherModels->isChecked();
    // The row receives the job encoded in the constructor.
    m_row.emplace(m_job, setup, TransferCatalogue(*MacList));
    return true;
}

void TfWriteSeveral::StartRadio()
{
    // Only Waiting and Failed may start a radio; Space and the button do nothing in any other
    // state.
    if (m_state != State::Waiting && m_state != State::Failed)
        return;
    // The first radio creates the log and the row; if that fails, nothing is written.
    if (!m_row && !BeginRow())
        return;
    // After a failure, m_row->again() is called before the next write.
    if (m_state == State::Failed)
        m_row->again();
    // The label counts only while chLabel is checked; otherwise the radio gets an empty label.
    m_label = chLabel->isChecked() ? edLabel->text().trimmed() : QString();
    m_state = State::Writing;
    pBar->setValue(0);
    Say(Language->RowWriting.arg(m_row->nextNumber()));
    ShowState();
    m_session->write(m_row->job());
}

void TfWriteSeveral::SkipRadio()
{
    // Skip exists only after a failure; it returns to waiting without writing anything.
    if (m_state != State::Failed)
        return;
    m_state = State::Waiting;
    Say(QString());
    ShowState();
}

void TfWriteSeveral::StopRow()
{
    // While a radio is being written, Stop only marks the request; the radio completes, and
    // RadioDone then ends the row. Between radios the row ends at once.
    if (m_state == State::Writing) {
        m_stopRequested = true;
        Say(Language->RowStopping.arg(m_row->nextNumber()));
        ShowState();
    } else if (m_state == State::Waiting || m_state == State::Failed) {
        EndRow();
    }
}

void TfWriteSeveral::EndRow(const QString &why)
{
    m_state = State::Ended;
    // Before any row exists, all three counts are 0, for example when Stop is pressed before the
    // first radio.
    const QString summary = m_row ? Language->RowEnded.arg(m_row->written()).arg(m_row->verified()).arg(m_row->failed())
                                  : Language->RowEnded.arg(0).arg(0).arg(0);
    stStatus->setText(why.isEmpty() ? summary : why + QLatin1Char('\n') + summary);
    ShowState();
    // The only step left is closing, so Enter and the focus go to Close.
    btnClose->setDefault(true);
    btnClose->setFocus();
}

void TfWriteSeveral::Say(const QString &status)
{
    // Waiting: what to do for the next radio follows what became of the last one.
    QString text = status;
    if (m_state == State::Waiting || m_state == State::Failed) {
        // Before the row exists, the next radio is number 1.
        const int next = m_row ? m_row->nextNumber() : 1;
        QString connect = chLabel->isChecked() ? Language->RowConnectLabel.arg(next) : Language->RowConnect.arg(next);
        if (m_state == State::Failed && m_row)
            connect = Language->RowRetry.arg(m_row->radios().last().number).arg(next);
        text = text.isEmpty() ? connect : text + QLatin1Char('\n') + connect;
    }
    stStatus->setText(text);
}

void TfWriteSeveral::ShowState()
{
    const bool between = m_state == State::Waiting || m_state == State::Failed;
    // The options stay editable only before the row starts and while the row has not ended.
    const bool choosing = !m_row && m_state != State::Ended;
    for (QWidget *w : std::initializer_list<QWidget *> {chVerify, chOtherModels, chLabel, edLog, btnLog})
        w->setEnabled(choosing);
    edLabel->setEnabled(between && chLabel->isChecked());
    lLabel->setEnabled(edLabel->isEnabled());
    btnStart->setEnabled(between);
    btnSkip->setEnabled(m_state == State::Failed);
    // Stop stays enabled while a radio is being written, until it has been pressed once.
    btnStop->setEnabled(between || (m_state == State::Writing && !m_stopRequested));
    // The focus goes to the label field when it can be typed in, otherwise to Start, so that Space
    // or typing serves the next radio.
    if (edLabel->isEnabled())
        edLabel->setFocus();
    else if (btnStart->isEnabled())
        btnStart->setFocus();
}

void TfWriteSeveral::ChooseLog()
{
    // The save dialog opens in the folder of the current log path.
    const QString path = ChooseSaveFile({QString(), QFileInfo(QDir::fromNativeSeparators(edLog->text())).absolutePath(),
                                         FileDialogFilter(Language->CsvFileType, QStringLiteral("csv")), QStringLiteral("csv")});
    if (!path.isEmpty())
        edLog->setText(QDir::toNativeSeparators(path));
}

void TfWriteSeveral::reject()
{
    // Escape, Close and the close button all come here.
    if (StopForClosing())
        QDialog::reject();
}

bool TfWriteSeveral::StopForClosing()
{
    // Outside a write nothing is at risk: the session stops and the window may close.
    if (m_state != State::Writing) {
        m_session->stop();
        return true;
    }
    // Builds an outcome describing the interruption, for the table line and the log.
    TransferOutcome stopped;
    switch (m_session->stage()) {
    case TransferStage::Writing:
        // Stopping leaves the radio partly written: the write waits while the dealer decides.
        m_session->hold(true);
        if (ShowMessage(Language->Confirmation, Language->WriteCancel, MsgYesNo) != ResultYes) {
            m_session->hold(false);
            return false;
        }
        stopped.end = TransferEnd::Cancelled;
        stopped.step = TransferStep::Record;
        break;
    case TransferStage::Verifying:
        // Every record was written; the read-back is what stops.
        stopped.end = TransferEnd::Done;
        stopped.verifyEnd = TransferEnd::Cancelled;
        break;
    // The radio had not started its records yet, so the interruption falls in the wake-up step.
    case TransferStage::Idle:
        stopped.end = TransferEnd::Cancelled;
        stopped.step = TransferStep::WakeUp;
        break;
    }
    m_session->stop();
    // The radio may have finished while the question was open: it has its line already.
    if (m_state != State::Writing)
        return true;
    // m_closing makes RadioDone skip the beep, the log and the state change, so the log entry is
    // written once, just below.
    m_closing = true;
    RadioDone(stopped);
    QString problem;
    if (!m_log->append(m_row->radios().last(), *m_row, *Language, &problem))
        ShowMessage(Language->Caution, problem, MsgInformation);
    return true;
}
