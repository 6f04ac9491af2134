/*
 * Exercises the channel grid window TfChInfo end to end: mouse clicks and keys go to the grid, its
 * cell editor and the combo boxes laid over cells, and results are read back from the shared
 * Channels table, the document and its undo stack. The fixture shows a fresh window, waits until
 * it is exposed so that cell geometry is valid, and then clears the modified flag. click() turns a
 * channel and a column into a point on the grid or on its row header; type() and choose() build on
 * it. visibleBox() reports which of the five overlay boxes is shown, which is how tests learn what
 * a click opened.
 */
#include "core/app/Globals.h"
#include "core/base/TALL.h"
#include "core/codeplug/ChannelRules.h"
#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/ChannelTexts.h"
#include "core/codeplug/Codeplug.h"
#include "core/i18n/TLanguage.h"
#include "gui/channels/ChannelGridView.h"
#include "gui/channels/TfChInfo.h"
#include "gui/channels/TfToneOption.h"
#include "support/CoreFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QHeaderView>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QTest>
#include <QUndoStack>
#include <QTimer>

namespace {

class ChInfoTest : public CoreFixture
{
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        window = std::make_unique<TfChInfo>();
        window->show();
        // Cell and header geometry used by click() is only meaningful once the window is exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Clearing the flag after the window is shown leaves only the test's own actions able to
        // set it.
        Document->setModified(false);
    }
    void TearDown() override
    {
        window.reset();
        CoreFixture::TearDown();
    }

    // Clicks a channel's cell; the number column is the grid's row headers.
    void click(int col, int channel, Qt::KeyboardModifiers modifiers = {})
    {
        // The number column is hidden in the grid, so its clicks go to the vertical header. Header
        // sections count from 0 and channels from 1: channel 3 is section 2, clicked at its
        // vertical middle.
        if (col == ColNumber) {
            QHeaderView *numbers = grid()->verticalHeader();
            const QPoint at(numbers->width() / 2,
                            numbers->sectionViewportPosition(channel - 1) + numbers->sectionSize(channel - 1) / 2);
            QTest::mouseClick(numbers->viewport(), Qt::LeftButton, modifiers, at);
            return;
        }
        // Every other column is clicked at the centre of the grid's own cell rectangle.
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, modifiers, grid()->cellRect(channel, col).center());
    }
    // Yields null when no editor is open or the open one is not a line edit.
    QLineEdit *editor() const { return qobject_cast<QLineEdit *>(grid()->openEditor()); }
    // Types into a cell through the grid's editor, as a user does: click, type, Enter.
    void type(int col, int channel, const QString &keys)
    {
        click(col, channel);
        ASSERT_NE(editor(), nullptr) << "no editor on " << col << "," << channel;
        // Ctrl+A and Backspace clear whatever text the editor opened with, so the keys replace it;
        // empty keys leave an empty field, which erases the cell.
        QTest::keyClick(editor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor(), Qt::Key_Backspace);
        QTest::keyClicks(editor(), keys);
        QTest::keyClick(editor(), Qt::Key_Return);
    }
    ChannelGridView *grid() const { return window->gvData; }
    // Opens a box's list, moves in it with a key and takes the item, as a user does.
    void choose(QComboBox *box, Qt::Key key)
    {
        // Taking the item with Return in the popup goes through the same activation as a user's
        // pick.
        box->showPopup();
        QTest::keyClick(box->view(), key);
        QTest::keyClick(box->view(), Qt::Key_Return);
    }
    QString text(int col, int channel) const { return Channels->shownText(channel, col); }
    QString value(int col, int channel) const { return Channels->valueText(channel, col); }
    QComboBox *visibleBox() const
    {
        // The boxes are checked in a fixed order and the first visible one is returned; null means
        // no box is open, which several tests rely on.
        for (QComboBox *b : {window->cbQT, window->cbDQT, window->cbfsgl, window->cbkz, window->cbHave})
            if (b->isVisible())
                return b;
        return nullptr;
    }

    std::unique_ptr<TfChInfo> window;
};

