#include "gui/settings/TfBFunSet.h"

#include "core/app/Globals.h"
#include "core/base/TALL.h"
#include "core/codeplug/Codeplug.h"
#include "core/codeplug/CodeplugEdit.h"
#include "core/codeplug/FunctionSettingTexts.h"
#include "core/i18n/TLanguage.h"
#include "core/values/TFun.h"
#include "gui/widgets/FormBuilding.h"
#include "gui/widgets/FormLanguage.h"
#include "gui/widgets/Tag.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <utility>

namespace {

// Marks the item, or the check box, that stands for a stored value the window has no choice for.
const char *const KeepsStored = "keepsStoredValue";
// The caption of a check box before the stored value was added to it.
const char *const PlainCaption = "plainCaption";

// A list shows the stored index when the list has it; otherwise an item after the choices names
// the stored value, chosen until the user chooses another.
void showIndex(QComboBox *box, qint32 value, const QString &stored)
{
    for (int i = box->count() - 1; i >= 0; --i) {
        if (box->itemData(i).toString() == QLatin1String(KeepsStored))
            box->removeItem(i);
    }
    if (value >= 0 && value < box->count()) {
        box->setCurrentIndex(value);
        return;
    }
    box->addItem(stored, QLatin1String(KeepsStored));
    QFont font = box->font();
    font.setItalic(true);
    box->setItemData(box->count() - 1, font, Qt::FontRole);
    box->setCurrentIndex(box->count() - 1);
}

// The item that names the stored value keeps it: only a choice of the user replaces it.
void storeIndex(const QComboBox *box, qint32 &field)
{
    if (box->currentIndex() >= 0 && box->currentData().toString() != QLatin1String(KeepsStored))
        field = box->currentIndex();
}

// A check box shows a stored value other than 0 and 1 half checked, its caption naming the
// value; clicking it goes on to checked, unchecked and back to the stored value.
void showCheck(QCheckBox *box, qint32 value, const QString &stored)
{
    const QVariant plain = box->property(PlainCaption);
    if (plain.isValid())
        box->setText(plain.toString());
    box->setProperty(PlainCaption, QVariant());
    const bool shown = value == 0 || value == 1;
    box->setTristate(!shown);
    if (shown) {
        box->setChecked(value == 1);
        return;
    }
    box->setProperty(PlainCaption, box->text());
    box->setText(box->text() + QLatin1Char(' ') + stored);
    box->setCheckState(Qt::PartiallyChecked);
}

void storeCheck(const QCheckBox *box, qint32 &field)
{
    if (box->checkState() != Qt::PartiallyChecked)
        field = box->isChecked() ? 1 : 0;
}

} // namespace

