/*
 * Edits frequency cells in place: the delegate makes a frameless, right-aligned line editor with a
 * validator and sends typed keys through the frequency key filter. On commit, the delegate passes
 * only a changed text to commitText, which lets the handler rewrite it and then stores it in the
 * cell. endEditing lets other code close an open editor, and Enter opens one as typing does.
 */
#include "gui/settings/FrequencyTable.h"

#include "gui/widgets/FrequencyBox.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>

namespace {

class FrequencyCellDelegate : public QStyledItemDelegate
{
public:
    explicit FrequencyCellDelegate(FrequencyTable *table)
        : QStyledItemDelegate(table),
          m_table(table)
    {
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *editor = new QLineEdit(parent);
        editor->setFrame(false);
        editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // At most five digits before and five after the point, no sign; pasted text too.
        editor->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9]{0,5}(\\.[0-9]{0,5})?")), editor));
        return editor;
    }

    void setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const override
    {
        const QString text = static_cast<QLineEdit *>(editor)->text();
        // An unchanged text skips the handler, so the handler sees only real changes.
        if (text != index.data().toString())
            m_table->commitText(index.row(), index.column(), text);
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *line = qobject_cast<QLineEdit *>(object);
        // A key the filter handles is consumed here and never reaches the editor.
        if (event->type() == QEvent::KeyPress && line
            && FilterTypedKey(static_cast<QKeyEvent *>(event), line, FilterFrequencyKey))
            return true;
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    FrequencyTable *m_table;
};

} // namespace

FrequencyTable::FrequencyTable(QWidget *parent)
    : TitledTable(parent)
{
    setItemDelegate(new FrequencyCellDelegate(this));
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    setWordWrap(false);
}

void FrequencyTable::commitText(int row, int col, const QString &text)
{
    QTableWidgetItem *cell = item(row, col);
    // A cell with no item stores nothing, and the handler is not called.
    if (!cell)
        return;
    QString stored = text;
    // Without a handler the text is stored as typed.
    if (m_onCommit)
        m_onCommit(row, col, stored);
    cell->setText(stored);
}

void FrequencyTable::endEditing(bool commit)
{
    if (!isEditing())
        return;
    QWidget *open = indexWidget(currentIndex());
    if (!open)
        return;
    if (commit)
        commitData(open);
    closeEditor(open, QAbstractItemDelegate::NoHint);
}

QLineEdit *FrequencyTable::editor() const
{
    return isEditing() ? qobject_cast<QLineEdit *>(indexWidget(currentIndex())) : nullptr;
}

void FrequencyTable::keyPressEvent(QKeyEvent *event)
{
    // Enter on a cell opens its editor, as typing does.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on a cell that cannot be edited, such as the read-only name column, goes on to the
    // table's own handling.
    if (enter && !isEditing() && currentItem() && (currentItem()->flags() & Qt::ItemIsEditable)) {
        editItem(currentItem());
        return;
    }
    QTableWidget::keyPressEvent(event);
}
