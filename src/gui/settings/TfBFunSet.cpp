#include "settings/TfBFunSet.h"

#include "app/FormBuilding.h"
#include "app/Globals.h"
#include "app/TALL.h"
#include "app/Tag.h"
#include "codeplug/Codeplug.h"
#include "codeplug/CodeplugEdit.h"
#include "codeplug/FunctionSettingTexts.h"
#include "codeplug/TFun.h"
#include "i18n/FormLanguage.h"
#include "i18n/TLanguage.h"

#include <QCheckBox>
#include <QComboBox>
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

// A list shows the stored index when the list has it and nothing otherwise.
void showIndex(QComboBox *box, qint32 value)
{
    box->setCurrentIndex(value >= 0 && value < box->count() ? value : -1);
}

// A list that shows nothing keeps the stored value: only a choice of the user replaces it.
void storeIndex(const QComboBox *box, qint32 &field)
{
    if (box->currentIndex() >= 0)
        field = box->currentIndex();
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
    connect(seVoxLevel, &QSpinBox::valueChanged, this, [this] { m_voxLevelChosen = true; });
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
    cbBattSave->setChecked(f.BatterySave == 1);
    cbBeepTone->setChecked(f.BeepTone == 1);
    cbVolhigh->setChecked(f.HighVolInhibitTx == 1);
    cbVolLow->setChecked(f.LowVolInhibitTx == 1);
    showIndex(cbSQvelch, f.SquelchLevel);
    showIndex(cbTxTimeout, f.TxTimeout);
    showIndex(cbVoice, f.VoiceLanguage);
    chVoxFun->setChecked(f.VoxEnabled == 1);
    Panel1->setEnabled(chVoxFun->isChecked());
    chVoxInhibit->setChecked(f.VoxInhibitOnReceive == 1);
    seVoxLevel->setValue(int(qBound(qint64(FunctionSettingTexts::LowestLevel), qint64(f.VoxLevel) + 1,
                                            qint64(FunctionSettingTexts::HighestLevel))));
    m_voxLevelChosen = false;
    showIndex(cxWaveof, f.VoicePrompt);
    showIndex(cxScan, f.ScanMode);
    showIndex(cbMonikey, f.SideKey);
    showIndex(cxAlt, f.Alarm);
    showIndex(cxFM, f.FmRadio);
}

void TfBFunSet::SaveToFun()
{
    CodeplugEdit step(*Document, Language->StepFunctionSettings);
    TFun f = Document->fun();
    f.BatterySave = cbBattSave->isChecked() ? 1 : 0;
    f.BeepTone = cbBeepTone->isChecked() ? 1 : 0;
    f.HighVolInhibitTx = cbVolhigh->isChecked() ? 1 : 0;
    f.LowVolInhibitTx = cbVolLow->isChecked() ? 1 : 0;
    storeIndex(cbSQvelch, f.SquelchLevel);
    storeIndex(cbTxTimeout, f.TxTimeout);
    storeIndex(cbVoice, f.VoiceLanguage);
    f.VoxEnabled = chVoxFun->isChecked() ? 1 : 0;
    f.VoxInhibitOnReceive = chVoxInhibit->isChecked() ? 1 : 0;
    const bool levelShown = f.VoxLevel >= 0 && f.VoxLevel <= 4;
    if (levelShown || m_voxLevelChosen)
        f.VoxLevel = seVoxLevel->value() - 1;
    storeIndex(cxWaveof, f.VoicePrompt);
    storeIndex(cxScan, f.ScanMode);
    storeIndex(cbMonikey, f.SideKey);
    storeIndex(cxAlt, f.Alarm);
    storeIndex(cxFM, f.FmRadio);
    Document->setFun(f);
    Document->setModified(true);
}

void TfBFunSet::chVoxFunClick()
{
    Panel1->setEnabled(chVoxFun->isChecked());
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