TEST_F(ChInfoTest, FirstShowLaysOutTheTable)
{
    // These sizes are checked right after the first show.
    EXPECT_EQ(window->width(), 810);
    EXPECT_LE(window->height(), 480);
    ASSERT_EQ(grid()->model(), Channels);
    ASSERT_EQ(Channels->rowCount(), 16);
    EXPECT_EQ(Channels->title(ColNumber), "Channel No.");
    EXPECT_EQ(Channels->title(ColBusyLockout), "Busy Lockout");
    // Model column indexes are one less than the Col constants, so the RX title is at ColRx - 1.
    EXPECT_EQ(grid()->model()->headerData(ColRx - 1, Qt::Horizontal).toString(), "RX Frequency");
    // Vertical header 0 reads "1" and 15 reads "16": row titles are the channel numbers.
    EXPECT_EQ(grid()->model()->headerData(0, Qt::Vertical).toString(), "1");
    EXPECT_EQ(grid()->model()->headerData(15, Qt::Vertical).toString(), "16");
    EXPECT_EQ(grid()->channelColumnWidth(ColNumber), 80) << "the channel numbers stay at the left";
    // The number column itself is hidden; the row header shows the numbers instead.
    EXPECT_TRUE(grid()->isColumnHidden(ColNumber - 1));
    EXPECT_EQ(grid()->channelColumnWidth(ColRx), 90);
    EXPECT_EQ(grid()->channelColumnWidth(ColBusyLockout), 80);
    // Alignment is read on channel 4, a free row, so it depends on the column alone.
    const auto align = [](int col) { return Channels->data(Channels->cell(4, col), Qt::TextAlignmentRole).toInt(); };
    EXPECT_EQ(align(ColRx), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(align(ColPower), int(Qt::AlignHCenter | Qt::AlignVCenter));
    EXPECT_TRUE(Channels->isEditable(2, ColRx));
    // A free row allows RX to be typed but not TX.
    EXPECT_FALSE(Channels->isEditable(2, ColTx));
    EXPECT_EQ(window->lNone->text(), "None");
    // The table's no-tone text is the text of lNone.
    EXPECT_EQ(Channels->noToneText(), "None");
}

TEST_F(ChInfoTest, ReceiveFrequencyInAFreeRowMakesAChannelWithTheDefaults)
{
    // Row 1 is free, so the typed receive frequency creates the channel.
    type(ColRx, 1, "455");
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(text(ColRx, 1), "455.00000");
    EXPECT_EQ(value(ColNumber, 1), "1");
    EXPECT_EQ(text(ColTx, 1), "455.00000");
    EXPECT_EQ(text(ColDecode, 1), "None");
    ASSERT_TRUE(Document->channel(1));
    // The document stores 455.00000 as the integer 45500000, the shown text without its decimal
    // point, and the new channel equals NewChannel for that frequency.
    EXPECT_EQ(*Document->channel(1), NewChannel(45500000)) << "the document holds the new channel";
    EXPECT_EQ(text(ColEncode, 1), "None");
    EXPECT_EQ(text(ColPower, 1), "High");
    EXPECT_EQ(value(ColPower, 1), "1");
    EXPECT_EQ(text(ColWidth, 1), "Wide");
    EXPECT_EQ(value(ColWidth, 1), "0");
    for (int c : {ColScanAdd, ColBeatShift, ColBusyLockout}) {
        EXPECT_EQ(text(c, 1), "No");
        EXPECT_EQ(value(c, 1), "1");
    }
    EXPECT_TRUE(Channels->isEditable(1, ColTx));
    EXPECT_TRUE(Document->modified());
    // The next row stays free.
    EXPECT_TRUE(text(ColRx, 2).isEmpty());
}

TEST_F(ChInfoTest, TypedFrequenciesAreCheckedAndSnappedToTheRaster)
{
    struct Case
    {
        const char *typed;
        const char *stored;
        QString message; // empty: none
    };
    const Case cases[] = {
        {"460.0073", "460.00625", {}},
        {"460.007", "460.00500", {}},
        {"460.005", "460.00500", {}},
        {"460,0125", "460.01250", {}},     // a comma is taken as the decimal point
        {"4a6b0x.c1", "460.10000", {}},    // letters cannot be typed
        {"700", "470.00000", Language->ErrRange},
        {"650", "650.00000", Language->OutRange}, // the model's limit itself is allowed
        {"200", "450.00000", Language->ErrRange},
        {"440", "440.00000", Language->OutRange},
        {"1.2.3", "470.00000", Language->OutRange},
    };
    // Each case is typed into the next row, so every case starts in a free row.
    int row = 1;
    for (const Case &c : cases) {
        messages.clear();
        type(ColRx, row, QString::fromLatin1(c.typed));
        EXPECT_EQ(text(ColRx, row), QString::fromLatin1(c.stored)) << c.typed;
        if (c.message.isEmpty()) {
            EXPECT_EQ(messages.count(), 0) << c.typed << " " << messages.texts().join(',').toStdString();
        } else {
            ASSERT_EQ(messages.count(), 1) << c.typed;
            EXPECT_EQ(messages.asked()[0].caption, Language->Caution);
            EXPECT_EQ(messages.asked()[0].text, c.message) << c.typed;
            EXPECT_EQ(messages.asked()[0].type, MsgInformation);
        }
        // Every case, including the clamped ones, leaves its row in use.
        EXPECT_EQ(value(ColNumber, row), "1");
        ++row;
    }
    // A TX entry is checked the same way but does not touch the rest of the row.
    messages.clear();
    // 465.0073 snaps to the 6.25 kHz raster like an RX entry, to 465.00625, while RX stays
    // 460.00625.
    type(ColTx, 1, "465.0073");
    EXPECT_EQ(text(ColTx, 1), "465.00625");
    EXPECT_EQ(text(ColRx, 1), "460.00625");
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(ChInfoTest, TheDecimalPointCanBeTypedWhateverTheNumberFormat)
{
    // The locale is restored in the destructor, so it comes back even when an assertion ends the
    // test early.
    struct CommaLocale
    {
        QLocale saved;
        CommaLocale() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
        ~CommaLocale() { QLocale::setDefault(saved); }
    } comma;
    type(ColRx, 1, "460,0125");
    type(ColRx, 2, "461.05");
    // Under a comma locale both "," and "." are accepted, and the stored text always uses a point.
    EXPECT_EQ(text(ColRx, 1), "460.01250");
    EXPECT_EQ(text(ColRx, 2), "461.05000");
    EXPECT_EQ(messages.count(), 0) << messages.texts().join(',').toStdString();
    click(ColDecode, 1);
    ASSERT_EQ(visibleBox(), window->cbQT);
    window->cbQT->lineEdit()->selectAll();
    // The keys go to the box itself, and its comma also becomes a point: "67,0" is stored as
    // "67.0".
    QTest::keyClicks(window->cbQT, "67,0");
    QTest::keyClick(window->cbQT, Qt::Key_Return);
    EXPECT_EQ(text(ColDecode, 1), "67.0");
}

TEST_F(ChInfoTest, ErasingReceiveFreesTheRowAndErasingTransmitLeavesAChannelWithoutIt)
{
    type(ColRx, 1, "460.05");
    type(ColRx, 2, "461.05");
    // Erasing TX on channel 2 leaves the channel with its number value and power.
    type(ColTx, 2, "");
    EXPECT_TRUE(text(ColTx, 2).isEmpty());
    EXPECT_EQ(value(ColNumber, 2), "1");
    EXPECT_EQ(text(ColPower, 2), "High");

    // Erasing RX frees the whole row, both texts and values.
    type(ColRx, 1, "");
    EXPECT_TRUE(value(ColNumber, 1).isEmpty());
    for (int c = ColRx; c <= ColBusyLockout; ++c) {
        EXPECT_TRUE(text(c, 1).isEmpty()) << c;
        EXPECT_TRUE(value(c, 1).isEmpty()) << c;
    }
    EXPECT_FALSE(Channels->isEditable(1, ColTx));
    // The TX cell of a free row opens no editor.
    click(ColTx, 1);
    EXPECT_EQ(grid()->openEditor(), nullptr);
}

TEST_F(ChInfoTest, BoxesOpenOnlyOverCellsThatTakeThem)
{
    type(ColRx, 1, "460.05");
    type(ColRx, 2, "461.05");
    type(ColTx, 2, "");

    // Row 3 is free and row 2 has no TX frequency; neither may open a box.
    click(ColDecode, 3); // a free row
    EXPECT_EQ(visibleBox(), nullptr);
    click(ColPower, 3);
    EXPECT_EQ(visibleBox(), nullptr);
    click(ColEncode, 2); // no TX frequency
    EXPECT_EQ(visibleBox(), nullptr);

    // The flag is saved, cleared to check that opening a box writes nothing, and restored
    // afterwards.
    const bool modified = Document->modified();
    Document->setModified(false);
    click(ColDecode, 2);
    ASSERT_EQ(visibleBox(), window->cbQT);
    EXPECT_EQ(window->cbQT->currentText(), "None");
    const QRect cell = grid()->cellRect(2, ColDecode);
    // The box's position is the cell's top left mapped from the grid viewport into window
    // coordinates.
    EXPECT_EQ(window->cbQT->pos(), grid()->viewport()->mapTo(window.get(), cell.topLeft())) << "laid over its cell";
    EXPECT_EQ(window->cbQT->width(), cell.width());
    // Laying a box over a cell is no edit.
    EXPECT_FALSE(Document->modified());
    Document->setModified(modified);

    click(ColEncode, 1);
    EXPECT_EQ(visibleBox(), window->cbDQT);
    click(ColWidth, 1);
    EXPECT_EQ(visibleBox(), window->cbkz);
    // A new channel has width item 0, and busy lockout "No" is item 1.
    EXPECT_EQ(window->cbkz->currentIndex(), 0);
    click(ColBusyLockout, 1);
    EXPECT_EQ(visibleBox(), window->cbHave);
    EXPECT_EQ(window->cbHave->currentIndex(), 1);
    // Escape closes the box and leaves the cell as it was, also after a choice in the box,
    // which was written at once.
    QUndoStack &history = Document->undoStack();
    const int steps = history.count();
    // Home picks item 0, "Yes", which is written at once; Escape then takes it back.
    QTest::keyClick(window->cbHave, Qt::Key_Home);
    EXPECT_EQ(text(ColBusyLockout, 1), "Yes");
    QTest::keyClick(window->cbHave, Qt::Key_Escape);
    EXPECT_EQ(history.count(), steps) << "no trace in the history";
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(visibleBox(), nullptr);
    EXPECT_EQ(text(ColBusyLockout, 1), "No");
}

TEST_F(ChInfoTest, ToneBoxesFilterKeysAndStoreTheToneTextRule)
{
    type(ColRx, 1, "460.05");
    struct Case
    {
        const char *typed;
        const char *stored;
        // Whether the user is told: the rule stored another tone than the one typed.
        bool told;
    };
    const Case cases[] = {
        {"d023n", "D023N", false}, {"D089N", "D777N", true}, {"88", "88.0", false},  {"D023i", "D023I", false},
        {"D0x2y3zN", "D023N", false}, {"67,0", "67.0", false}, {"", "None", false}, {"D023", "D023N", false},
        {"300", "290.0", true},     {"023", "30.0", true},     {"D999N", "D777N", true},
    };
    for (const Case &c : cases) {
        messages.clear();
        click(ColDecode, 1);
        QComboBox *box = visibleBox();
        ASSERT_EQ(box, window->cbQT);
        box->lineEdit()->selectAll();
        // Backspace over the selected text empties the box before the case is typed.
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        // The flag is cleared just before Return, so Document->modified() shows that Return wrote,
        // even when the stored text is unchanged from the previous case.
        Document->setModified(false);
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_FALSE(box->isVisible());
        EXPECT_TRUE(grid()->hasFocus());
        // Closing the box with Enter also moves the current cell down to channel 2.
        EXPECT_EQ(grid()->currentChannel(), 2) << "Enter moves down";
        EXPECT_EQ(text(ColDecode, 1), QString::fromLatin1(c.stored)) << c.typed;
        EXPECT_TRUE(Document->modified());
        if (c.told) {
            ASSERT_EQ(messages.count(), 1) << c.typed;
            // Only the start is compared, because the message goes on past the adjusted-paste
            // text.
            EXPECT_TRUE(messages.texts()[0].startsWith(
                Language->PasteAdjusted.arg(1).arg(Channels->title(ColDecode), QString::fromLatin1(c.typed), c.stored)))
                << messages.texts()[0].toStdString();
        } else {
            EXPECT_EQ(messages.count(), 0) << c.typed;
        }
    }
    // Choosing an item writes it at once; the no-tone item gives the no-tone text.
    click(ColEncode, 1);
    ASSERT_EQ(visibleBox(), window->cbDQT);
    // activated is emitted by hand because setCurrentIndex alone does not emit it; item 40 is
    // "D023N" and item 0 the no-tone item.
    window->cbDQT->setCurrentIndex(40);
    emit window->cbDQT->activated(40);
    EXPECT_EQ(text(ColEncode, 1), "D023N");
    window->cbDQT->setCurrentIndex(0);
    emit window->cbDQT->activated(0);
    EXPECT_EQ(text(ColEncode, 1), "None");
}

TEST_F(ChInfoTest, ListBoxesWriteTheirIndexAndText)
{
    type(ColRx, 1, "460.05");
    click(ColPower, 1);
    ASSERT_EQ(visibleBox(), window->cbfsgl);
    Document->setModified(false);
    // Up from the default "High" takes "Low", stored as 0.
    choose(window->cbfsgl, Qt::Key_Up);
    EXPECT_EQ(text(ColPower, 1), "Low");
    EXPECT_EQ(value(ColPower, 1), "0");
    EXPECT_TRUE(Document->modified());
    click(ColScanAdd, 1);
    ASSERT_EQ(visibleBox(), window->cbHave);
    // Up in the yes/no list on scan add goes from "No" to "Yes", value 0; the next flag column
    // stays untouched.
    choose(window->cbHave, Qt::Key_Up);
    EXPECT_EQ(text(ColScanAdd, 1), "Yes");
    EXPECT_EQ(value(ColScanAdd, 1), "0");
    EXPECT_EQ(text(ColBeatShift, 1), "No");
    // Focus loss hides the box.
    click(ColRx, 2);
    EXPECT_EQ(visibleBox(), nullptr);
}

TEST_F(ChInfoTest, EveryEditInTheGridIsOneNamedStepThatUndoes)
{
    QUndoStack &history = Document->undoStack();
    type(ColRx, 2, "460.05");
    click(ColPower, 2);
    ASSERT_EQ(visibleBox(), window->cbfsgl);
    choose(window->cbfsgl, Qt::Key_Up);
    // Clicking another cell ends the box, so its step has been recorded before the count is
    // checked.
    click(ColRx, 3);
    ASSERT_EQ(history.count(), 2);
    EXPECT_EQ(history.text(0), Language->StepEditChannel.arg(2));
    EXPECT_EQ(history.text(1), Language->StepEditChannel.arg(2));

    // However often a box's value changes while it is open, the box makes one step, and none
    // when it ends on the value it began with.
    click(ColPower, 2);
    ASSERT_EQ(visibleBox(), window->cbfsgl);
    // End and Home switch between the last and first item; this run ends on "Low", the value it
    // began with, so no step is added and no redo is left.
    for (Qt::Key key : {Qt::Key_End, Qt::Key_Home, Qt::Key_End, Qt::Key_Home})
        QTest::keyClick(window->cbfsgl, key);
    QTest::keyClick(window->cbfsgl, Qt::Key_Return);
    EXPECT_EQ(text(ColPower, 2), "Low");
    EXPECT_EQ(history.count(), 2);
    EXPECT_FALSE(history.canRedo());
    click(ColPower, 2);
    // This run ends on "High", so the box adds exactly one step, the third.
    for (Qt::Key key : {Qt::Key_End, Qt::Key_Home, Qt::Key_End})
        QTest::keyClick(window->cbfsgl, key);
    QTest::keyClick(window->cbfsgl, Qt::Key_Return);
    EXPECT_EQ(text(ColPower, 2), "High");
    EXPECT_EQ(history.count(), 3);
    history.undo();
    EXPECT_EQ(text(ColPower, 2), "Low") << "one undo takes the whole box back";

    // Undoing the first box's step brings back the new channel's default power, High, stored as 1.
    history.undo();
    EXPECT_EQ(text(ColPower, 2), "High");
    EXPECT_EQ(Document->channel(2)->power, 1);
    // The first step, the RX entry, undoes to a free row.
    history.undo();
    EXPECT_FALSE(Document->channel(2));
    EXPECT_TRUE(text(ColRx, 2).isEmpty()) << "the grid shows what the document holds";
    EXPECT_FALSE(Channels->isEditable(2, ColTx));
    history.redo();
    EXPECT_EQ(text(ColRx, 2), "460.05000");
}

TEST_F(ChInfoTest, TransmitTypedIntoARowNotInUseMakesNoChannel)
{
    // A batch run leaves the TX cells of free rows editable; a channel still needs its RX.
    Channels->openTxCells();
    click(ColTx, 4);
    ASSERT_NE(editor(), nullptr);
    // The keys go into the editor of row 4, which has no RX frequency.
    QTest::keyClicks(editor(), "455");
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_FALSE(Document->channel(4));
    EXPECT_TRUE(text(ColTx, 4).isEmpty());
    // A refused entry leaves no step in the history.
    EXPECT_EQ(Document->undoStack().count(), 0);
}

TEST_F(ChInfoTest, ClickingChannelNumbersSelectsRowsAndShiftAndCtrlExtendTheSelection)
{
    ASSERT_GT(window->currentChannel(), 0);
    // Before any click, the current channel alone counts as the selection.
    EXPECT_EQ(window->selectedChannels(), QList<int> {window->currentChannel()}) << "nothing selected yet";

    const auto pick = [&](int channel, Qt::KeyboardModifiers modifiers) { click(ColNumber, channel, modifiers); };
    const struct
    {
        int channel;
        Qt::KeyboardModifiers modifiers;
        QList<int> selected;
    } steps[] = {
        {3, Qt::NoModifier, {3}},
        {6, Qt::ShiftModifier, {3, 4, 5, 6}},
        {1, Qt::ShiftModifier, {1, 2, 3}}, // Shift extends from the last plain click
        {5, Qt::ControlModifier, {1, 2, 3, 5}},
        {2, Qt::ControlModifier, {1, 3, 5}},
        {7, Qt::ControlModifier | Qt::ShiftModifier, {1, 2, 3, 4, 5, 6, 7}}, // adds 2 to 7
        {4, Qt::NoModifier, {4}},
    };
    for (const auto &s : steps) {
        pick(s.channel, s.modifiers);
        EXPECT_EQ(window->selectedChannels(), s.selected) << s.channel;
        // Every click also makes the clicked channel current.
        EXPECT_EQ(window->currentChannel(), s.channel);
    }
    // Selection model rows count from 0: row 3 is channel 4, selected by the last plain click, and
    // row 4 is channel 5, which is not.
    EXPECT_TRUE(grid()->selectionModel()->isRowSelected(3)) << "selected rows are marked";
    EXPECT_FALSE(grid()->selectionModel()->isRowSelected(4));

    // A click into a cell ends the selection; the current row's channel stands for it.
    click(ColPower, 8);
    EXPECT_EQ(window->currentChannel(), 8);
    EXPECT_EQ(window->selectedChannels(), QList<int> {8});
    EXPECT_FALSE(grid()->selectionModel()->isRowSelected(3));

    // Neither the corner above the numbers nor a column title selects anything: copy, paste
    // and delete work on channels.
    QWidget *corner = grid()->findChild<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(corner, nullptr);
    QTest::mouseClick(corner, Qt::LeftButton);
    EXPECT_EQ(window->selectedChannels(), QList<int> {8});
    QHeaderView *titles = grid()->horizontalHeader();
    // The click lands 5 pixels inside the TX title, at model column ColTx - 1.
    QTest::mouseClick(titles->viewport(), Qt::LeftButton, {},
                      QPoint(titles->sectionViewportPosition(ColTx - 1) + 5, titles->height() / 2));
    EXPECT_FALSE(grid()->selectionModel()->isColumnSelected(ColTx - 1));
    EXPECT_EQ(window->selectedChannels(), QList<int> {8});
}

// Shift+click selects cells of a column; a single copied value pastes into each of them, or
// into the current cell alone when none is selected.
TEST_F(ChInfoTest, ASingleValuePastesIntoTheCellsSelectedInTheCurrentColumn)
{
    for (int channel : {1, 2, 3, 4})
        type(ColRx, channel, "460.05");
    click(ColDecode, 2);
    // The click on decode opened its box; closing it lets the Shift-click select cells in the
    // grid.
    grid()->closeOpenEditor(false);
    click(ColDecode, 4, Qt::ShiftModifier);
    EXPECT_EQ(grid()->selectedChannelsInColumn(ColDecode), (QList<int>{2, 3, 4}));

    // A single value with a line end still counts as one value, and "D023" is stored as "D023N"
    // without a message.
    QApplication::clipboard()->setText(QStringLiteral("D023\n"));
    window->PasteClipboard();
    for (int channel : {2, 3, 4})
        EXPECT_EQ(text(ColDecode, channel), "D023N") << channel;
    // Channel 1 lies outside the selected cells and keeps the no-tone text.
    EXPECT_EQ(text(ColDecode, 1), "None");
    EXPECT_EQ(messages.count(), 0) << messages.texts().join('\n').toStdString();

    click(ColTx, 1);
    grid()->closeOpenEditor(false);
    // With no cells selected, the pasted value goes into the current TX cell of channel 1 alone.
    QApplication::clipboard()->setText(QStringLiteral("462.5"));
    window->PasteClipboard();
    EXPECT_EQ(text(ColTx, 1), "462.50000");
    EXPECT_EQ(text(ColTx, 2), "460.05000");
}

TEST_F(ChInfoTest, DeleteEmptiesTheCurrentCellOrTakesTheSelectedChannelsOutOfUse)
{
    for (int channel : {1, 2, 3}) {
        type(ColRx, channel, "460.05");
        // Each channel gets a decode tone, so emptying it can be seen.
        click(ColDecode, channel);
        QTest::keyClicks(visibleBox(), "88.5");
        QTest::keyClick(visibleBox(), Qt::Key_Return);
    }
    QUndoStack &history = Document->undoStack();
    // Only steps made by DeleteSelection are counted from here on.
    const int steps = history.count();

    // A tone or TX cell is emptied, the channel stays.
    grid()->setCurrentCell(1, ColDecode);
    window->DeleteSelection();
    EXPECT_EQ(text(ColDecode, 1), "None");
    grid()->setCurrentCell(1, ColTx);
    // Each cell deleted is its own step, named after the channel.
    window->DeleteSelection();
    EXPECT_TRUE(text(ColTx, 1).isEmpty());
    EXPECT_EQ(text(ColRx, 1), "460.05000");
    EXPECT_EQ(history.count(), steps + 2);
    EXPECT_EQ(history.text(steps), Language->StepEditChannel.arg(1));

    // A list cell cannot be empty: nothing changes.
    grid()->setCurrentCell(2, ColPower);
    window->DeleteSelection();
    EXPECT_EQ(text(ColPower, 2), "High");
    EXPECT_EQ(text(ColDecode, 2), "88.5");
    EXPECT_EQ(history.count(), steps + 2);

    // Selected rows go out of use as one step.
    click(ColNumber, 2);
    // Channels 2 and 3 are selected through the row numbers, so DeleteSelection works on whole
    // channels.
    click(ColNumber, 3, Qt::ShiftModifier);
    window->DeleteSelection();
    EXPECT_FALSE(Document->channel(2));
    EXPECT_FALSE(Document->channel(3));
    EXPECT_TRUE(Document->channel(1));
    // Taking both channels out of use is a single step with its own name.
    EXPECT_EQ(history.count(), steps + 3);
    EXPECT_EQ(history.text(steps + 2), Language->StepDeleteChannels);
}

TEST_F(ChInfoTest, CloseEditorsCommitsWhatWasTypedAndHidesTheBoxes)
{
    type(ColRx, 1, "460.05");
    click(ColDecode, 1);
    // "100" is typed but not confirmed; CloseEditors writes it, stored as "100.0".
    QTest::keyClicks(visibleBox(), "100");
    window->CloseEditors();
    EXPECT_EQ(visibleBox(), nullptr);
    EXPECT_EQ(text(ColDecode, 1), "100.0");

    click(ColRx, 2);
    // The same holds for the grid's line editor.
    QTest::keyClicks(editor(), "462");
    window->CloseEditors();
    EXPECT_EQ(grid()->openEditor(), nullptr);
    EXPECT_EQ(text(ColRx, 2), "462.00000");
}

TEST_F(ChInfoTest, DoubleClickInAToneBoxPicksFromThePicker)
{
    type(ColRx, 1, "460.05");
    click(ColEncode, 1);
    ASSERT_EQ(visibleBox(), window->cbDQT);
    bool picked = false;
    // The zero timer runs once events are processed, which here is inside the modal picker opened
    // by the double-click, so the picker can be driven before mouseDClick returns.
    QTimer::singleShot(0, [&] {
        auto *picker = qobject_cast<TfToneOption *>(QApplication::activeModalWidget());
        if (!picker) {
            // Whatever opened instead must not hold the test up.
            if (QWidget *other = QApplication::activeModalWidget())
                other->close();
            FAIL() << "the tone picker did not open";
        }
        QTest::mouseClick(picker->rDCSI, Qt::LeftButton, {}, QPoint(8, picker->rDCSI->height() / 2));
        // The click selects row 0, column 1 of gvDcsI and the double-click takes it; the test
        // expects "D023I".
        const QPoint at = picker->gvDcsI->visualRect(picker->gvDcsI->model()->index(0, 1)).center();
        QTest::mouseClick(picker->gvDcsI->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(picker->gvDcsI->viewport(), Qt::LeftButton, {}, at);
        picked = true;
    });
    Document->setModified(false);
    QTest::mouseDClick(window->cbDQT->lineEdit(), Qt::LeftButton);
    EXPECT_TRUE(picked);
    EXPECT_EQ(text(ColEncode, 1), "D023I");
    EXPECT_EQ(window->cbDQT->currentText(), "D023I");
    EXPECT_TRUE(Document->modified());
}

TEST_F(ChInfoTest, RelabelGridRederivesShownTextsFromValuesAndKeepsModified)
{
    type(ColRx, 1, "460.05");
    type(ColRx, 2, "461.05");
    click(ColDecode, 2);
    QTest::keyClicks(visibleBox(), "88");
    QTest::keyClick(visibleBox(), Qt::Key_Return);
    // The flag is cleared so that relabeling can be checked to set nothing.
    Document->setModified(false);

    QFile file(pathOf("Test.Ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file relabels single items by index: cbQT.5 must not change item 5, which still reads
    // "77.0" below.
    file.write("[fChInfo]\ncbQT.0=Off\ncbQT.5=ignored\ncbDQT.0=Off\ncbfsgl.1=Hi\ncbkz.0=W\ncbHave.1=N\nBColText.1=RX\n");
    file.close();
    ALL->LanguageName = "Test";
    window->RelabelGrid();

    EXPECT_EQ(Channels->title(ColRx), "RX");
    // Shown texts are derived again from stored values: both channels' no-tone items become "Off",
    // and a typed tone keeps its text.
    EXPECT_EQ(text(ColDecode, 1), "Off");
    EXPECT_EQ(text(ColEncode, 1), "Off");
    EXPECT_EQ(text(ColDecode, 2), "88.0");
    EXPECT_EQ(text(ColPower, 1), "Hi");
    EXPECT_EQ(text(ColWidth, 1), "W");
    EXPECT_EQ(text(ColBusyLockout, 1), "N");
    // Values stay as they were; only their texts change, so power 1 reads "Hi" and busy lockout 1
    // reads "N".
    EXPECT_EQ(value(ColPower, 1), "1");
    EXPECT_EQ(value(ColBusyLockout, 1), "1");
    // A free row stays empty after relabeling.
    EXPECT_TRUE(text(ColDecode, 3).isEmpty());
    EXPECT_EQ(window->lNone->text(), "Off");
    EXPECT_EQ(Channels->noToneText(), "Off");
    EXPECT_EQ(Channels->itemText(ColPower, 1), "Hi");
    EXPECT_EQ(window->cbQT->itemText(5), "77.0");
    EXPECT_FALSE(Document->modified());
    // The Relabeling flag is off again once RelabelGrid returns.
    EXPECT_FALSE(ALL->Relabeling);
    // A new channel takes the new texts.
    type(ColRx, 3, "462");
    EXPECT_EQ(text(ColDecode, 3), "Off");
    EXPECT_EQ(text(ColScanAdd, 3), "N");
}

// The table takes its texts from the language layer, not from the window; they must be what the
// window shows: its titles, the first item of its decode tone box as the no-tone text, its lists.
TEST_F(ChInfoTest, TheTableSaysWhatTheWindowShowsInEveryLanguage)
{
    // Rebuilds a ChannelTexts from what a window shows: titles from BColText, the no-tone text
    // from lNone, and the power, width and yes/no lists from the items of cbfsgl, cbkz and cbHave.
    const auto shownBy = [](const TfChInfo &w) {
        ChannelTexts t;
        for (int c = 0; c < int(t.titles.size()); ++c)
            t.titles[c] = w.BColText->item(c)->text();
        t.noTone = w.lNone->text();
        const std::pair<QComboBox *, QStringList *> lists[] = {{w.cbfsgl, &t.power}, {w.cbkz, &t.width},
                                                               {w.cbHave, &t.yesNo}};
        for (const auto &[box, items] : lists)
            for (int i = 0; i < box->count(); ++i)
                items->append(box->itemText(i));
        return t;
    };
    EXPECT_EQ(Channels->texts(), shownBy(*window));
    // With no language file loaded, the table holds the built-in texts.
    EXPECT_EQ(Channels->texts(), BuiltInChannelTexts());

    QFile file(pathOf("Test.Ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[fChInfo]\nBColText.0=Nr.\nBColText.9=Busy\ncbQT.0=Off\nlNone.Caption=Nothing\ncbfsgl.0=Lo\n"
               "cbkz.1=Nar\ncbHave.0=Ja\n");
    file.close();
    ALL->LanguageName = "Test";
    // Language index 0 still shows the built-in texts when a window is first shown, while index 1
    // takes the file's texts.
    for (int index : {0, 1}) {
        ALL->LanguageIndex = index;
        TfChInfo other;
        other.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
        EXPECT_EQ(Channels->texts(), shownBy(other)) << "first shown with language " << index;
        EXPECT_EQ(Channels->texts() == BuiltInChannelTexts(), index == 0);
    }
    // A change of language re-labels the window from the file, also to the first language.
    ALL->LanguageIndex = 0;
    window->RelabelGrid();
    EXPECT_EQ(Channels->texts(), shownBy(*window));
    EXPECT_EQ(Channels->texts().titles[0], "Nr.");
    EXPECT_EQ(Channels->texts().noTone, "Off");
}

TEST_F(ChInfoTest, TheKeyboardMovesBetweenCellsAndEditsThem)
{
    type(ColRx, 1, "460.05");
    grid()->setCurrentCell(1, ColRx);
    grid()->setFocus();
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int channel;
        int col;
    } moves[] = {
        {Qt::Key_Right, {}, 1, ColTx},       {Qt::Key_Tab, {}, 1, ColDecode},
        {Qt::Key_Backtab, Qt::ShiftModifier, 1, ColTx}, {Qt::Key_Down, {}, 2, ColTx},
        {Qt::Key_Left, {}, 2, ColRx},        {Qt::Key_Up, {}, 1, ColRx},
    };
    for (const auto &m : moves) {
        QTest::keyClick(grid(), m.key, m.modifiers);
        EXPECT_EQ(grid()->currentChannel(), m.channel) << m.key;
        EXPECT_EQ(grid()->currentColumn(), m.col) << m.key;
        EXPECT_EQ(grid()->openEditor(), nullptr) << "moving is no editing";
    }

    // A digit starts editing a frequency with that digit; Enter writes it and moves down.
    grid()->setCurrentCell(3, ColRx);
    // The first digit opens the editor with that digit as its text.
    QTest::keyClick(grid(), Qt::Key_4);
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->text(), "4");
    QTest::keyClicks(editor(), "61.5");
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_EQ(text(ColRx, 3), "461.50000");
    // Enter writes the entry and moves from channel 3 to 4.
    EXPECT_EQ(grid()->currentChannel(), 4);
    EXPECT_EQ(grid()->openEditor(), nullptr);
    // A letter starts nothing on a frequency.
    QTest::keyClick(grid(), Qt::Key_X);
    EXPECT_EQ(grid()->openEditor(), nullptr);
    // Keys on cells that take no editor change nothing, here or in another channel that
    // shows what was typed (channel 1 holds 460.05000 and "High").
    for (const auto &[col, key] : {std::pair{int(ColTx), Qt::Key_4}, std::pair{int(ColPower), Qt::Key_H},
                                   std::pair{int(ColDecode), Qt::Key_N}}) {
        // Channel 6 is free, so none of these cells takes an editor or a box.
        grid()->setCurrentCell(6, col);
        QTest::keyClick(grid(), key);
        EXPECT_EQ(grid()->currentChannel(), 6) << col;
        EXPECT_EQ(grid()->currentColumn(), col);
        EXPECT_EQ(grid()->openEditor(), nullptr);
    }
    // Channel 1 keeps its TX text, so the keys typed in channel 6 went nowhere.
    EXPECT_EQ(text(ColTx, 1), "460.05000");

    // Up and Down in the editor keep the text and move.
    grid()->setCurrentCell(5, ColRx);
    QTest::keyClick(grid(), Qt::Key_4);
    QTest::keyClicks(editor(), "62");
    // Up writes "462" and moves from channel 5 to 4.
    QTest::keyClick(editor(), Qt::Key_Up);
    EXPECT_EQ(text(ColRx, 5), "462.00000");
    EXPECT_EQ(grid()->currentChannel(), 4);
    EXPECT_EQ(grid()->openEditor(), nullptr);

    // F2 edits the text as it stands; Escape leaves the cell as it was.
    grid()->setCurrentCell(3, ColRx);
    QTest::keyClick(grid(), Qt::Key_F2);
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->text(), "461.50000");
    QTest::keyClicks(editor(), "9");
    QTest::keyClick(editor(), Qt::Key_Escape);
    EXPECT_EQ(grid()->openEditor(), nullptr);
    EXPECT_EQ(text(ColRx, 3), "461.50000");

    // Typing into a tone cell opens its box with what was typed.
    grid()->setCurrentCell(1, ColEncode);
    QTest::keyClick(grid(), Qt::Key_6);
    ASSERT_EQ(visibleBox(), window->cbDQT);
    // The focus is in the box opened by "6", so "7" makes "67", stored as "67.0".
    QTest::keyClicks(QApplication::focusWidget(), "7");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(text(ColEncode, 1), "67.0");
    EXPECT_EQ(grid()->currentChannel(), 2);

    // Tab in a box writes what was typed and goes on to the next cell.
    click(ColDecode, 1);
    ASSERT_EQ(visibleBox(), window->cbQT);
    QTest::keyClicks(window->cbQT, "88");
    QTest::keyClick(window->cbQT, Qt::Key_Tab);
    EXPECT_EQ(text(ColDecode, 1), "88.0");
    // Tab goes on from decode to encode.
    EXPECT_EQ(grid()->currentColumn(), ColEncode);

    // Tab in an open list takes the item it shows and goes on to the next cell.
    click(ColPower, 1);
    ASSERT_EQ(visibleBox(), window->cbfsgl);
    window->cbfsgl->showPopup();
    QTest::keyClick(window->cbfsgl->view(), Qt::Key_Up);
    // Up moves the list from "High" to "Low", and Tab takes that item.
    QTest::keyClick(window->cbfsgl->view(), Qt::Key_Tab);
    EXPECT_EQ(text(ColPower, 1), "Low");
    EXPECT_FALSE(window->cbfsgl->view()->isVisible());
    EXPECT_EQ(grid()->currentColumn(), ColWidth);
    // Moving with Tab onto width opens that cell's box at once.
    EXPECT_EQ(visibleBox(), window->cbkz) << "the next cell's box is open";
    window->cbkz->showPopup();
    QTest::keyClick(window->cbkz->view(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(grid()->currentColumn(), ColPower);
    // The width box is closed before the next check.
    grid()->closeOpenEditor(false);

    // Up and Down in a closed list leave the value and move to the next row.
    Channels->setData(Channels->cell(1, ColPower), 1);
    click(ColPower, 1);
    ASSERT_EQ(visibleBox(), window->cbfsgl);
    QTest::keyClick(window->cbfsgl, Qt::Key_Up);
    EXPECT_EQ(text(ColPower, 1), "High");
    EXPECT_EQ(visibleBox(), nullptr);
    EXPECT_EQ(grid()->currentChannel(), 1);
    EXPECT_EQ(grid()->currentColumn(), ColPower);

    // A box written through its list closes and writes when the cells scroll away under it.
    click(ColPower, 1);
    ASSERT_EQ(visibleBox(), window->cbfsgl);
    choose(window->cbfsgl, Qt::Key_Up);
    // The window is made short enough for the grid to scroll.
    window->resize(window->width(), 120);
    QApplication::processEvents();
    ASSERT_GT(grid()->verticalScrollBar()->maximum(), 0);
    // Scrolling to the bottom takes channel 1 out of view, which closes the box and writes its
    // item.
    grid()->verticalScrollBar()->setValue(grid()->verticalScrollBar()->maximum());
    EXPECT_EQ(visibleBox(), nullptr);
    EXPECT_EQ(grid()->openEditor(), nullptr);
    EXPECT_EQ(text(ColPower, 1), "Low");
}

TEST_F(ChInfoTest, ToneBoxesOfferTheToneListWhileTyping)
{
    type(ColRx, 1, "460.05");
    click(ColDecode, 1);
    QComboBox *box = visibleBox();
    ASSERT_EQ(box, window->cbQT);
    ASSERT_NE(box->completer(), nullptr);
    // The offered list only pops up; it never fills in text on its own.
    EXPECT_EQ(box->completer()->completionMode(), QCompleter::PopupCompletion) << "offered, never typed for the user";
    box->lineEdit()->selectAll();
    QTest::keyClicks(box, "88");
    EXPECT_EQ(box->completer()->completionPrefix(), "88");
    EXPECT_EQ(box->completer()->currentCompletion(), "88.5");
    // "88.5" is offered, but the box still holds only the typed "88".
    EXPECT_EQ(box->currentText(), "88");
    // Enter while the list is offered writes the typed tone at once, as without the list.
    QAbstractItemView *offer = box->completer()->popup();
    ASSERT_TRUE(offer->isVisible());
    // Return goes to the popup, which must still write the typed tone and close the box.
    QTest::keyClick(offer, Qt::Key_Return);
    EXPECT_EQ(text(ColDecode, 1), "88.0") << "the typed tone stays as typed";
    EXPECT_EQ(visibleBox(), nullptr);
    EXPECT_EQ(grid()->currentChannel(), 2);
    EXPECT_EQ(Document->undoStack().count(), 2) << "one step for the RX, one for the tone";

    // Tab while the list is offered writes the typed tone and goes on to the next cell.
    click(ColEncode, 1);
    box = visibleBox();
    ASSERT_EQ(box, window->cbDQT);
    box->lineEdit()->selectAll();
    // "d02" offers "D023N"; then "3n" completes the code as typed in lower case.
    QTest::keyClicks(box, "d02");
    ASSERT_TRUE(box->completer()->popup()->isVisible());
    EXPECT_EQ(box->completer()->currentCompletion(), "D023N");
    QTest::keyClicks(box, "3n");
    QTest::keyClick(box->completer()->popup(), Qt::Key_Tab);
    EXPECT_EQ(text(ColEncode, 1), "D023N") << "a lower-case d is the same code";
    EXPECT_FALSE(box->completer()->popup()->isVisible());
    EXPECT_EQ(grid()->currentChannel(), 1);
    // Tab moves from encode to the next cell, power, in the same row.
    EXPECT_EQ(grid()->currentColumn(), ColPower);
}

TEST_F(ChInfoTest, ChannelNumbersAndTitlesStayWhileTheCellsScroll)
{
    // The small window gives the grid both a horizontal and a vertical scroll range.
    window->resize(300, 150);
    QApplication::processEvents();
    QHeaderView *numbers = grid()->verticalHeader();
    QHeaderView *titles = grid()->horizontalHeader();
    const QRect numbersAt = numbers->geometry();
    const QRect titlesAt = titles->geometry();

    QScrollBar *across = grid()->horizontalScrollBar();
    ASSERT_GT(across->maximum(), 0);
    across->setValue(across->maximum());
    // Scrolling across leaves the row numbers where they were, while the RX cells move out to the
    // left.
    EXPECT_EQ(numbers->geometry(), numbersAt);
    EXPECT_LT(grid()->cellRect(1, ColRx).right(), 0) << "the RX cells scrolled away beside the numbers";

    QScrollBar *down = grid()->verticalScrollBar();
    ASSERT_GT(down->maximum(), 0);
    down->setValue(down->maximum());
    // Scrolling down leaves the titles in place, while channel 1 moves out above the viewport.
    EXPECT_EQ(titles->geometry(), titlesAt);
    EXPECT_LT(grid()->cellRect(1, ColBusyLockout).bottom(), 0) << "channel 1 scrolled away below the titles";
    EXPECT_TRUE(numbers->isVisible());
    EXPECT_TRUE(titles->isVisible());
}

TEST_F(ChInfoTest, ClosingOnlyMinimises)
{
    window->close();
    EXPECT_TRUE(window->isVisible() || window->isMinimized());
    // The window must end up minimised, not merely still visible.
    EXPECT_TRUE(window->isMinimized());
}

} // namespace
