/*
 * Supplies the channel grid's editors. For a column where the box lookup returns a combo box, that
 * existing box is raised over the cell and reused; otherwise a new right-aligned QLineEdit is
 * created. Opening a box records the cell and its value and begins a series of edits on the
 * ChannelTable, which destroyEditor or the destructor ends; destroyEditor leaves the box alive.
 * The delegate also filters the box's list, its line edit and any completer popup, and it turns
 * Tab, double-clicks, Enter, Escape and Up or Down into commits, closes and its own signals.
 */
#include "gui/channels/ChannelCellDelegate.h"

#include "core/codeplug/ChannelTable.h"
#include "gui/widgets/FrequencyBox.h"
#include "gui/widgets/ToneBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

bool isEditableBox(const QComboBox *box)
{
    // A null box counts as not editable.
    return box && box->isEditable();
}

bool isEnter(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

ChannelCellDelegate::ChannelCellDelegate(BoxOfColumn boxOfColumn, QObject *parent)
    : QStyledItemDelegate(parent),
      m_boxOfColumn(std::move(boxOfColumn))
{
}

// Ends the series begun in createEditor when the delegate is destroyed with a box still open.
ChannelCellDelegate::~ChannelCellDelegate()
{
    // A box still open leaves no series of edits behind for steps made elsewhere.
    if (m_seriesTable)
        m_seriesTable->endCellEdits();
}

QWidget *ChannelCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    // createEditor is const, so the state recorded for the box is kept in mutable members.
    if (QComboBox *box = m_boxOfColumn(ChannelTable::columnOf(index))) {
        box->raise();
        // The cell and its value at opening are kept so that Escape can write the value back.
        m_boxCell = index;
        m_valueAtOpen = index.data(Qt::EditRole);
        // With a model that is not a ChannelTable the cast gives null, and no series of edits is
        // begun.
        m_seriesTable = qobject_cast<ChannelTable *>(const_cast<QAbstractItemModel *>(index.model()));
        if (m_seriesTable)
            m_seriesTable->beginCellEdits();
        auto *self = const_cast<ChannelCellDelegate *>(this);
        // The box's drop-down list is always watched; an editable box also has its line edit and
        // any completer popup watched.
        QList<QObject *> watched{box->view()};
        if (isEditableBox(box)) {
            watched.append(box->lineEdit());
            if (box->completer())
                watched.append(box->completer()->popup());
        }
        for (QObject *object : watched) {
            // Removing the filter before installing it keeps the delegate installed once when the
            // same box is opened again.
            object->removeEventFilter(self);
            object->installEventFilter(self);
            // Lists are mapped to their box for the Tab handling. The line edit is left out, so
            // its events reach the tone and key branches of eventFilter.
            if (object != box->lineEdit())
                m_boxOfPopup.insert(object, box);
        }
        return box;
    }
    // Columns without a box get a new editor parented to the widget the view passes in.
    auto *editor = new QLineEdit(parent);
    editor->setObjectName(QStringLiteral("gvDataEditor"));
    editor->setFrame(false);
    editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return editor;
}

void ChannelCellDelegate::destroyEditor(QWidget *editor, const QModelIndex &index) const
{
    // The boxes belong to the window and are used again.
    if (isBox(editor)) {
        // Ends the series of edits and forgets the cell; the box is neither deleted nor hidden
        // here.
        if (m_seriesTable)
            m_seriesTable->endCellEdits();
        m_seriesTable = nullptr;
        m_boxCell = QPersistentModelIndex();
        return;
    }
    QStyledItemDelegate::destroyEditor(editor, index);
}

void ChannelCellDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QString shown = index.data(Qt::DisplayRole).toString();
    if (auto *box = qobject_cast<QComboBox *>(editor)) {
        // The box's signals stay blocked while it is loaded, so setting its text or index does not
        // act as a user choice.
        const QSignalBlocker quiet(box);
        if (box->isEditable()) {
            box->setEditText(shown);
            box->lineEdit()->selectAll();
        } else {
            const int item = index.data(Qt::EditRole).toInt();
            // An index outside the items selects item 0; for example, value 5 in a 3-item box
            // gives 0.
            box->setCurrentIndex(item >= 0 && item < box->count() ? item : 0);
        }
        return;
    }
    if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        line->setText(shown);
        line->selectAll();
    }
}

void ChannelCellDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *box = qobject_cast<QComboBox *>(editor)) {
        // An editable box writes its text and a fixed list writes its item index, matching how
        // setEditorData read them.
        if (box->isEditable())
            model->setData(index, box->currentText());
        else
            model->setData(index, box->currentIndex());
        return;
    }
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        model->setData(index, line->text());
}

void ChannelCellDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &) const
{
    QRect r = option.rect;
    // A box keeps its own height, laid over the cell from its top. It belongs to the window
    // rather than to the cells, so its place is mapped from the cells to the window.
    if (isBox(editor)) {
        // For example, a 20-pixel cell and a box whose size hint is 26 pixels high give a 26-pixel
        // rect starting at the cell's top.
        r.setHeight(qMax(r.height(), editor->sizeHint().height()));
        const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
        // The cell rect is in viewport coordinates, so when the box has another parent the
        // top-left corner is mapped into that parent.
        if (view && editor->parentWidget() != view->viewport())
            r.moveTopLeft(view->viewport()->mapTo(editor->parentWidget(), r.topLeft()));
    }
    editor->setGeometry(r);
}

void ChannelCellDelegate::commit(QWidget *editor)
{
    emit commitData(editor);
}

void ChannelCellDelegate::commitAndMoveDown(QWidget *editor)
{
    emit commitData(editor);
    emit closeEditor(editor, NoHint);
    emit enterPressed();
}

bool ChannelCellDelegate::isBox(const QObject *object) const
{
    return qobject_cast<const QComboBox *>(object) != nullptr;
}

QComboBox *ChannelCellDelegate::toneBoxOfLineEdit(const QObject *object) const
{
    auto *line = qobject_cast<const QLineEdit *>(object);
    auto *box = line ? qobject_cast<QComboBox *>(line->parentWidget()) : nullptr;
    return isEditableBox(box) && box->lineEdit() == line ? box : nullptr;
}

bool ChannelCellDelegate::eventFilter(QObject *watched, QEvent *event)
{
    if (QComboBox *box = m_boxOfPopup.value(watched)) {
        // Tab in an open list or offer takes what it shows and moves on, as in a closed box;
        // the lists themselves have no use for it.
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
            return false;
        // In the drop-down list, the highlighted row becomes the box's choice before the list
        // closes; the completer popup is simply hidden.
        if (watched == box->view()) {
            const QModelIndex item = box->view()->currentIndex();
            if (item.isValid())
                box->setCurrentIndex(item.row());
            box->hidePopup();
        } else {
            static_cast<QWidget *>(watched)->hide();
        }
        emit commitData(box);
        // After the commit, Tab moves to the next cell and Backtab to the previous one.
        emit closeEditor(box, key->key() == Qt::Key_Tab ? EditNextItem : EditPreviousItem);
        return true;
    }
    // A double-click on an editable box's own line edit asks for the tone picker and is not passed
    // on.
    if (QComboBox *box = toneBoxOfLineEdit(watched)) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            emit tonePickRequested(box);
            return true;
        }
        return false;
    }
    auto *editor = qobject_cast<QWidget *>(watched);
    if (!editor)
        return QStyledItemDelegate::eventFilter(watched, event);
    auto *box = qobject_cast<QComboBox *>(editor);

    // Accepting ShortcutOverride makes Qt deliver these keys to the box as key presses instead of
    // firing the window's shortcuts.
    if (event->type() == QEvent::ShortcutOverride && isEditableBox(box)) {
        // Editing keys act on the typed tone rather than on the window's menu shortcuts.
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::SelectAll) || key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste)
            || key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Undo)) {
            event->accept();
            return true;
        }
        return false;
    }
    // Another window taking the focus (a message box, the tone picker) leaves the editor open.
    if (event->type() == QEvent::FocusOut
        && static_cast<QFocusEvent *>(event)->reason() == Qt::ActiveWindowFocusReason)
        return false;
    if (event->type() != QEvent::KeyPress)
        return QStyledItemDelegate::eventFilter(watched, event);

    auto *key = static_cast<QKeyEvent *>(event);
    // Escape in a box writes back the value it had when the box opened; the key then goes on
    // through the checks below.
    if (key->key() == Qt::Key_Escape && box && m_boxCell.isValid())
        const_cast<QAbstractItemModel *>(m_boxCell.model())->setData(m_boxCell, m_valueAtOpen);
    if (isEnter(key)) {
        commitAndMoveDown(editor);
        return true;
    }
    // Alt is excluded, so Alt+Up and Alt+Down still reach the box itself.
    if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) && !(key->modifiers() & Qt::AltModifier)) {
        // The text editor and a closed box keep what they hold and hand the keys to the grid;
        // an open list takes them itself.
        emit commitData(editor);
        emit closeEditor(editor, NoHint);
        emit moveRequested(key->key());
        return true;
    }
    // Editable boxes accept only tone keys and text editors only frequency keys; a true result
    // means the key was consumed.
    if (isEditableBox(box) && FilterTypedKey(key, box->lineEdit(), FilterToneKey))
        return true;
    if (auto *line = qobject_cast<QLineEdit *>(editor); line && FilterTypedKey(key, line, FilterFrequencyKey))
        return true;
    return QStyledItemDelegate::eventFilter(watched, event);
}
