/*
 * A dialog that collects start receive and transmit frequencies, a step, an ascending or
 * descending order, all channels or a from–to range, and one set of tone, bandwidth, power and
 * flag settings. Each visible check box copies its state into a hidden Yes/No list, so
 * DialogChannelSettings reads every setting from a list. OK gathers the widgets into a
 * BatchRequest and lets PlanBatch check it against the model's band. It then shows the plan's
 * message and calls ApplyBatch inside one CodeplugEdit step. The form is translated once, on its
 * first show.
 */
#include "gui/channels/TfBBatchEdit.h"

#include "core/app/Globals.h"
#include "core/base/TALL.h"
#include "core/base/Utilities.h"
#include "core/codeplug/ChannelRules.h"
#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/Codeplug.h"
#include "core/codeplug/CodeplugEdit.h"
#include "core/i18n/TLanguage.h"
#include "gui/channels/TfToneOption.h"
#include "gui/widgets/ChannelSpinBox.h"
#include "gui/widgets/DialogCells.h"
#include "gui/widgets/FormBuilding.h"
#include "gui/widgets/FormLanguage.h"
#include "gui/widgets/FrequencyBox.h"
#include "gui/widgets/RuleMessageBox.h"
#include "gui/widgets/Tag.h"
#include "gui/widgets/ToneBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Yes sits at index 0 and No at index 1; the check-box handlers depend on that order.
const QStringList yesNo = {QStringLiteral("Yes"), QStringLiteral("No")};

} // namespace

