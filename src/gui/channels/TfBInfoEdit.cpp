/*
 * Edits one channel of the document at a time. The channel box picks a number, and LoadChannel
 * fills the form from Document->channel. Every committed edit then runs StoreChannel, which
 * rebuilds the channel from the controls and writes it back while a CodeplugEdit step is alive.
 * Loading is raised whenever controls are filled by code, so their change signals store nothing. A
 * channel whose receive text does not parse is written as empty, and the lower panel pMain stays
 * disabled until a receive frequency is entered. The three check boxes mirror hidden Yes/No lists,
 * and the stored settings are read from those lists.
 */
#include "gui/channels/TfBInfoEdit.h"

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
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <tuple>
#include <utility>

namespace {

// Index 0 is Yes and index 1 is No; a check box is checked exactly when its hidden list is not at
// index 1.
const QStringList yesNo = {QStringLiteral("Yes"), QStringLiteral("No")};

} // namespace

TfBInfoEdit::TfBInfoEdit(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fBInfoEdit"));
    setWindowTitle(QStringLiteral("Channel Edit"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(382, 238);

    sexd = new ChannelSpinBox(this);
    sexd->setObjectName(QStringLiteral("sexd"));
    // This upper bound only lasts until setChannelCount replaces the maximum, which
    // OpenChannelEdit does before the dialog is shown.
    sexd->setRange(1, 188);
    sexd->setValue(1);
    eReceive = new FrequencyBox(this);
    eReceive->setObjectName(QStringLiteral("eReceive"));
    eReceive->setFrequencyText(FormatFrequency(0.0));

    pMain = new QWidget(this);
    pMain->setObjectName(QStringLiteral("pMain"));
    eSend = new FrequencyBox(pMain);
    eSend->setObjectName(QStringLiteral("eSend"));
    eSend->setFrequencyText(FormatFrequency(0.0));
    // Tag 0 marks eSend's text as the user's; its commit handler ignores commits while the tag is
    // 1, the value set around texts put in by code.
    SetTag(eSend, 0);
    cbQT = new ToneBox(pMain);
    cbQT->setObjectName(QStringLiteral("cbQT"));
    cbDQT = new ToneBox(pMain);
    cbDQT->setObjectName(QStringLiteral("cbDQT"));
    cbkz = makeList(pMain, "cbkz", {QStringLiteral("Wide"), QStringLiteral("Narrow")}, 0);
    cbfsgl = makeList(pMain, "cbfsgl", {QStringLiteral("Low"), QStringLiteral("High")}, 1);
    chsmtj = new QCheckBox(QStringLiteral("Scan Add"), pMain);
    chsmtj->setObjectName(QStringLiteral("chsmtj"));
    chpppy = new QCheckBox(QStringLiteral("Beat Shift"), pMain);
    chpppy->setObjectName(QStringLiteral("chpppy"));
    chfm = new QCheckBox(QStringLiteral("Busy Lockout"), pMain);
    chfm->setObjectName(QStringLiteral("chfm"));
    // Hidden: they carry the Yes/No text and index of the check boxes into the table.
    cbsmtj = makeList(this, "cbsmtj", yesNo, 1);
    cbpppy = makeList(this, "cbpppy", yesNo, 1);
    cbfm = makeList(this, "cbfm", yesNo, 1);
    for (QComboBox *hidden : {cbsmtj, cbpppy, cbfm})
        hidden->hide();
    btnClose = new QPushButton(QStringLiteral("&Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    // Not auto-default, so Enter in one of the boxes does not press Close.
    btnClose->setAutoDefault(false);

    auto *top = new QGridLayout;
    top->addWidget(makeLabel(this, "Label1", QStringLiteral("Channel No.")), 0, 0);
    top->addWidget(sexd, 0, 1);
    top->addWidget(makeLabel(this, "Label2", QStringLiteral("RX Frequency")), 1, 0);
    top->addWidget(eReceive, 1, 1);
    auto *grid = new QGridLayout(pMain);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(makeLabel(pMain, "Label3", QStringLiteral("TX Frequency")), 0, 0);
    grid->addWidget(eSend, 0, 1);
    grid->addWidget(makeLabel(pMain, "Label4", QStringLiteral("QT/DQT Deconde")), 1, 0);
    grid->addWidget(cbQT, 1, 1);
    grid->addWidget(makeLabel(pMain, "Label5", QStringLiteral("QT/DQT Encode")), 2, 0);
    grid->addWidget(cbDQT, 2, 1);
    grid->addWidget(makeLabel(pMain, "Label6", QStringLiteral("Wide/Narrow")), 3, 0);
    grid->addWidget(cbkz, 3, 1);
    grid->addWidget(makeLabel(pMain, "Label7", QStringLiteral("TX Power")), 4, 0);
    grid->addWidget(cbfsgl, 4, 1);
    auto *checks = new QVBoxLayout;
    checks->addWidget(chsmtj);
    checks->addWidget(chpppy);
    checks->addWidget(chfm);
    checks->addStretch();
    grid->addLayout(checks, 0, 2, 5, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnClose);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(pMain);
    layout->addLayout(buttons);

    // Each new number reloads the form; nothing has to be stored first, because every edit has
    // already been written.
    connect(sexd, &QSpinBox::valueChanged, this, &TfBInfoEdit::sexdChange);
    connect(eReceive, &FrequencyBox::valueCommitted, this, &TfBInfoEdit::eReceivePropertiesEditValueChanged);
    connect(eSend, &FrequencyBox::valueCommitted, this, &TfBInfoEdit::eSendPropertiesEditValueChanged);
    connect(cbQT, &ToneBox::valueCommitted, this, &TfBInfoEdit::cbQTExit);
    connect(cbDQT, &ToneBox::valueCommitted, this, &TfBInfoEdit::cbDQTExit);
    connect(cbQT, &ToneBox::doubleClicked, this, &TfBInfoEdit::cbQTDblClick);
    connect(cbDQT, &ToneBox::doubleClicked, this, &TfBInfoEdit::cbDQTDblClick);
    connect(cbkz, &QComboBox::activated, this, &TfBInfoEdit::cbkzChange);
    // Both lists only need a store, so they share one handler.
    connect(cbfsgl, &QComboBox::activated, this, &TfBInfoEdit::cbkzChange);
    connect(chsmtj, &QCheckBox::clicked, this, &TfBInfoEdit::chsmtjClick);
    connect(chpppy, &QCheckBox::clicked, this, &TfBInfoEdit::chpppyClick);
    connect(chfm, &QCheckBox::clicked, this, &TfBInfoEdit::chfmClick);
    connect(btnClose, &QPushButton::clicked, this, &TfBInfoEdit::btnCloseClick);
}

TfBInfoEdit::~TfBInfoEdit()
{
    // Hiding a dying dialog moves the focus out of its boxes; that is no edit of the user's.
    Loading = true;
}

void TfBInfoEdit::setChannelCount(int count)
{
    // A count of zero or less still leaves channel 1 reachable; e.g. a count of 0 gives the range
    // 1 to 1.
    sexd->setMaximum(qMax(count, 1));
}

void TfBInfoEdit::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // FormShow runs on the first show only, so later shows keep the channel the user moved to.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TfBInfoEdit::FormShow()
{
    // Loading covers the relabelling, which may change box texts and fire their signals.
    Loading = true;
    if (ALL->LanguageIndex > 0)
        ApplyFormLanguage(this, ALL->LanguageName, true);
    Loading = false;
    // When StartChannel differs from the box's value, setting it fires valueChanged, which already
    // loads; the explicit LoadChannel covers StartChannel 1, where no signal comes.
    sexd->setValue(StartChannel);
    LoadChannel();
}

int TfBInfoEdit::number() const
{
    return sexd->value();
}

void TfBInfoEdit::sexdChange()
{
    LoadChannel();
}

void TfBInfoEdit::LoadChannel()
{
    Loading = true;
    // An empty optional means the channel place is unused.
    const std::optional<Channel> channel = Document->channel(number());
    if (channel) {
        eReceive->setFrequencyText(FrequencyText(channel->rx));
        pMain->setEnabled(true);
        // A channel without a transmit frequency shows an empty transmit box.
        eSend->setFrequencyText(channel->tx ? FrequencyText(*channel->tx) : QString());
        for (auto [box, tone] : {std::pair{cbQT, channel->decode}, std::pair{cbDQT, channel->encode}}) {
            // A channel with no tone selects item 0 of the box; any other tone is shown by its
            // text.
            if (tone.isNone())
                box->selectItem(0);
            else
                box->setToneText(tone.text());
        }
        // Power and width are used directly as list indexes, so their values follow the item order
        // of cbfsgl and cbkz.
        cbfsgl->setCurrentIndex(channel->power);
        cbkz->setCurrentIndex(channel->width);
        for (auto [list, check, index] : {std::tuple{cbsmtj, chsmtj, channel->scanAdd},
                                          std::tuple{cbpppy, chpppy, channel->beatShift},
                                          std::tuple{cbfm, chfm, channel->busyLockout}}) {
            list->setCurrentIndex(index);
            // The check box follows the list; e.g. scanAdd 0 gives a checked box and 1 an
            // unchecked one.
            check->setChecked(list->currentIndex() != 1);
        }
    } else {
        eReceive->setFrequencyText(QString());
        // With no channel, only the number and receive boxes stay usable, and ResetControls puts
        // new-channel defaults into the rest, so a frequency typed next starts from them.
        pMain->setEnabled(false);
        ResetControls();
    }
    Loading = false;
}

void TfBInfoEdit::ResetControls()
{
    eReceive->setFrequencyText(QString());
    eSend->setFrequencyText(QString());
    cbQT->selectItem(0);
    cbDQT->selectItem(0);
    // NewChannelValue gives the value a new channel takes in that column, used here as the list
    // index.
    cbkz->setCurrentIndex(NewChannelValue(ColWidth).toInt());
    for (auto [list, check, col] : {std::tuple{cbsmtj, chsmtj, int(ColScanAdd)},
                                    std::tuple{cbpppy, chpppy, int(ColBeatShift)},
                                    std::tuple{cbfm, chfm, int(ColBusyLockout)}}) {
        list->setCurrentIndex(NewChannelValue(col).toInt());
        check->setChecked(list->currentIndex() != 1);
    }
}

void TfBInfoEdit::StoreChannel()
{
    // Nothing is written while the controls are being filled by code.
    if (Loading)
        return;
    std::optional<Channel> channel;
    double rx = 0.0;
    // Only a receive text that parses as a number produces a channel. Otherwise channel stays
    // empty and the place is written as unused. The settings come from the tone boxes and the five
    // lists, the hidden Yes/No ones included, not from the check boxes.
    if (ParseNumber(eReceive->text(), rx)) {
        channel = DialogChannelSettings(cbQT, cbDQT, {cbfsgl, cbkz, cbsmtj, cbpppy, cbfm});
        channel->rx = FrequencyFromMhz(rx);
        double tx = 0.0;
        // A transmit text that does not parse leaves tx unset.
        if (ParseNumber(eSend->text(), tx))
            channel->tx = FrequencyFromMhz(tx);
    }
    // Constructed before setChannel, so the write happens while the step, labelled with the
    // channel number, is alive; the step ends when this function returns.
    CodeplugEdit step(*Document, {&TLanguage::StepEditChannel, {QString::number(number())}},
                      CodeplugEdit::Scope::Content, CodeplugEdit::Unchanged::StillModified);
    Document->setChannel(number(), channel);
}

void TfBInfoEdit::eReceivePropertiesEditValueChanged()
{
    if (Loading)
        return;
    // EnterFrequency checks the text against the model's band and returns an outcome (accepted,
    // refused or erased), a message and the text to show.
    const FrequencyEntry entry = EnterFrequency(eReceive->text(), FrequencyField::ChannelDialog, Document->modelBand(), *Language);
    ShowRuleMessage(entry.message);
    // Erasing the receive frequency empties the whole channel. The box is cleared before the
    // store, so StoreChannel writes no channel; only afterwards are the other controls reset and
    // disabled.
    if (entry.outcome == FrequencyEntry::Outcome::Erased) {
        eReceive->setFrequencyText(QString());
        StoreChannel();
        ResetControls();
        pMain->setEnabled(false);
        return;
    }
    // A refused entry stores nothing and leaves the typed text in the box.
    if (entry.outcome == FrequencyEntry::Outcome::Refused)
        return;
    eReceive->setFrequencyText(entry.text);
    pMain->setEnabled(true);
    // A channel with no transmit frequency gets the receive frequency copied into it. Tag 1 keeps
    // the eSend handler from treating the copy as typed input.
    if (eSend->text().isEmpty()) {
        SetTag(eSend, 1);
        eSend->setFrequencyText(eReceive->text());
        SetTag(eSend, 0);
    }
    StoreChannel();
}

void TfBInfoEdit::eSendPropertiesEditValueChanged()
{
    // Tag 1 means the text was put in by code, not typed.
    if (Loading || TagOf(eSend) != 0)
        return;
    const FrequencyEntry entry = EnterFrequency(eSend->text(), FrequencyField::ChannelDialog, Document->modelBand(), *Language);
    ShowRuleMessage(entry.message);
    switch (entry.outcome) {
    case FrequencyEntry::Outcome::Refused:
        // A text that is no frequency never reaches the codeplug: the box shows the stored one.
        if (const std::optional<Channel> stored = Document->channel(number()); stored && stored->tx)
            eSend->setFrequencyText(FrequencyText(*stored->tx));
        else
            eSend->setFrequencyText(QString());
        return;
    case FrequencyEntry::Outcome::Accepted:
        // Tag 1 around the replacement keeps the new text from re-entering this handler.
        SetTag(eSend, 1);
        eSend->setFrequencyText(entry.text);
        SetTag(eSend, 0);
        cbQT->setFocus();
        break;
    case FrequencyEntry::Outcome::Erased:
        eSend->setFrequencyText(QString());
        // Erasing the transmit frequency also clears the encode tone.
        cbDQT->selectItem(0);
        break;
    }
    StoreChannel();
}

void TfBInfoEdit::checkTone(ToneBox *box, int col)
{
    // CheckTone may replace the typed tone with another. The store runs before the message, so the
    // table already holds the adjusted tone when the message names the channel and the column's
    // title.
    const ToneChoice choice = box->CheckTone();
    StoreChannel();
    ShowRuleMessage(ToneAdjustedMessage(choice, number(), Channels->title(col), *Language));
}

void TfBInfoEdit::cbQTExit()
{
    checkTone(cbQT, ColDecode);
}

void TfBInfoEdit::cbDQTExit()
{
    checkTone(cbDQT, ColEncode);
}

void TfBInfoEdit::pickTone(ToneBox *box)
{
    const QString picked = PickTone(this);
    // An empty pick leaves the box and the channel as they were.
    if (picked.isEmpty())
        return;
    box->setToneText(picked);
    // A picked tone goes through the same check and store as a typed one.
    if (box == cbQT)
        cbQTExit();
    else
        cbDQTExit();
}

void TfBInfoEdit::cbQTDblClick()
{
    pickTone(cbQT);
}

void TfBInfoEdit::cbDQTDblClick()
{
    pickTone(cbDQT);
}

void TfBInfoEdit::cbkzChange()
{
    StoreChannel();
}

void TfBInfoEdit::yesNoClick(QCheckBox *check, QComboBox *list)
{
    // Checked means Yes (index 0) and unchecked means No (index 1); the store reads this list, not
    // the check box.
    list->setCurrentIndex(check->isChecked() ? 0 : 1);
    StoreChannel();
}

void TfBInfoEdit::chsmtjClick()
{
    yesNoClick(chsmtj, cbsmtj);
}

void TfBInfoEdit::chpppyClick()
{
    yesNoClick(chpppy, cbpppy);
}

void TfBInfoEdit::chfmClick()
{
    yesNoClick(chfm, cbfm);
}

void TfBInfoEdit::btnCloseClick()
{
    close();
}

void OpenChannelEdit(QWidget *parent, int startChannel, int channelCount)
{
    // The dialog lives on the stack and runs modally; it is destroyed when exec returns after
    // Close or the title bar's close button.
    TfBInfoEdit dialog(parent);
    // Set before exec so that FormShow opens on this channel.
    dialog.StartChannel = startChannel;
    dialog.setChannelCount(channelCount);
    dialog.exec();
}
