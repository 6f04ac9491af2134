/*
 * Builds the language dialog. On each show the program makes, ReadLanguageLists refills cbLanguage
 * with the display names and the hidden fileNames with the file names, position for position. OK
 * stores the chosen index and its file name in ALL and sets LanguageChanged; Cancel rejects with
 * nothing changed.
 */
#include "gui/i18n/TfSetLanguage.h"

#include "core/app/Globals.h"
#include "core/app/SysInfo.h"
#include "core/base/ShowMessage.h"
#include "core/base/TALL.h"
#include "core/i18n/TLanguage.h"
#include "gui/widgets/FormBuilding.h"
#include "gui/widgets/FormLanguage.h"
#include "gui/widgets/Tag.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>

TfSetLanguage::TfSetLanguage(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("fSetLanguage"));
    setWindowTitle(QStringLiteral("Language File Setup"));
    setFixedSize(297, 104);

    lbName = new QLabel(QStringLiteral("Language Mode: "), this);
    lbName->setObjectName(QStringLiteral("lbName"));

    cbLanguage = new QComboBox(this);
    cbLanguage->setObjectName(QStringLiteral("cbLanguage"));
    // FormShow clears these items and replaces them on every show.
    cbLanguage->addItems({QStringLiteral("English"), QStringLiteral("Chinese")});
    SetTag(cbLanguage, -2);
    lbName->setBuddy(cbLanguage);

    fileNames = new QListWidget(this);
    fileNames->setObjectName(QStringLiteral("Language"));
    fileNames->addItems({QStringLiteral("English"), QStringLiteral("Chinese")});
    fileNames->setVisible(false);

    lbNoFile = new QLabel(QStringLiteral("No language file is listed for this language in SysInfo.Ini."), this);
    lbNoFile->setObjectName(QStringLiteral("lbNoFile"));
    lbNoFile->setVisible(false);

    QHBoxLayout *buttons = makeOkCancelRow(this, btnOk, btnCancel);
    btnOk->setDefault(true);

    auto *layout = new QGridLayout(this);
    layout->addWidget(lbName, 0, 0);
    layout->addWidget(cbLanguage, 0, 1);
    layout->addLayout(buttons, 1, 0, 1, 2);
    layout->setColumnStretch(1, 1);

    connect(btnOk, &QPushButton::clicked, this, &TfSetLanguage::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfSetLanguage::btnCancelClick);
}

void TfSetLanguage::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as restoring a minimized window.
    // Skipping them keeps the user's current choice from being reset.
    if (!event->spontaneous())
        FormShow();
}

void TfSetLanguage::FormShow()
{
    cbLanguage->clear();
    fileNames->clear();
    QStringList display;
    QStringList files;
    ReadLanguageLists(*ALL, display, files);
    cbLanguage->addItems(display);
    fileNames->addItems(files);

    if (ALL->LanguageIndex > 0)
        ApplyFormLanguage(this, ALL->LanguageName, false);

    // An index outside the list shows no language as chosen.
    const int index = ALL->LanguageIndex;
    cbLanguage->setCurrentIndex(index >= 0 && index < cbLanguage->count() ? index : -1);
    // LanguageChanged is reset on each show, so a result from an earlier run does not carry over.
    LanguageChanged = false;
}

void TfSetLanguage::btnOkClick()
{
    const int selected = cbLanguage->currentIndex();
    // Choosing no language, or the current one, accepts without changing ALL, and LanguageChanged
    // stays false. For example, with three display names and two file names, choosing index 2
    // shows the note and keeps the dialog open.
    if (selected >= 0 && selected != ALL->LanguageIndex) {
        if (selected >= fileNames->count()) {
            // The two lists of SysInfo.Ini differ in length: nothing names this language's file.
            ShowMessage(Language->Caution, lbNoFile->text(), MsgInformation);
            return;
        }
        LanguageChanged = true;
        ALL->LanguageName = fileNames->item(selected)->text();
        ALL->LanguageIndex = selected;
    }
    accept();
}

void TfSetLanguage::btnCancelClick()
{
    reject();
}
