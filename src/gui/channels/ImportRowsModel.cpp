/*
 * A read-only table model over a list of ImportRow values. setRows swaps the whole list under a
 * model reset, and data maps each column to one field of the row for both display and tooltip.
 * Column titles start as English texts in the order of the Column enum. setHeaderData replaces
 * them one at a time, which is how ImportRowsTable re-labels them. Rows marked skip are drawn in
 * the disabled text colour of the application palette.
 */
#include "gui/channels/ImportRowsModel.h"

#include <QApplication>
#include <QPalette>

// Title n heads column n of the Column enum. A column without a title would fall back to the base
// class header in headerData.
ImportRowsModel::ImportRowsModel(QObject *parent)
    : QAbstractTableModel(parent),
      m_titles{QStringLiteral("Line"),       QStringLiteral("Location"),   QStringLiteral("Name"),
               QStringLiteral("RX Frequency"), QStringLiteral("TX Frequency"), QStringLiteral("QT/DQT Dec"),
               QStringLiteral("QT/DQT Enc"), QStringLiteral("Result")}
{
}

void ImportRowsModel::setRows(const QVector<ImportRow> &rows)
{
    // Resetting, rather than inserting, makes every attached view drop its old indexes before the
    // new list takes the place of the old one.
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

int ImportRowsModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: only the invisible root has rows and columns.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ImportRowsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ImportRowsModel::data(const QModelIndex &index, int role) const
{
    // An index past the end of the list gives no data instead of reading out of range.
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const ImportRow &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    // The tooltip repeats the cell text, so a value cut off by a narrow column can still be read
    // in full.
    case Qt::ToolTipRole:
        switch (index.column()) {
        case Line:
            return row.line;
        case Location:
            return row.location;
        case Name:
            return row.name;
        case Rx:
            return row.rx;
        case Tx:
            return row.tx;
        case Decode:
            return row.decode;
        case Encode:
            return row.encode;
        case Outcome:
            return row.outcome;
        default:
            return {};
        }
    case Qt::TextAlignmentRole:
        // Name and outcome are text and align left; the other columns align right.
        return index.column() == Name || index.column() == Outcome ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                                                  : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        if (row.skip)
            return QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
        return {};
    default:
        return {};
    }
}

QVariant ImportRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_titles.size())
        return m_titles.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

// Only horizontal titles, set with EditRole and within range, can change. Anything else returns
// false and leaves the titles alone.
bool ImportRowsModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || role != Qt::EditRole || section < 0 || section >= m_titles.size())
        return false;
    m_titles[section] = value.toString();
    // The signal makes attached headers repaint with the new title.
    emit headerDataChanged(orientation, section, section);
    return true;
}
