#pragma once

#include "core/interchange/ChannelImport.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

// The rows of a channel list beside what an import makes of them: line, Location, name,
// frequencies, tones and the outcome. Rows that stay out are shown muted.
class ImportRowsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Line, Location, Name, Rx, Tx, Decode, Encode, Outcome, ColumnCount };

    explicit ImportRowsModel(QObject *parent = nullptr);

    void setRows(const QVector<ImportRow> &rows);
    const QVector<ImportRow> &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role = Qt::EditRole) override;

private:
    QVector<ImportRow> m_rows;
    QStringList m_titles;
};
