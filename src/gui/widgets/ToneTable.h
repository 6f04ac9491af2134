#pragma once

#include <QTableWidget>
#include <QVector>

// One table of the tone picker: read-only cells, centred and framed by the grid lines, with no
// title row or column and no scroll bars. Some columns hold the tones that can be picked; the
// others number or label them.
class ToneTable : public QTableWidget
{
    Q_OBJECT
public:
    ToneTable(int columns, int rows, int rowHeight, QWidget *parent = nullptr);

    void setCell(int row, int col, const QString &text, const QColor &background, bool bold);
    void setPickColumn(int col);
    bool isPickColumn(int col) const;

    // Widens each column to its widest text and heightens each row to its tallest, in the font
    // each cell is drawn with; the sizes set before are the least they keep.
    void fitCells();

private:
    QVector<bool> m_pick;
};
