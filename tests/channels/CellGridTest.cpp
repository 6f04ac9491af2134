/*
 * Drives a shown CellGrid bound to a ChannelTable with real mouse and key events, then checks its
 * geometry, selection and editing by reading the grid and the table back. Each test gets a fresh
 * table with one fixed row and column, laid out in a 300 x 200 window, so cellRect, scroll offsets
 * and click points are actual viewport pixels. Handlers installed on the grid (select, set-text,
 * key) are observed by recording the arguments they receive and, where they may, by changing the
 * text or key they are handed.
 */
#include "channels/CellGrid.h"
#include "codeplug/ChannelTable.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A 5 x 40 table with one fixed row and column, like the channel grid.
class CellGridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        table.setColCount(6);
        table.setRowCount(41);
        table.setFixedRows(1);
        table.setFixedCols(1);
        // Column 0 keeps its default width while columns 1 to 5 get 80 pixels each, so the body is
        // about 400 pixels wide inside a 300-pixel window, which leaves room for the horizontal
        // scroll the first test needs.
        for (int c = 1; c < 6; ++c)
            table.setColumnWidth(c, 80);
        grid.setTable(&table);
        grid.resize(300, 200);
        grid.show();
        // Clicks aim at cellRect centres, which only map to real pixels once the window is
        // exposed; the ASSERT stops the test here if it never is.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }
    void click(int col, int row)
    {
        // Uses the cell's rectangle as it is now, so a click still lands on the intended cell
        // after the view has scrolled.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.cellRect(col, row).center());
    }

    ChannelTable table;
    CellGrid grid;
};

TEST_F(CellGridTest, FixedRowsAndColumnsStayWhileTheRestScrolls)
{
    const QRect header = grid.cellRect(3, 1);
    const QRect number = grid.cellRect(1, 20);
    const QRect body = grid.cellRect(3, 20);
    // Scrolling by (40, 100) shifts fixed row 1 only sideways and fixed column 1 only vertically,
    // while a body cell such as (3, 20) moves by both offsets.
    grid.verticalScrollBar()->setValue(100);
    grid.horizontalScrollBar()->setValue(40);
    EXPECT_EQ(grid.cellRect(3, 1).top(), header.top());
    EXPECT_EQ(grid.cellRect(3, 1).left(), header.left() - 40);
    EXPECT_EQ(grid.cellRect(1, 20).left(), number.left());
    EXPECT_EQ(grid.cellRect(1, 20).top(), number.top() - 100);
    EXPECT_EQ(grid.cellRect(3, 20), body.translated(-40, -100));
    // cellAt must invert cellRect after scrolling, or clicks on a scrolled grid would pick the
    // wrong cell.
    EXPECT_EQ(grid.cellAt(grid.cellRect(3, 20).center()), QPoint(3, 20));
    // The hidden title row and column take no room.
    EXPECT_EQ(grid.cellRect(1, 1).topLeft(), QPoint(0, 0));
    EXPECT_TRUE(grid.cellRect(0, 2).isEmpty());
}

// The select handler is asked only about cells that are not fixed, and a false answer keeps the
// current cell, while mousePressed reports every press.
TEST_F(CellGridTest, SelectionAsksTheHandlerAndSkipsFixedCells)
{
    QList<QPoint> asked;
    bool allow = true;
    grid.setSelectHandler([&](int c, int r) {
        asked.append({c, r});
        return allow;
    });
    QList<QPoint> pressed;
    QObject::connect(&grid, &CellGrid::mousePressed, [&](Qt::MouseButton, Qt::KeyboardModifiers, int c, int r) { pressed.append({c, r}); });

    click(3, 4);
    EXPECT_EQ(grid.currentCol(), 3);
    EXPECT_EQ(grid.currentRow(), 4);
    click(3, 1); // a title cannot be selected, but the press is still reported
    EXPECT_EQ(grid.currentRow(), 4);
    allow = false;
    click(4, 5);
    EXPECT_EQ(grid.currentCol(), 3);
    // (3, 1) is missing from asked: a fixed title cell never reaches the handler.
    EXPECT_EQ(asked, (QList<QPoint>{{3, 4}, {4, 5}}));
    EXPECT_EQ(pressed, (QList<QPoint>{{3, 4}, {3, 1}, {4, 5}}));
}

TEST_F(CellGridTest, EditorCommitsThroughTheSetTextHandlerWhichMayChangeTheText)
{
    QList<QPoint> set;
    grid.setSetTextHandler([&](int c, int r, QString &text) {
        set.append({c, r});
        text = text.toUpper();
    });
    grid.setKeyHandler([](QChar &key) {
        if (key == QLatin1Char(','))
            key = QLatin1Char('.');
        else if (key == QLatin1Char('x'))
            key = QChar();
    });
    table.setReadOnly(2, 3, true);
    click(2, 3);
    // A read-only cell refuses to open the editor.
    EXPECT_FALSE(grid.startEditing());

    click(2, 2);
    ASSERT_TRUE(grid.startEditing());
    // The key handler turns ',' into '.' and drops 'x' by replacing it with a null QChar, so
    // typing "ab,xc" leaves "ab.c".
    QTest::keyClicks(grid.editor(), "ab,xc");
    EXPECT_EQ(grid.editor()->text(), "ab.c");
    // Return commits through the set-text handler, whose upper-casing is what reaches the table.
    QTest::keyClick(grid.editor(), Qt::Key_Return);
    EXPECT_FALSE(grid.isEditing());
    EXPECT_EQ(table.text(2, 2), "AB.C");
    EXPECT_EQ(set, (QList<QPoint>{{2, 2}}));

    // Leaving the editor unchanged sets nothing; Escape throws the typing away.
    ASSERT_TRUE(grid.startEditing());
    // Committing the unchanged text does not call the handler, so set stays at one entry.
    QTest::keyClick(grid.editor(), Qt::Key_Return);
    ASSERT_TRUE(grid.startEditing());
    QTest::keyClicks(grid.editor(), "zz");
    QTest::keyClick(grid.editor(), Qt::Key_Escape);
    EXPECT_EQ(table.text(2, 2), "AB.C");
    EXPECT_EQ(set.size(), 1);

    // Typing on a cell opens the editor with the typed key; a dropped key opens nothing.
    click(2, 5);
    // The key handler drops 'x' before anything opens, so no editor appears.
    QTest::keyClick(&grid, 'x');
    EXPECT_FALSE(grid.isEditing());
    QTest::keyClick(&grid, 'q');
    ASSERT_TRUE(grid.isEditing());
    EXPECT_EQ(grid.editor()->text(), "q");
    grid.endEditing();
    EXPECT_EQ(table.text(2, 5), "Q");

    // Writing the table directly raises no set-text event.
    table.setText(2, 6, "direct");
    // The second entry comes from committing "q" at (2, 5); the direct table write adds none.
    EXPECT_EQ(set.size(), 2);
}

TEST_F(CellGridTest, TitlesAreTheFirstVisibleRow)
{
    // Titles live in table row 1, the first row that is not hidden; gridColumnCount still counts
    // all six columns, the hidden one included.
    grid.setGridTitle(2, "RX");
    EXPECT_EQ(table.text(2, 1), "RX");
    EXPECT_EQ(grid.gridTitle(2), "RX");
    EXPECT_EQ(grid.gridColumnCount(), 6);
}

} // namespace
