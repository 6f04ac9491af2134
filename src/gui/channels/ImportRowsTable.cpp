/*
 * A read-only view over an ImportRowsModel that selects whole rows. It exposes the model's column
 * titles through GridTitles, numbered from 1.
 */
#include "gui/channels/ImportRowsTable.h"

#include "gui/channels/ImportRowsModel.h"

#include <QHeaderView>

ImportRowsTable::ImportRowsTable(ImportRowsModel *model, QWidget *parent)
    : QTableView(parent),
      m_model(model)
{
    setModel(model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    verticalHeader()->hide();
    // Every outcome is shown whole; a long one scrolls rather than being cut.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
}

int ImportRowsTable::gridColumnCount() const
{
    return m_model->columnCount() + 1;
}

QString ImportRowsTable::gridTitle(int col) const
{
    // For example, col 1 reads header section 0, the Line title.
    return m_model->headerData(col - 1, Qt::Horizontal).toString();
}

void ImportRowsTable::setGridTitle(int col, const QString &text)
{
    m_model->setHeaderData(col - 1, Qt::Horizontal, text);
}
