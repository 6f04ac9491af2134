#pragma once

#include <QHash>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>

#include <functional>

class ChannelTable;
class QComboBox;

// The in-place editors of the channel grid: a text editor for the frequencies, and for the
// other columns the channel window's own drop-down boxes, which live as long as the window and
// are only laid over the cell being edited. Keys are filtered as the column's values allow;
// Enter commits and asks to move down, Escape leaves the cell as it was, and Up or Down keep
// what was typed and move on, also in a closed box instead of changing its value.
class ChannelCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // The box of a channel column, nullptr for the frequency columns.
    using BoxOfColumn = std::function<QComboBox *(int col)>;

    explicit ChannelCellDelegate(BoxOfColumn boxOfColumn, QObject *parent = nullptr);
    ~ChannelCellDelegate() override;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Writes what the editor holds into its cell, leaving it open.
    void commit(QWidget *editor);
    // What Enter does: writes the cell, closes the editor and asks to move down.
    void commitAndMoveDown(QWidget *editor);

signals:
    // An editor was committed with Enter and closed.
    void enterPressed();
    // Up or Down was pressed in an editor or a closed box, which has been committed and closed;
    // the view moves on.
    void moveRequested(int key);
    // A tone box was double-clicked: the tone picker is wanted for it.
    void tonePickRequested(QComboBox *box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isBox(const QObject *object) const;
    QComboBox *toneBoxOfLineEdit(const QObject *object) const;

    BoxOfColumn m_boxOfColumn;
    // The cell under the open box and its value when the box opened: Escape writes it back,
    // which undoes what the box wrote (its writes are one series of edits).
    mutable QPersistentModelIndex m_boxCell;
    mutable QVariant m_valueAtOpen;
    mutable QPointer<ChannelTable> m_seriesTable;
    // The lists a box opens (its drop-down list, the offered tones) and the box they belong to.
    mutable QHash<const QObject *, QComboBox *> m_boxOfPopup;
};