TfBFunSet::TfBFunSet(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fBFunSet"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);

    // The built-in texts are the core's, which the report and the messages share.
    const FunctionSettingTexts texts = FunctionSettingTexts::builtIn();
    setWindowTitle(texts.title());
    const auto caption = [&](qint32 TFun::*field) { return texts.setting(field).caption; };
    const auto listOf = [&](qint32 TFun::*field) {
        const FunctionSettingTexts::Setting &s = texts.setting(field);
        return makeList(this, s.component.toLatin1().constData(), s.items);
    };
    const auto labelOf = [&](qint32 TFun::*field) {
        const FunctionSettingTexts::Setting &s = texts.setting(field);
        return named(new QLabel(s.caption, this), s.captionKey.toLatin1().constData());
    };

    Label1 = labelOf(&TFun::SquelchLevel);
    cbSQvelch = listOf(&TFun::SquelchLevel);
    SetTag(cbSQvelch, -2);
    Label2 = labelOf(&TFun::SideKey);
    cbMonikey = listOf(&TFun::SideKey);
    Label3 = labelOf(&TFun::TxTimeout);
    cbTxTimeout = listOf(&TFun::TxTimeout);
    SetTag(cbTxTimeout, -3);
    Label5 = labelOf(&TFun::ScanMode);
    cxScan = listOf(&TFun::ScanMode);
    Label4 = labelOf(&TFun::VoicePrompt);
    cxWaveof = listOf(&TFun::VoicePrompt);
    Label10 = labelOf(&TFun::VoiceLanguage);
    cbVoice = listOf(&TFun::VoiceLanguage);
    Label6 = labelOf(&TFun::Alarm);
    cxAlt = listOf(&TFun::Alarm);
    Label7 = labelOf(&TFun::FmRadio);
    cxFM = listOf(&TFun::FmRadio);

    GroupBox2 = named(new QGroupBox(QStringLiteral("VOX"), this), "GroupBox2");
    chVoxFun = named(new QCheckBox(caption(&TFun::VoxEnabled), GroupBox2), "chVoxFun");
    Panel1 = named(new QWidget(GroupBox2), "Panel1");
    Label8 = named(new QLabel(caption(&TFun::VoxLevel), Panel1), "Label8");
    seVoxLevel = named(new QSpinBox(Panel1), "seVoxLevel");
    seVoxLevel->setRange(FunctionSettingTexts::LowestLevel, FunctionSettingTexts::HighestLevel);
    chVoxInhibit = named(new QCheckBox(caption(&TFun::VoxInhibitOnReceive), Panel1), "chVoxInhibit");

    auto *frame = named(new QFrame(this), "Bevel1");
    frame->setFrameShape(QFrame::StyledPanel);
    cbBattSave = named(new QCheckBox(caption(&TFun::BatterySave), frame), "cbBattSave");
    cbBeepTone = named(new QCheckBox(caption(&TFun::BeepTone), frame), "cbBeepTone");
    cbVolhigh = named(new QCheckBox(caption(&TFun::HighVolInhibitTx), frame), "cbVolhigh");
    cbVolLow = named(new QCheckBox(caption(&TFun::LowVolInhibitTx), frame), "cbVolLow");

    QHBoxLayout *buttons = makeOkCancelRow(this, btnOk, btnCancel);

    auto *left = new QGridLayout;
    int r = 0;
    for (auto [label, box] : {std::pair{Label1, cbSQvelch}, std::pair{Label2, cbMonikey}, std::pair{Label3, cbTxTimeout},
                              std::pair{Label5, cxScan}, std::pair{Label4, cxWaveof}, std::pair{Label10, cbVoice},
                              std::pair{Label6, cxAlt}, std::pair{Label7, cxFM}}) {
        left->addWidget(label, r, 0);
        left->addWidget(box, r, 1);
        ++r;
    }
    auto *panel = new QGridLayout(Panel1);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(Label8, 0, 0);
    panel->addWidget(seVoxLevel, 0, 1);
    panel->addWidget(chVoxInhibit, 1, 0, 1, 2);
    auto *vox = new QVBoxLayout(GroupBox2);
    vox->addWidget(chVoxFun);
    vox->addWidget(Panel1);
    auto *checks = new QGridLayout(frame);
    checks->addWidget(cbBattSave, 0, 0);
    checks->addWidget(cbBeepTone, 0, 1);
    checks->addWidget(cbVolhigh, 1, 0);
    checks->addWidget(cbVolLow, 1, 1);
    auto *right = new QVBoxLayout;
    right->addWidget(GroupBox2);
    right->addWidget(frame);
    right->addStretch();
    right->addLayout(buttons);
    // The dialog keeps one size, the one its texts need in the language shown.
    auto *layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(left);
    layout->addLayout(right);

    connect(chVoxFun, &QCheckBox::clicked, this, &TfBFunSet::chVoxFunClick);
    connect(btnOk, &QPushButton::clicked, this, &TfBFunSet::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfBFunSet::btnCancelClick);
}

void TfBFunSet::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TfBFunSet::FormShow()
{
    InitControls();
}

void TfBFunSet::InitControls()
{
    // Lists first, selections afterwards: the translated items must not lose the selection.
    if (ALL->LanguageIndex > 0)
        ApplyFormLanguage(this, ALL->LanguageName, true);
    LoadFromFun();
}

