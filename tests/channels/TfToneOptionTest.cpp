/*
 * Tests the tone picker dialog: the CTCSS, DCS-N and DCS-I tables it shows, and how a double-click
 * on a cell picks a tone. The radio buttons switch which table is visible and retitle the group
 * box. A double-click on a code in a pick column closes the dialog as accepted with PickedTone
 * set. A double-click elsewhere either does nothing (a number column) or closes it with nothing
 * picked (an empty cell). The table test checks the grid layout, the group order, the colours and
 * the bold pick columns cell by cell.
 */
#include "gui/channels/TfToneOption.h"
#include "gui/widgets/ToneTable.h"
#include "support/CoreFixture.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

class ToneOptionTest : public CoreFixture
{
protected:
    // The cell of a table that shows `text`.
    static QTableWidgetItem *cellOf(ToneTable *table, const QString &text)
    {
        const QList<QTableWidgetItem *> found = table->findItems(text, Qt::MatchExactly);
        // Exactly one match is required, so text that is missing or appears twice gives null, and
        // the double-click helper's assertion then fails.
        return found.size() == 1 ? found.first() : nullptr;
    }
    static void doubleClick(ToneTable *table, const QTableWidgetItem *cell)
    {
        // ASSERT returns only from this helper, so the calling test goes on and fails at its own
        // later checks.
        ASSERT_NE(cell, nullptr);
        const QPoint at = table->visualItemRect(cell).center();
        // A single click first selects the cell, then the double-click lands on the same point,
        // the cell's centre.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
    }
    static void choose(QRadioButton *button)
    {
        // Clicks 8 pixels in from the left at half height, so the click stays within the button's
        // own area.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }
};

TEST_F(ToneOptionTest, OpensOnCtcssAndPicksAnInvertedCodeFromTheDcsITable)
{
    TfToneOption picker;
    picker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    EXPECT_EQ(picker.windowTitle(), "Channel Tone Option");
    // The designed size, grown where the tables need more room to show whole.
    EXPECT_GE(picker.size().width(), 585);
    EXPECT_GE(picker.size().height(), 308);
    EXPECT_EQ(picker.gbList->title(), "CTCSS");
    EXPECT_TRUE(picker.gvCtcss->isVisible());
    EXPECT_FALSE(picker.gvDcsI->isVisible());

    choose(picker.rDCSI);
    EXPECT_EQ(picker.gbList->title(), "DCS-I");
    EXPECT_TRUE(picker.gvDcsI->isVisible());
    EXPECT_FALSE(picker.gvCtcss->isVisible());
    EXPECT_FALSE(picker.gvDcsN->isVisible());

    QTableWidgetItem *d023i = cellOf(picker.gvDcsI, "D023I");
    // The code sits in column 1 of its group; column 0 holds its running number.
    ASSERT_EQ(d023i, picker.gvDcsI->item(0, 1));
    // The number beside a code is not a pick column: nothing happens, and no cell opens an editor.
    doubleClick(picker.gvDcsI, picker.gvDcsI->item(0, 0));
    EXPECT_TRUE(picker.isVisible());
    EXPECT_TRUE(picker.PickedTone.isEmpty());
    EXPECT_TRUE(picker.gvDcsI->viewport()->findChildren<QLineEdit *>().isEmpty());
    EXPECT_EQ(picker.gvDcsI->item(0, 0)->text(), "1");
    doubleClick(picker.gvDcsI, d023i);
    EXPECT_FALSE(picker.isVisible());
    // Picking accepts the dialog, so a caller that runs exec() can tell a pick apart from a close.
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_EQ(picker.PickedTone, "D023I");
}

TEST_F(ToneOptionTest, TablesCarryTheirCodesColoursAndBoldPickColumns)
{
    TfToneOption picker;
    picker.show();
    ToneTable *ctcss = picker.gvCtcss;
    // 15 columns make 5 groups of code, tone and label, each running down 9 rows.
    ASSERT_EQ(ctcss->columnCount(), 15);
    ASSERT_EQ(ctcss->rowCount(), 9);
    // Filled down each group of code, tone and label before the next group begins.
    EXPECT_EQ(ctcss->item(0, 0)->text(), "01");
    EXPECT_EQ(ctcss->item(0, 1)->text(), "67.0");
    EXPECT_EQ(ctcss->item(0, 2)->text(), "XZ");
    EXPECT_EQ(ctcss->item(8, 1)->text(), "88.5");
    // Column 4 is the tone column of the second group, so it holds the tenth tone, right after
    // 88.5 in the first group's last row.
    EXPECT_EQ(ctcss->item(0, 4)->text(), "91.5");
    // Group 5, row 6: 4 full groups of 9 plus 6 gives 42 filled rows; the rows below are blank.
    EXPECT_EQ(ctcss->item(5, 13)->text(), "254.1");
    EXPECT_TRUE(ctcss->item(6, 13)->text().isEmpty());
    // The designed widths are the least a column keeps.
    EXPECT_GE(ctcss->columnWidth(0), 32);
    EXPECT_GE(ctcss->columnWidth(1), 43);
    EXPECT_GE(ctcss->rowHeight(0), 24);
    // The code, tone and label columns each have their own background colour.
    EXPECT_EQ(ctcss->item(2, 0)->background().color(), QColor(249, 141, 227));
    EXPECT_EQ(ctcss->item(2, 1)->background().color(), QColor(Qt::white));
    EXPECT_EQ(ctcss->item(2, 2)->background().color(), QColor(225, 249, 112));
    // An empty cell at the end keeps its group's colour.
    EXPECT_EQ(ctcss->item(8, 14)->background().color(), QColor(225, 249, 112));
    // Only the tone column is bold, marking it as the column a double-click picks from.
    EXPECT_TRUE(ctcss->item(3, 1)->font().bold());
    EXPECT_FALSE(ctcss->item(3, 0)->font().bold());
    EXPECT_TRUE(ctcss->isPickColumn(1));
    EXPECT_FALSE(ctcss->isPickColumn(2));

    ToneTable *n = picker.gvDcsN;
    ToneTable *i = picker.gvDcsI;
    for (ToneTable *dcs : {n, i}) {
        // DCS tables have 8 groups of number and code, so 16 columns of 11 rows.
        ASSERT_EQ(dcs->columnCount(), 16);
        ASSERT_EQ(dcs->rowCount(), 11);
        EXPECT_GE(dcs->columnWidth(0), 25);
        EXPECT_GE(dcs->columnWidth(1), 43);
        EXPECT_GE(dcs->rowHeight(0), 20);
    }
    EXPECT_EQ(n->item(0, 0)->text(), "1");
    EXPECT_EQ(n->item(0, 1)->text(), "D023N");
    EXPECT_EQ(i->item(0, 1)->text(), "D023I");
    EXPECT_EQ(i->item(0, 0)->text(), "1");
    EXPECT_EQ(n->item(8, 11)->text(), "D525N"); // number 64: group 6, row 9
    EXPECT_EQ(n->item(7, 15)->text(), "D754N"); // number 85: group 8, row 8
    // Number 85 is the last entry, so the ninth row of the last group and the cell before it are
    // empty.
    EXPECT_TRUE(n->item(8, 15)->text().isEmpty());
    EXPECT_TRUE(n->item(8, 14)->text().isEmpty());
    EXPECT_EQ(n->item(1, 0)->background().color(), QColor(47, 231, 220));
    // In the DCS tables the code column of each group is the pick column, here group 2's column 3.
    EXPECT_TRUE(i->item(1, 3)->font().bold());
    EXPECT_TRUE(i->isPickColumn(3));
    EXPECT_FALSE(i->isPickColumn(2));

    // Every cell centred, read-only and framed by the table's lines; no title row or column.
    for (ToneTable *t : {ctcss, n, i}) {
        SCOPED_TRACE(t->objectName().toStdString());
        EXPECT_TRUE(t->showGrid());
        EXPECT_EQ(t->gridStyle(), Qt::SolidLine);
        EXPECT_EQ(t->editTriggers(), QAbstractItemView::NoEditTriggers);
        EXPECT_FALSE(t->horizontalHeader()->isVisible());
        EXPECT_FALSE(t->verticalHeader()->isVisible());
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c) {
                const QTableWidgetItem *cell = t->item(r, c);
                ASSERT_NE(cell, nullptr) << r << "," << c;
                EXPECT_EQ(Qt::Alignment(cell->textAlignment()), Qt::AlignCenter) << r << "," << c;
                EXPECT_FALSE(cell->flags() & Qt::ItemIsEditable) << r << "," << c;
            }
    }
}

