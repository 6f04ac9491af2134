#include "gui/channels/ChannelGridView.h"

#include "core/codeplug/ChannelTable.h"
#include "gui/channels/ChannelCellDelegate.h"
#include "gui/widgets/FrequencyBox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionHeader>

namespace {

bool isFrequencyColumn(int col)
{
    return col == ColRx || col == ColTx;
}

} // namespace

ChannelGridView::ChannelGridView(QWidget *parent)
    : QTableView(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // A click edits at once (mouseReleaseEvent), not after the double-click wait of a click on
    // the current cell.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(true);
    setWordWrap(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Columns are not selected as a whole: copy, paste and delete work on channels. A title
    // stays in its regular weight, so that it fits its column whichever cell is current.
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setHighlightSections(true);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // The corner above the numbers carries the number column's title.
    m_corner = findChild<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly);
    if (m_corner)
        m_corner->installEventFilter(this);
}

void ChannelGridView::setChannelTable(ChannelTable *table)
{
    m_table = table;
    setModel(table);
    setColumnHidden(ColNumber - 1, true);
    connect(table, &QAbstractItemModel::headerDataChanged, this, [this] {
        if (m_corner)
            m_corner->update();
    });
    auto startCell = [this] {
        if (!currentIndex().isValid() && m_table->rowCount() > 0)
            selectionModel()->setCurrentIndex(m_table->cell(1, ColRx), QItemSelectionModel::NoUpdate);
    };
    connect(table, &QAbstractItemModel::modelReset, this, startCell);
    startCell();
}

void ChannelGridView::setCellDelegate(ChannelCellDelegate *delegate)
{
    setItemDelegate(delegate);
    connect(delegate, &ChannelCellDelegate::enterPressed, this, [this] { stepRow(Qt::Key_Down); });
    connect(delegate, &ChannelCellDelegate::moveRequested, this, &ChannelGridView::stepRow);
}

void ChannelGridView::stepRow(int key)
{
    const QModelIndex current = currentIndex();
    const int row = current.row() + (key == Qt::Key_Up ? -1 : 1);
    if (current.isValid() && row >= 0 && row < model()->rowCount())
        setCurrentIndex(model()->index(row, current.column()));
}

QList<int> ChannelGridView::selectedRowChannels() const
{
    QList<int> numbers;
    if (!selectionModel())
        return numbers;
    for (const QModelIndex &row : selectionModel()->selectedRows(ColRx - 1))
        numbers.append(ChannelTable::numberOf(row));
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

QList<int> ChannelGridView::selectedChannelsInColumn(int col) const
{
    QList<int> numbers;
    if (!selectionModel())
        return numbers;
    for (const QModelIndex &cell : selectionModel()->selectedIndexes())
        if (ChannelTable::columnOf(cell) == col)
            numbers.append(ChannelTable::numberOf(cell));
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

int ChannelGridView::currentChannel() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? ChannelTable::numberOf(current) : 0;
}

int ChannelGridView::currentColumn() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? ChannelTable::columnOf(current) : 0;
}

bool ChannelGridView::setCurrentCell(int number, int col)
{
    if (!m_table || col == ColNumber)
        return false;
    const QModelIndex index = m_table->cell(number, col);
    if (!index.isValid())
        return false;
    setCurrentIndex(index);
    return true;
}

QRect ChannelGridView::cellRect(int number, int col) const
{
    if (!m_table)
        return {};
    if (col == ColNumber) {
        const int y = verticalHeader()->sectionViewportPosition(number - 1);
        return QRect(-verticalHeader()->width(), y, verticalHeader()->width(), verticalHeader()->sectionSize(number - 1));
    }
    return visualRect(m_table->cell(number, col));
}

bool ChannelGridView::editCurrentCell()
{
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !(current.flags() & Qt::ItemIsEditable))
        return false;
    if (openEditor())
        return true;
    return edit(current, QAbstractItemView::AllEditTriggers, nullptr);
}

QWidget *ChannelGridView::openEditor() const
{
    if (state() != QAbstractItemView::EditingState)
        return nullptr;
    return indexWidget(currentIndex());
}

void ChannelGridView::closeOpenEditor(bool commit)
{
    QWidget *editor = openEditor();
    if (!editor)
        return;
    if (commit)
        commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void ChannelGridView::setChannelColumnWidth(int col, int width)
{
    if (col == ColNumber) {
        const QString title = m_table ? m_table->title(ColNumber) : QString();
        const int margin = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
        verticalHeader()->setFixedWidth(qMax(width, verticalHeader()->fontMetrics().horizontalAdvance(title) + 2 * margin));
        return;
    }
    setColumnWidth(col - 1, width);
}

int ChannelGridView::channelColumnWidth(int col) const
{
    return col == ColNumber ? verticalHeader()->width() : columnWidth(col - 1);
}

int ChannelGridView::totalColumnWidth() const
{
    int total = 0;
    for (int col = ColNumber; col <= ColBusyLockout; ++col)
        total += channelColumnWidth(col);
    return total;
}

void ChannelGridView::mouseReleaseEvent(QMouseEvent *event)
{
    QTableView::mouseReleaseEvent(event);
    // A plain click on a cell edits it, as the grid always did.
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier && index.isValid()
        && index == currentIndex() && state() != QAbstractItemView::EditingState)
        editCurrentCell();
}

bool ChannelGridView::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // Only what a frequency is made of starts editing a frequency cell.
    if (trigger == QAbstractItemView::AnyKeyPressed && event && event->type() == QEvent::KeyPress
        && isFrequencyColumn(ChannelTable::columnOf(index))) {
        const QString text = static_cast<QKeyEvent *>(event)->text();
        if (text.size() != 1 || FilterFrequencyKey(text.at(0)).isNull() || text.at(0).unicode() < 32)
            return false;
    }
    return QTableView::edit(index, trigger, event);
}

void ChannelGridView::scrollContentsBy(int dx, int dy)
{
    // A drop-down box belongs to the window, not to the cells, so it would stay where it is
    // while its cell scrolls away: it writes what it holds and closes first.
    if (qobject_cast<QComboBox *>(openEditor()))
        closeOpenEditor(true);
    QTableView::scrollContentsBy(dx, dy);
}

void ChannelGridView::keyboardSearch(const QString &)
{
    // A key typed on a cell that takes no editor does nothing: searching the column for it
    // would move to another channel, and what follows would be typed into that one.
}

bool ChannelGridView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_corner) {
        switch (event->type()) {
        case QEvent::Paint:
            paintCorner(m_corner);
            return true;
        // The corner is the number column's title: like the other titles it selects nothing,
        // where a table's corner would select every channel for Delete.
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return true;
        default:
            break;
        }
    }
    return QTableView::eventFilter(watched, event);
}

void ChannelGridView::paintCorner(QWidget *corner)
{
    QStyleOptionHeader option;
    option.initFrom(corner);
    option.rect = corner->rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.textAlignment = Qt::AlignCenter;
    option.text = m_table ? m_table->title(ColNumber) : QString();
    option.state |= QStyle::State_Raised;
    QPainter painter(corner);
    style()->drawControl(QStyle::CE_Header, &option, &painter, corner);
}
