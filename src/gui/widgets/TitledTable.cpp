/*
 * Maps GridTitles numbering onto horizontal header items.
 */
#include "gui/widgets/TitledTable.h"

TitledTable::TitledTable(QWidget *parent)
    : QTableWidget(parent)
{
}

int TitledTable::gridColumnCount() const
{
    // Titles start at 1, so a table with 4 columns reports 5, giving titles 1 to 4.
    return columnCount() + 1;
}

QString TitledTable::gridTitle(int col) const
{
    const QTableWidgetItem *header = horizontalHeaderItem(col - 1);
    return header ? header->text() : QString();
}

void TitledTable::setGridTitle(int col, const QString &text)
{
    // A column without a header item gets a new one.
    if (QTableWidgetItem *header = horizontalHeaderItem(col - 1))
        header->setText(text);
    else
        setHorizontalHeaderItem(col - 1, new QTableWidgetItem(text));
}
