/*
 * Runs an editable tone combo box that reports user commits as valueCommitted and stays silent for
 * the program's own changes. The line edit's modified flag tells the two apart: selectItem,
 * setToneText and CheckTone clear it, and editFinished reports only while it is set. An event
 * filter on the line edit turns double clicks into doubleClicked and handles Enter and typed keys
 * before the line edit sees them.
 */
#include "gui/widgets/ToneBox.h"

#include "core/codeplug/ToneCodes.h"
#include "gui/widgets/FrequencyBox.h"
#include "gui/widgets/Tag.h"

#include <QKeyEvent>
#include <QLineEdit>

ToneBox::ToneBox(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // An inline completion would turn a typed "88" into "88.5".
    setCompleter(nullptr);
    setMaxVisibleItems(20);
    addItems(DropDownToneList());
    // Tag -3 lets the language files translate item 0 (the no-tone text) only.
    SetTag(this, -3);
    lineEdit()->installEventFilter(this);
    connect(this, &QComboBox::activated, this, [this] { emit valueCommitted(); });
    connect(lineEdit(), &QLineEdit::editingFinished, this, &ToneBox::editFinished);
}

int ToneBox::shownItemIndex() const
{
    // The shown text is trimmed, so blanks typed around an item's text still find that item.
    return findText(currentText().trimmed(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void ToneBox::selectItem(int index)
{
    setCurrentIndex(index);
    setEditText(itemText(index));
    lineEdit()->setModified(false);
}

void ToneBox::setToneText(const QString &text)
{
    // The current item follows the text, so that leaving the box does not take the shown text
    // for a new choice.
    const int index = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        setCurrentIndex(index);
    setEditText(text);
    lineEdit()->setModified(false);
}

ToneChoice ToneBox::CheckTone()
{
    // Item 0's text is handed over as the no-tone text. A no-tone result selects item 0; otherwise
    // the canonical tone text is shown, unreported.
    const ToneChoice choice = ChooseTone(currentText().trimmed(), itemText(0));
    if (choice.noTone)
        selectItem(0);
    else
        setToneText(choice.tone);
    return choice;
}

void ToneBox::editFinished()
{
    if (!lineEdit()->isModified())
        return;
    // The flag is cleared before emitting, so a second editingFinished for the same edit, for
    // example from focus moving to a box shown by the handler, reports nothing.
    lineEdit()->setModified(false);
    emit valueCommitted();
}

bool ToneBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit()) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            emit doubleClicked();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            // Enter is consumed, so the line edit never sees it. It is reported even when nothing
            // was typed, and clearing the flag keeps leaving the box from reporting it again.
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                lineEdit()->setModified(false);
                emit valueCommitted();
                return true;
            }
            // Dropped keys, and keys typed as another character (',' as '.'), end here. All others
            // go on to the line edit.
            if (FilterTypedKey(key, lineEdit(), FilterToneKey))
                return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

QChar FilterToneKey(QChar c)
{
    // A CTCSS tone is typed like a frequency; a DCS code adds its letters.
    return IsDcsLetter(c) ? c : FilterFrequencyKey(c);
}