TEST_F(ToneOptionTest, PicksTonesTheDropDownListLacksAndEmptyCellsPickNothing)
{
    {
        TfToneOption picker;
        picker.show();
        doubleClick(picker.gvCtcss, cellOf(picker.gvCtcss, "206.5"));
        EXPECT_EQ(picker.PickedTone, "206.5");
    }
    {
        TfToneOption picker;
        picker.show();
        choose(picker.rDCSN);
        EXPECT_EQ(picker.gbList->title(), "DCS-N");
        doubleClick(picker.gvDcsN, cellOf(picker.gvDcsN, "D525N"));
        EXPECT_EQ(picker.PickedTone, "D525N");
    }
    {
        TfToneOption picker;
        picker.show();
        // An empty cell past the last CTCSS tone still closes the picker, but leaves PickedTone
        // empty.
        doubleClick(picker.gvCtcss, picker.gvCtcss->item(7, 13));
        EXPECT_FALSE(picker.isVisible());
        EXPECT_TRUE(picker.PickedTone.isEmpty());
    }
    {
        // Closed from the system menu: nothing picked.
        TfToneOption picker;
        picker.show();
        // close() closes the dialog without a double-click, so nothing is picked.
        picker.close();
        EXPECT_TRUE(picker.PickedTone.isEmpty());
    }
}

} // namespace
