#include "gui/widgets/ToneTable.h"

#include <QHeaderView>

ToneTable::ToneTable(int columns, int rows, int rowHeight, QWidget *parent)
    : QTableWidget(rows, columns, parent),
      m_pick(columns, false)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // The designed height holds, below the header's own minimum too; fitCells adds what the
    // text needs.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    setShowGrid(true);
    setGridStyle(Qt::SolidLine);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    // The picker makes room for the whole table instead.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
}

void ToneTable::setCell(int row, int col, const QString &text, const QColor &background, bool bold)
{
    auto *cell = new QTableWidgetItem(text);
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    cell->setTextAlignment(Qt::AlignCenter);
    cell->setBackground(background);
    if (bold) {
        // Only the weight: the rest follows the table's font.
        QFont f;
        f.setBold(true);
        cell->setFont(f);
    }
    setItem(row, col, cell);
}

void ToneTable::setPickColumn(int col)
{
    m_pick[col] = true;
}

bool ToneTable::isPickColumn(int col) const
{
    return col >= 0 && col < m_pick.size() && m_pick[col];
}

void ToneTable::fitCells()
{
    for (int c = 0; c < columnCount(); ++c)
        setColumnWidth(c, qMax(columnWidth(c), sizeHintForColumn(c)));
    for (int r = 0; r < rowCount(); ++r)
        setRowHeight(r, qMax(rowHeight(r), sizeHintForRow(r)));
}
