#pragma once

#include <QTableView>

class ChannelCellDelegate;
class ChannelTable;

// The channel grid: the channel table with the channel numbers as its fixed first column (the
// row headers, whose corner shows the number column's title). A click on a number selects the
// channel's row, Shift and Ctrl extend the selection. A click on a cell edits it, so does F2 or
// typing into it; the arrow keys, Tab and Shift+Tab move between cells.
class ChannelGridView : public QTableView
{
    Q_OBJECT
public:
    explicit ChannelGridView(QWidget *parent = nullptr);

    void setChannelTable(ChannelTable *table);
    void setCellDelegate(ChannelCellDelegate *delegate);

    // The channels of the selected rows, ascending.
    QList<int> selectedRowChannels() const;
    // The channels whose cell in column `col` is selected, ascending.
    QList<int> selectedChannelsInColumn(int col) const;
    // The channel of the current cell, 0 if none.
    int currentChannel() const;
    int currentColumn() const;
    // Makes a channel's cell current; false when there is no such cell.
    bool setCurrentCell(int number, int col);
    // The rectangle of a channel's cell in viewport coordinates.
    QRect cellRect(int number, int col) const;
    // Opens the editor of the current cell when it takes one.
    bool editCurrentCell();
    // The editor open over a cell, nullptr when none.
    QWidget *openEditor() const;
    // Closes the open editor, first writing what it holds into its cell when commit is true.
    void closeOpenEditor(bool commit);

    // The width of a column; the number column is the row headers.
    void setChannelColumnWidth(int col, int width);
    int channelColumnWidth(int col) const;
    // The sum of the column widths.
    int totalColumnWidth() const;

    // Typing on a cell never searches the column for what was typed.
    void keyboardSearch(const QString &search) override;

protected:
    void scrollContentsBy(int dx, int dy) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Makes the cell above (Key_Up) or below (Key_Down) current.
    void stepRow(int key);
    void paintCorner(QWidget *corner);

    ChannelTable *m_table = nullptr;
    QWidget *m_corner = nullptr;
};
