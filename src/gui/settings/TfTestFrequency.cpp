/*
 * Edits 16 pairs of receive and transmit test frequencies in a three-column table. SetupGrid
 * builds the rows in the constructor and again on the first show, and then LoadFromTestFre copies
 * TestFre's texts in. Each cell commit goes through gvDataSetForeText, which checks the entry with
 * EnterFrequency, shows its rule message and sets Edited only when the entry is accepted. OK ends
 * editing, writes every cell back to TestFre and accepts. done() runs once per close: it ends
 * editing and shows Label1's reminder when Edited is set.
 */
#include "gui/settings/TfTestFrequency.h"

#include "core/app/Globals.h"
#include "core/base/ShowMessage.h"
#include "core/base/TALL.h"
#include "core/codeplug/ChannelRules.h"
#include "core/codeplug/Codeplug.h"
#include "core/i18n/TLanguage.h"
#include "core/values/TTestFre.h"
#include "gui/widgets/FormBuilding.h"
#include "gui/widgets/FormLanguage.h"
#include "gui/widgets/RuleMessageBox.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// TestFre's arrays are indexed 1 to 16 while table rows run 0 to 15, so row n-1 holds channel n.
constexpr int TestChannels = 16;
constexpr int NumberCol = 0;
constexpr int RxCol = 1;
constexpr int TxCol = 2;

} // namespace

TfTestFrequency::TfTestFrequency(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fTestFrequency"));
    setWindowTitle(QStringLiteral("Test Frequency"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(290, 380);

    gvData = new FrequencyTable(this);
    gvData->setObjectName(QStringLiteral("gvData"));
    Label1 = new QLabel(QStringLiteral("Test Frequency mismatch.\nExecute read data from radio or write to radio."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // Label1 is never shown. It carries the reminder text so the language file can translate it,
    // and FormCloseQuery reads it from there.
    Label1->hide();
    QHBoxLayout *buttons = makeOkCancelRow(this, btnOk, btnCancel);
    btnOk->setAutoDefault(false);
    btnCancel->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    // The three columns and the scroll bar fill the window's width.
    layout->setContentsMargins(4, 4, 4, 8);
    layout->addWidget(gvData, 1);
    layout->addLayout(buttons);

    // Grid settings made before the window is shown.
    SetupGrid();
    // The handler gets the committed text by reference. gvDataSetForeText sets it either to the
    // normalised entry or back to the cell's current text.
    gvData->setCommitHandler([this](int row, int col, QString &text) { gvDataSetForeText(row, col, text); });

    connect(btnOk, &QPushButton::clicked, this, &TfTestFrequency::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfTestFrequency::btnCancelClick);
}

void TfTestFrequency::SetupGrid()
{
    FrequencyTable &t = *gvData;
    // Updates are held off while the 48 items are built, so the table is drawn once.
    t.setUpdatesEnabled(false);
    t.verticalHeader()->setDefaultSectionSize(22);
    t.setColumnCount(3);
    t.setRowCount(TestChannels);
    t.setColumnWidth(NumberCol, 60);
    t.setColumnWidth(RxCol, 100);
    t.setColumnWidth(TxCol, 100);
    t.setHorizontalHeaderLabels({QStringLiteral("信道"), QStringLiteral("接收[MHz]"), QStringLiteral("发射[MHz]")});
    const QColor buttonFace = t.palette().color(QPalette::Button);
    for (int n = 1; n <= TestChannels; ++n) {
        auto *number = new QTableWidgetItem(QString::number(n));
        // With only the enabled flag, the number column can be neither selected nor edited.
        number->setFlags(Qt::ItemIsEnabled);
        number->setTextAlignment(Qt::AlignCenter);
        number->setBackground(buttonFace);
        t.setItem(n - 1, NumberCol, number);
        for (int col : {RxCol, TxCol}) {
            auto *frequency = new QTableWidgetItem;
            frequency->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
            frequency->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            t.setItem(n - 1, col, frequency);
        }
    }
    // Editing starts on channel 1's receive cell.
    t.setCurrentCell(0, RxCol);
    t.setUpdatesEnabled(true);
}

void TfTestFrequency::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TfTestFrequency::FormShow()
{
    // m_closing is cleared so that done() runs its close handling for this showing.
    m_closing = false;
    InitControls();
    // Edited is cleared after loading, so from here on it reflects only commits made by the user.
    Edited = false;
}

void TfTestFrequency::InitControls()
{
    // The grid is built a second time here; setItem replaces every item, so the table is fresh
    // before the language and the data are applied.
    SetupGrid();
    if (ALL->LanguageIndex > 0)
        ApplyFormLanguage(this, ALL->LanguageName, true);
    LoadFromTestFre();
}

void TfTestFrequency::LoadFromTestFre()
{
    for (int n = 1; n <= TestChannels; ++n) {
        gvData->item(n - 1, RxCol)->setText(TestFre->RxFreq[n]);
        gvData->item(n - 1, TxCol)->setText(TestFre->TxFreq[n]);
    }
}

void TfTestFrequency::SaveToTestFre()
{
    for (int n = 1; n <= TestChannels; ++n) {
        TestFre->RxFreq[n] = gvData->item(n - 1, RxCol)->text();
        TestFre->TxFreq[n] = gvData->item(n - 1, TxCol)->text();
    }
}

void TfTestFrequency::gvDataSetForeText(int row, int col, QString &text)
{
    // EnterFrequency judges the text as a test frequency against the document's model band.
    // ShowRuleMessage is called whatever the outcome.
    const FrequencyEntry entry = EnterFrequency(text, FrequencyField::TestFrequency, Document->modelBand(), *Language);
    ShowRuleMessage(entry.message);
    if (entry.outcome != FrequencyEntry::Outcome::Accepted) {
        // The cell keeps what it held; the commit does not count as an edit.
        text = gvData->item(row, col)->text();
        return;
    }
    // An accepted cell takes entry.text, which may differ from what was typed.
    text = entry.text;
    Edited = true;
}

void TfTestFrequency::FormCloseQuery()
{
    // The reminder is Label1's text, translated if the language file gave one. It is information
    // only, so the close always goes on.
    if (Edited)
        ShowMessage(Language->Confirmation, Label1->text(), MsgInformation);
}

void TfTestFrequency::done(int result)
{
    // OK, Cancel, Escape and the close box all end here, and each tells about an edit once.
    if (!m_closing) {
        m_closing = true;
        // Any open cell editor is ended and told whether the dialog was accepted. This comes
        // before FormCloseQuery, so an edit finished here can still set Edited.
        gvData->endEditing(result == QDialog::Accepted);
        FormCloseQuery();
    }
    QDialog::done(result);
}

void TfTestFrequency::btnOkClick()
{
    // The open editor is ended first so its text is in the cell when SaveToTestFre reads it.
    gvData->endEditing(true);
    SaveToTestFre();
    accept();
}

void TfTestFrequency::btnCancelClick()
{
    reject();
}

void OpenTestFrequency(QWidget *parent)
{
    TfTestFrequency dialog(parent);
    dialog.exec();
}