void TfBFunSet::LoadFromFun()
{
    const TFun &f = *Fun;
    // What a control shows for a stored value it has no choice for comes from the core's texts,
    // which the report and the check before a write use too.
    const FunctionSettingTexts texts = FunctionSettingTexts::builtIn();
    const auto stored = [&](qint32 TFun::*field) {
        return texts.shownText(texts.setting(field), f.*field, *Language);
    };
    const auto check = [&](QCheckBox *box, qint32 TFun::*field) { showCheck(box, f.*field, stored(field)); };
    const auto list = [&](QComboBox *box, qint32 TFun::*field) { showIndex(box, f.*field, stored(field)); };
    check(cbBattSave, &TFun::BatterySave);
    check(cbBeepTone, &TFun::BeepTone);
    check(cbVolhigh, &TFun::HighVolInhibitTx);
    check(cbVolLow, &TFun::LowVolInhibitTx);
    list(cbSQvelch, &TFun::SquelchLevel);
    list(cbTxTimeout, &TFun::TxTimeout);
    list(cbVoice, &TFun::VoiceLanguage);
    check(chVoxFun, &TFun::VoxEnabled);
    Panel1->setEnabled(chVoxFun->checkState() != Qt::Unchecked);
    check(chVoxInhibit, &TFun::VoxInhibitOnReceive);
    // A level the spin box cannot show stands one step below its lowest, named as the stored
    // value, until the user steps to a level.
    const bool levelShown = texts.shows(texts.setting(&TFun::VoxLevel), f.VoxLevel);
    seVoxLevel->setMinimum(FunctionSettingTexts::LowestLevel - (levelShown ? 0 : 1));
    seVoxLevel->setSpecialValueText(levelShown ? QString() : stored(&TFun::VoxLevel));
    seVoxLevel->setValue(levelShown ? f.VoxLevel + 1 : seVoxLevel->minimum());
    list(cxWaveof, &TFun::VoicePrompt);
    list(cxScan, &TFun::ScanMode);
    list(cbMonikey, &TFun::SideKey);
    list(cxAlt, &TFun::Alarm);
    list(cxFM, &TFun::FmRadio);
}

void TfBFunSet::SaveToFun()
{
    // OK counts as a change even when nothing was changed, so that New, Open and Exit ask to save.
    CodeplugEdit step(*Document, {&TLanguage::StepFunctionSettings}, CodeplugEdit::Scope::Content,
                      CodeplugEdit::Unchanged::StillModified);
    TFun f = Document->fun();
    storeCheck(cbBattSave, f.BatterySave);
    storeCheck(cbBeepTone, f.BeepTone);
    storeCheck(cbVolhigh, f.HighVolInhibitTx);
    storeCheck(cbVolLow, f.LowVolInhibitTx);
    storeIndex(cbSQvelch, f.SquelchLevel);
    storeIndex(cbTxTimeout, f.TxTimeout);
    storeIndex(cbVoice, f.VoiceLanguage);
    storeCheck(chVoxFun, f.VoxEnabled);
    storeCheck(chVoxInhibit, f.VoxInhibitOnReceive);
    if (seVoxLevel->value() >= FunctionSettingTexts::LowestLevel)
        f.VoxLevel = seVoxLevel->value() - 1;
    storeIndex(cxWaveof, f.VoicePrompt);
    storeIndex(cxScan, f.ScanMode);
    storeIndex(cbMonikey, f.SideKey);
    storeIndex(cxAlt, f.Alarm);
    storeIndex(cxFM, f.FmRadio);
    Document->setFun(f);
}

void TfBFunSet::chVoxFunClick()
{
    Panel1->setEnabled(chVoxFun->checkState() != Qt::Unchecked);
}

void TfBFunSet::btnOkClick()
{
    SaveToFun();
    accept();
}

void TfBFunSet::btnCancelClick()
{
    reject();
}

void OpenFunctionSettings(QWidget *parent)
{
    TfBFunSet dialog(parent);
    dialog.exec();
}
