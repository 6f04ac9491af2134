#pragma once

#include "gui/widgets/GridTitles.h"

#include <QTableWidget>

// A table whose column headers are its titles for the language files: title n (from 1) is the
// header of column n - 1.
class TitledTable : public QTableWidget, public GridTitles
{
    Q_OBJECT
public:
    explicit TitledTable(QWidget *parent = nullptr);

    int gridColumnCount() const override;
    QString gridTitle(int col) const override;
    void setGridTitle(int col, const QString &text) override;
};