TfBBatchEdit::TfBBatchEdit(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fBBatchEdit"));
    setWindowTitle(QStringLiteral("Batch Channel Edit"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);

    eReceive = named(new FrequencyBox(this), "eReceive");
    // Both start boxes open at a frequency of zero, formatted as FormatFrequency shows it.
    eReceive->setFrequencyText(FormatFrequency(0.0));
    eSend = named(new FrequencyBox(this), "eSend");
    eSend->setFrequencyText(FormatFrequency(0.0));
    cbJg = makeList(this, "cbJg",
                    {QStringLiteral("25.0"), QStringLiteral("12.5"), QStringLiteral("6.25"), QStringLiteral("5.00")}, 0);
    SetTag(cbJg, -2);
    cbQT = named(new ToneBox(this), "cbQT");
    cbDQT = named(new ToneBox(this), "cbDQT");
    cbkz = makeList(this, "cbkz", {QStringLiteral("Wide"), QStringLiteral("Narrow")}, 0);
    // The power list opens at High (index 1), bandwidth at Wide, and the step at 25.0.
    cbfsgl = makeList(this, "cbfsgl", {QStringLiteral("Low"), QStringLiteral("High")}, 1);
    chsmtj = named(new QCheckBox(QStringLiteral("Scan Add"), this), "chsmtj");
    chpppy = named(new QCheckBox(QStringLiteral("Beat Shift"), this), "chpppy");
    chfm = named(new QCheckBox(QStringLiteral("Busy Lockout"), this), "chfm");
    // Index 1 is No, which matches the check boxes starting unchecked.
    cbsmtj = makeList(this, "cbsmtj", yesNo, 1);
    cbpppy = makeList(this, "cbpppy", yesNo, 1);
    cbfm = makeList(this, "cbfm", yesNo, 1);
    // The lists never show. The check boxes are what the user sees, and each click copies its
    // state into its list.
    for (QComboBox *hidden : {cbsmtj, cbpppy, cbfm})
        hidden->hide();

    auto *range = named(new QGroupBox(this), "GroupBox1");
    rall = named(new QRadioButton(QStringLiteral("&All Channel"), range), "rall");
    rOne = named(new QRadioButton(QStringLiteral("&Channel"), range), "rOne");
    rall->setChecked(true);
    pPd = named(new QWidget(range), "pPd");
    seFrom = named(new ChannelSpinBox(pPd), "seFrom");
    seTo = named(new ChannelSpinBox(pPd), "seTo");
    for (ChannelSpinBox *spin : {seFrom, seTo}) {
        // This range holds only until setChannelCount lowers the maximum to the codeplug's channel
        // count.
        spin->setRange(1, 188);
        spin->setValue(1);
    }
    // The from/to boxes start disabled because All Channel starts checked.
    pPd->setEnabled(false);
    auto *order = named(new QGroupBox(this), "GroupBox2");
    rasc = named(new QRadioButton(QStringLiteral("ASC"), order), "rasc");
    rdesc = named(new QRadioButton(QStringLiteral("DESC"), order), "rdesc");
    rasc->setChecked(true);
    QHBoxLayout *buttons = makeOkCancelRow(this, btnOk, btnCancel);
    // Neither button becomes the default through focus, so keyPressEvent alone decides what Enter
    // does in the range boxes.
    btnOk->setAutoDefault(false);
    btnCancel->setAutoDefault(false);

    auto *fields = new QGridLayout;
    fields->addWidget(makeLabel(this, "Label1", QStringLiteral("Incept RX Frequency(MHz)")), 0, 0);
    fields->addWidget(eReceive, 0, 1);
    fields->addWidget(makeLabel(this, "Label2", QStringLiteral("Incept TX Frequency(MHz)")), 1, 0);
    fields->addWidget(eSend, 1, 1);
    fields->addWidget(makeLabel(this, "Label3", QStringLiteral("Frequency Step(KHz)")), 2, 0);
    fields->addWidget(cbJg, 2, 1);
    fields->addWidget(makeLabel(this, "Label4", QStringLiteral("QT/DQT Decode")), 3, 0);
    fields->addWidget(cbQT, 3, 1);
    fields->addWidget(makeLabel(this, "Label5", QStringLiteral("QT/DQT Encode")), 4, 0);
    fields->addWidget(cbDQT, 4, 1);
    fields->addWidget(makeLabel(this, "Label6", QStringLiteral("Wide/Narrow")), 5, 0);
    fields->addWidget(cbkz, 5, 1);
    fields->addWidget(makeLabel(this, "Label7", QStringLiteral("TX Power")), 6, 0);
    fields->addWidget(cbfsgl, 6, 1);

    auto *rangeLayout = new QGridLayout(range);
    rangeLayout->addWidget(rall, 0, 0);
    rangeLayout->addWidget(rOne, 1, 0);
    auto *fromTo = new QHBoxLayout(pPd);
    fromTo->setContentsMargins(0, 0, 0, 0);
    auto *lFrom = makeLabel(pPd, "Label8", QStringLiteral("&From"));
    auto *lTo = makeLabel(pPd, "Label9", QStringLiteral("&To"));
    lFrom->setBuddy(seFrom);
    lTo->setBuddy(seTo);
    fromTo->addWidget(lFrom);
    fromTo->addWidget(seFrom);
    fromTo->addWidget(lTo);
    fromTo->addWidget(seTo);
    rangeLayout->addWidget(pPd, 1, 1);
    auto *orderLayout = new QHBoxLayout(order);
    orderLayout->addWidget(rasc);
    orderLayout->addWidget(rdesc);

    auto *right = new QVBoxLayout;
    right->addWidget(chsmtj);
    right->addWidget(chpppy);
    right->addWidget(chfm);
    right->addWidget(range);
    right->addWidget(order);
    right->addStretch();
    right->addLayout(buttons);
    // The dialog keeps one size, the one its texts need in the language shown.
    auto *layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(fields);
    layout->addLayout(right);

    connect(eReceive, &FrequencyBox::valueCommitted, this, &TfBBatchEdit::eReceivePropertiesEditValueChanged);
    connect(eSend, &FrequencyBox::valueCommitted, this, &TfBBatchEdit::eSendPropertiesEditValueChanged);
    // A tone is checked when its box commits a value; a double-click opens the tone picker
    // instead.
    connect(cbQT, &ToneBox::valueCommitted, this, &TfBBatchEdit::cbQTExit);
    connect(cbDQT, &ToneBox::valueCommitted, this, &TfBBatchEdit::cbDQTExit);
    connect(cbQT, &ToneBox::doubleClicked, this, &TfBBatchEdit::cbQTDblClick);
    connect(cbDQT, &ToneBox::doubleClicked, this, &TfBBatchEdit::cbDQTDblClick);
    connect(chsmtj, &QCheckBox::clicked, this, &TfBBatchEdit::chsmtjClick);
    connect(chpppy, &QCheckBox::clicked, this, &TfBBatchEdit::chpppyClick);
    connect(chfm, &QCheckBox::clicked, this, &TfBBatchEdit::chfmClick);
    // Both radio buttons are connected, and one switch toggles both. rangeChoice reads rOne each
    // time, so the order of the two calls does not matter.
    connect(rall, &QRadioButton::toggled, this, &TfBBatchEdit::rangeChoice);
    connect(rOne, &QRadioButton::toggled, this, &TfBBatchEdit::rangeChoice);
    connect(btnOk, &QPushButton::clicked, this, &TfBBatchEdit::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfBBatchEdit::btnCancelClick);
}

void TfBBatchEdit::setChannelCount(int count)
{
    // qMax keeps each maximum at 1 or more. With a count of 0 the boxes allow only channel 1, and
    // batchRequest then reports a channel count of 1.
    seFrom->setMaximum(qMax(count, 1));
    seTo->setMaximum(qMax(count, 1));
}

void TfBBatchEdit::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // m_shown limits FormShow to the first show, so hiding and reopening the dialog does not
    // translate it again.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TfBBatchEdit::FormShow()
{
    // An index of 0 leaves the texts as they were built in the constructor.
    if (ALL->LanguageIndex > 0)
        ApplyFormLanguage(this, ALL->LanguageName, true);
}

void TfBBatchEdit::snapBox(FrequencyBox *box)
{
    // Only an accepted entry rewrites the box, with the text EnterFrequency returns. Any other
    // outcome leaves what was typed for PlanBatch to judge.
    const FrequencyEntry entry = EnterFrequency(box->text(), FrequencyField::BatchStart, Document->modelBand(), *Language);
    if (entry.outcome == FrequencyEntry::Outcome::Accepted)
        box->setFrequencyText(entry.text);
}

void TfBBatchEdit::eReceivePropertiesEditValueChanged()
{
    snapBox(eReceive);
}

void TfBBatchEdit::eSendPropertiesEditValueChanged()
{
    snapBox(eSend);
}

void TfBBatchEdit::checkTone(ToneBox *box, const char *label)
{
    const ToneChoice choice = box->CheckTone();
    // The caption is found by object name, so the message names the field in the language shown. A
    // missing label gives an empty name.
    const auto *caption = findChild<QLabel *>(QLatin1String(label));
    ShowRuleMessage(ToneAdjustedMessage(choice, 0, caption ? caption->text() : QString(), *Language));
}

void TfBBatchEdit::cbQTExit()
{
    checkTone(cbQT, "Label4");
}

void TfBBatchEdit::cbDQTExit()
{
    checkTone(cbDQT, "Label5");
}

void TfBBatchEdit::pickTone(ToneBox *box)
{
    const QString picked = PickTone(this);
    if (picked.isEmpty())
        return;
    box->setToneText(picked);
    // The picked tone is checked, but the result is not shown, unlike cbQTExit.
    box->CheckTone();
}

void TfBBatchEdit::cbQTDblClick()
{
    pickTone(cbQT);
}

void TfBBatchEdit::cbDQTDblClick()
{
    pickTone(cbDQT);
}

void TfBBatchEdit::chsmtjClick()
{
    // Checked selects Yes (index 0) and unchecked selects No (index 1), keeping the hidden list in
    // step with the box.
    cbsmtj->setCurrentIndex(chsmtj->isChecked() ? 0 : 1);
}

void TfBBatchEdit::chpppyClick()
{
    cbpppy->setCurrentIndex(chpppy->isChecked() ? 0 : 1);
}

void TfBBatchEdit::chfmClick()
{
    cbfm->setCurrentIndex(chfm->isChecked() ? 0 : 1);
}

void TfBBatchEdit::rangeChoice()
{
    // The from/to boxes take input only while Channel is chosen.
    pPd->setEnabled(rOne->isChecked());
}

BatchRequest TfBBatchEdit::batchRequest() const
{
    BatchRequest request;
    request.rx = eReceive->text();
    request.tx = eSend->text();
    request.stepKHz = cbJg->currentText();
    request.descending = rdesc->isChecked();
    request.range = rOne->isChecked();
    request.from = seFrom->value();
    request.to = seTo->value();
    // The channel count comes from seTo's maximum, which setChannelCount set.
    request.channelCount = seTo->maximum();
    // The lists go in the order power, bandwidth, then the three Yes/No flags.
    request.settings = DialogChannelSettings(cbQT, cbDQT, {cbfsgl, cbkz, cbsmtj, cbpppy, cbfm});
    return request;
}

void TfBBatchEdit::keyPressEvent(QKeyEvent *event)
{
    // A spin box passes Enter on once it has taken the typed number.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (seFrom->hasFocus() || seTo->hasFocus())) {
        btnOkClick();
        return;
    }
    // Enter anywhere else gets QDialog's usual handling.
    QDialog::keyPressEvent(event);
}

