/*
 * Edits the two lines of the embedded message in a fixed-size dialog. The constructor builds two
 * MessageEdit lines and the OK/Cancel row, and both lines send their events through the dialog
 * itself. On the first show the dialog applies the language file and copies EnMsg's lines into the
 * edits. While the user types, eventFilter drops key presses that MessageCharAllowed does not
 * accept. OK writes both lines back through Document->setMessage inside a CodeplugEdit step and
 * then accepts; Cancel changes nothing.
 */
#include "gui/settings/TfEmbeddedMessage.h"

#include "core/app/Globals.h"
#include "core/base/TALL.h"
#include "core/codeplug/Codeplug.h"
#include "core/codeplug/CodeplugEdit.h"
#include "core/i18n/TLanguage.h"
#include "core/values/TEnMsg.h"
#include "gui/settings/MessageEdit.h"
#include "gui/widgets/FormBuilding.h"
#include "gui/widgets/FormLanguage.h"
#include "gui/widgets/FrequencyBox.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Creates a MessageEdit owned by parent and names it for the language files. Its events go through
// filter first, so the dialog's eventFilter sees each key before the edit does.
MessageEdit *makeLine(QWidget *parent, const char *name, QObject *filter)
{
    auto *edit = new MessageEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->installEventFilter(filter);
    return edit;
}

} // namespace

TfEmbeddedMessage::TfEmbeddedMessage(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fEmbeddedMessage"));
    setWindowTitle(QStringLiteral("Embedded Message"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(279, 91);

    edEMA = makeLine(this, "edEMA", this);
    edEMB = makeLine(this, "edEMB", this);
    QHBoxLayout *buttons = makeOkCancelRow(this, btnOk, btnCancel);
    // Neither button is auto-default and no default is set, so Enter pressed in an edit line
    // presses no button.
    btnOk->setAutoDefault(false);
    btnCancel->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(edEMA);
    layout->addWidget(edEMB);
    layout->addLayout(buttons);

    connect(btnOk, &QPushButton::clicked, this, &TfEmbeddedMessage::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfEmbeddedMessage::btnCancelClick);
}

void TfEmbeddedMessage::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // m_shown makes the loading run on the first show only, so a later show after hiding keeps
    // what the edits hold.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TfEmbeddedMessage::FormShow()
{
    InitControls();
}

void TfEmbeddedMessage::InitControls()
{
    // Only a LanguageIndex above 0 relabels the dialog from the file named by LanguageName. The
    // true argument lets list items be translated as well.
    if (ALL->LanguageIndex > 0)
        ApplyFormLanguage(this, ALL->LanguageName, true);
    LoadFromEnMsg();
}

void TfEmbeddedMessage::LoadFromEnMsg()
{
    edEMA->setText(EnMsg->Line1);
    edEMB->setText(EnMsg->Line2);
}

void TfEmbeddedMessage::SaveToEnMsg()
{
    // The CodeplugEdit lives until the method returns, so setMessage happens inside the
    // StepEmbeddedMessage step.
    CodeplugEdit step(*Document, {&TLanguage::StepEmbeddedMessage});
    TEnMsg message;
    message.Line1 = edEMA->text();
    message.Line2 = edEMB->text();
    Document->setMessage(message);
}

bool TfEmbeddedMessage::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses on the two edits are inspected. Every other event, including keys on the
    // buttons, goes straight to QDialog.
    if ((watched == edEMA || watched == edEMB) && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // edEMAKeyPress: a typed character the radio cannot show is discarded.
        if (IsTypedCharacter(key) && (key->text().size() != 1 || !MessageCharAllowed(key->text().at(0))))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfEmbeddedMessage::btnOkClick()
{
    // Saving comes before accept(), so the document already holds the new lines when exec()
    // returns.
    SaveToEnMsg();
    accept();
}

void TfEmbeddedMessage::btnCancelClick()
{
    reject();
}

// exec() blocks until OK, Cancel or the close box; its result is not needed because OK has already
// saved.
void OpenEmbeddedMessage(QWidget *parent)
{
    TfEmbeddedMessage dialog(parent);
    dialog.exec();
}
