/*
 * Lets the user pick a radio model from MacList and one of its bands, then applies the choice. On
 * first show the model list is filled and the document's current model is selected, or the first
 * model if it is not listed. Each model change refills the band list with that model's Bands and
 * selects its DefaultBand. OK only sets Confirmed. RunModelChange reads Confirmed and both lists'
 * current text after exec() and passes them to ApplyModelChoice, which is the only code here that
 * changes the Document.
 */
#include "gui/settings/TfModel.h"

#include "core/app/Globals.h"
#include "core/base/ShowMessage.h"
#include "core/base/TALL.h"
#include "core/codeplug/Codeplug.h"
#include "core/i18n/TLanguage.h"
#include "core/values/TMacList.h"
#include "gui/widgets/FormBuilding.h"
#include "gui/widgets/FormLanguage.h"
#include "gui/widgets/Tag.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Selects the item whose text matches exactly, case included. If none matches it selects the first
// item, and -1 (no selection) on an empty box. E.g. items {A, B} and text "b" select index 0.
void selectOrFirst(QComboBox *box, const QString &text)
{
    const int i = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    box->setCurrentIndex(i >= 0 ? i : (box->count() > 0 ? 0 : -1));
}

} // namespace

TfModel::TfModel(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fModel"));
    setWindowTitle(QStringLiteral("Model Information"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(302, 135);

    Label1 = named(new QLabel(QStringLiteral("Model Type: "), this), "Label1");
    cbCopmut = named(new QComboBox(this), "cbCopmut");
    // Tag -2 is the value FormLanguage's relabelCombo treats as never translate, so model names
    // stay as the catalogue gives them.
    SetTag(cbCopmut, -2);
    Label2 = named(new QLabel(QStringLiteral("Frequency: "), this), "Label2");
    cbPd = named(new QComboBox(this), "cbPd");
    SetTag(cbPd, -2);
    QHBoxLayout *buttons = makeOkCancelRow(this, btnOk, btnCancel);

    auto *grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(cbCopmut, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(cbPd, 1, 1);
    grid->setColumnStretch(1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(cbCopmut, &QComboBox::currentIndexChanged, this, &TfModel::cbCopmutChange);
    connect(btnOk, &QPushButton::clicked, this, &TfModel::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfModel::btnCancelClick);
}

void TfModel::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TfModel::FormShow()
{
    if (ALL->LanguageIndex > 0)
        ApplyFormLanguage(this, ALL->LanguageName, false);
    QStringList names;
    MacList->GetNames(names);
    {
        // The blocker keeps clearing and refilling the list from calling cbCopmutChange for each
        // intermediate selection.
        const QSignalBlocker block(cbCopmut);
        cbCopmut->clear();
        cbCopmut->addItems(names);
        selectOrFirst(cbCopmut, Document->modelBand().ModelName);
    }
    // Called by hand because the blocker suppressed the signal for the model just selected.
    cbCopmutChange();
    // Selects the document's current band if this model's list holds it; otherwise the first band,
    // replacing the default band chosen just above.
    selectOrFirst(cbPd, Document->modelBand().BandText);
    // Confirmed becomes true only through OK; Cancel, Escape and the close box leave it false.
    Confirmed = false;
}

void TfModel::cbCopmutChange()
{
    // The list is cleared first, so an unknown model name leaves the band list empty.
    cbPd->clear();
    const TMacType *model = MacList->FindByName(cbCopmut->currentText());
    if (!model)
        return;
    cbPd->addItems(model->Bands);
    selectOrFirst(cbPd, model->DefaultBand);
}

void TfModel::btnOkClick()
{
    Confirmed = true;
    accept();
}

void TfModel::btnCancelClick()
{
    reject();
}

bool ApplyModelChoice(const QString &modelName, const QString &bandText, const std::function<bool()> &offerSave,
                      const std::function<void()> &resetCodeplug)
{
    const TMacType *model = MacList->FindByName(modelName);
    if (!model)
        return false;
    if (Document->modified()) {
        if (ShowMessage(Language->Confirmation, Language->ClearData, MsgYesNo) != ResultYes)
            return false;
        // A null offerSave skips the save offer and goes on with the change.
        if (offerSave && !offerSave())
            return false;
    }
    Document->setModel(model, bandText);
    Document->resetSettings();
    // A null resetCodeplug leaves the channel table as it is.
    if (resetCodeplug)
        resetCodeplug();
    return true;
}

bool RunModelChange(QWidget *parent, const std::function<bool()> &offerSave,
                    const std::function<void()> &resetCodeplug)
{
    TfModel dialog(parent);
    dialog.exec();
    // An unconfirmed close returns before the document is touched; the lists' texts are read only
    // after OK.
    if (!dialog.Confirmed)
        return false;
    return ApplyModelChoice(dialog.cbCopmut->currentText(), dialog.cbPd->currentText(), offerSave, resetCodeplug);
}