void TfBBatchEdit::btnOkClick()
{
    // OK by its shortcut leaves the focus where the user typed: the number typed into a range
    // box counts, and a tone typed but not yet committed is checked and told first.
    seFrom->interpretText();
    seTo->interpretText();
    // Both tone checks run on every OK, whether or not a tone was changed.
    cbQTExit();
    cbDQTExit();
    // The plan is built and its message shown before the step opens, so a refused plan still tells
    // the user why.
    const BatchPlan plan = PlanBatch(batchRequest(), Document->modelBand(), *Language);
    ShowRuleMessage(plan.message);
    // A run that writes channels counts as a change even where they held those values already.
    CodeplugEdit step(*Document, {&TLanguage::StepBatchEdit}, CodeplugEdit::Scope::Content,
                      plan.accepted && !plan.channels.isEmpty() ? CodeplugEdit::Unchanged::StillModified
                                                                : CodeplugEdit::Unchanged::Nothing);
    // ApplyBatch runs whether or not the plan was accepted. The step is still alive here, so all
    // it writes goes into this one history entry, which ends when btnOkClick returns.
    ApplyBatch(*Document, plan);
    // openTxCells is called while the step is still open.
    if (plan.accepted)
        Channels->openTxCells();
}

void TfBBatchEdit::btnCancelClick()
{
    // OK does not close the dialog, so several runs can be made; only Cancel or the window's close
    // button ends it.
    close();
}

void OpenBatchEdit(QWidget *parent, int channelCount)
{
    // The dialog lives on the stack and runs modally. setChannelCount comes before exec so the
    // range boxes are bounded when they first show.
    TfBBatchEdit dialog(parent);
    dialog.setChannelCount(channelCount);
    dialog.exec();
}
