#pragma once

#include "gui/widgets/GridTitles.h"

#include <QTableView>

class ImportRowsModel;

// The table of an import's rows; its column titles are the language files' to re-label.
class ImportRowsTable : public QTableView, public GridTitles
{
    Q_OBJECT
public:
    explicit ImportRowsTable(ImportRowsModel *model, QWidget *parent = nullptr);

    ImportRowsModel *rowsModel() const { return m_model; }

    // GridTitles: title n (from 1) is the header of column n - 1.
    int gridColumnCount() const override;
    QString gridTitle(int col) const override;
    void setGridTitle(int col, const QString &text) override;

private:
    ImportRowsModel *m_model;
};
