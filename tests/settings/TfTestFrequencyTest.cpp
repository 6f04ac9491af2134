/*
 * Drives the test-frequency dialog through its table of channel cells and checks the results
 * against the global TestFre pairs, the messages recorded by the fixture's ScriptedMessages and
 * the document's modified flag. Each test calls open() first, because every helper reaches the
 * table through the dialog. The helpers address a cell by 1-based channel and by column: 1 is RX
 * and 2 is TX. type() opens the editor, types, commits with Enter and waits for the editor to
 * close. Reading back through cell() then shows the text the dialog kept after its checks.
 */
#include "core/app/Globals.h"
#include "core/base/ShowMessage.h"
#include "core/base/TALL.h"
#include "core/codeplug/Codeplug.h"
#include "core/i18n/TLanguage.h"
#include "core/values/TTestFre.h"
#include "gui/settings/TfTestFrequency.h"
#include "support/CoreFixture.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

class TestFrequencyTest : public CoreFixture
{
protected:
    // Replaces any dialog held before, so the loops below get a fresh dialog on each pass.
    void open()
    {
        dialog = std::make_unique<TfTestFrequency>();
        dialog->show();
    }
    // The dialog goes first, while CoreFixture::TearDown has not yet released db.
    void TearDown() override
    {
        dialog.reset();
        CoreFixture::TearDown();
    }

    FrequencyTable *table() const { return dialog->gvData; }
    // Opens the editor of channel n's cell in column col (1 RX, 2 TX) with its text selected.
    QLineEdit *edit(int n, int col)
    {
        // Channels are 1-based and rows 0-based: channel 5's RX cell is row 4, column 1.
        table()->setCurrentCell(n - 1, col);
        table()->editItem(table()->item(n - 1, col));
        return table()->editor();
    }
    // Types into a cell's editor and commits with Enter.
    void type(int n, int col, const QString &text)
    {
        QLineEdit *editor = edit(n, col);
        ASSERT_NE(editor, nullptr);
        // Backspace clears the selected text, so Enter commits an empty cell.
        if (text.isEmpty())
            QTest::keyClick(editor, Qt::Key_Backspace);
        else
            QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The editor closes after the key has reached it.
        QCoreApplication::processEvents();
        // An ASSERT here ends only this helper, so the caller goes on after a failure.
        ASSERT_FALSE(table()->isEditing());
    }
    QString cell(int n, int col) const { return table()->item(n - 1, col)->text(); }

    std::unique_ptr<TfTestFrequency> dialog;
};

TEST_F(TestFrequencyTest, ShowsTheSixteenPairsAndWritesThemBackOnOk)
{
    open();
    const FrequencyTable &t = *table();
    EXPECT_EQ(t.columnCount(), 3);
    EXPECT_EQ(t.rowCount(), 16);
    EXPECT_EQ(t.gridColumnCount(), 4);
    EXPECT_EQ(t.gridTitle(1), QStringLiteral("信道"));
    EXPECT_EQ(t.gridTitle(2), QStringLiteral("接收[MHz]"));
    EXPECT_EQ(t.gridTitle(3), QStringLiteral("发射[MHz]"));
    EXPECT_EQ(t.item(15, 0)->text(), QStringLiteral("16"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("460.05000"));
    EXPECT_EQ(cell(3, 2), QStringLiteral("479.90000"));
    EXPECT_TRUE(cell(7, 1).isEmpty());
    EXPECT_FALSE(t.item(4, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(t.item(4, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(edit(5, 0), nullptr);
    EXPECT_NE(edit(5, 1), nullptr);
    // Closes the editor opened by edit(5, 1) without committing it, so OK starts with no editor
    // open.
    table()->endEditing(false);

    // The arrays are read at 1..16, one entry per channel.
    const TTestFre before = *TestFre;
    QTest::mouseClick(dialog->btnOk, Qt::LeftButton);
    for (int n = 1; n <= 16; ++n) {
        EXPECT_EQ(TestFre->RxFreq[n], before.RxFreq[n]) << n;
        EXPECT_EQ(TestFre->TxFreq[n], before.TxFreq[n]) << n;
    }
    // Untouched cells show no notice, and nothing marks the codeplug modified.
    EXPECT_EQ(messages.count(), 0);
    EXPECT_FALSE(Document->modified());
}

TEST_F(TestFrequencyTest, CommittedCellsAreCheckedAgainstModelAndBand)
{
    // Each case gives the text typed, the text the cell shows after the commit, and the notice
    // expected. An empty notice means none. 700 and 100 expect ErrRange, with the cell set to 470
    // and to 450. 480 is kept but expects OutRange.
    const struct
    {
        const char *typed, *shown, *message;
    } cases[] = {
        {"460.05", "460.05000", ""},
        {"700", "470.00000", "ErrRange"},
        {"100", "450.00000", "ErrRange"},
        {"480", "480.00000", "OutRange"},
        {"460.0073", "460.00730", ""}, // no raster here
    };
    open();
    for (const auto &c : cases) {
        messages.clear();
        type(8, 2, QString::fromLatin1(c.typed));
        EXPECT_EQ(cell(8, 2), QString::fromLatin1(c.shown)) << c.typed;
        // Only the first character is tested: an empty string means no notice.
        if (*c.message) {
            ASSERT_EQ(messages.count(), 1) << c.typed;
            EXPECT_EQ(messages.asked().at(0).caption, Language->Caution);
            EXPECT_EQ(messages.asked().at(0).text,
                      QLatin1String(c.message) == QLatin1String("ErrRange") ? Language->ErrRange : Language->OutRange);
        } else {
            EXPECT_EQ(messages.count(), 0) << c.typed;
        }
    }
    // Set by the accepted commits above, even those that raised a notice.
    EXPECT_TRUE(dialog->Edited);
    // Signs and letters cannot be typed, nor a sixth digit after the point.
    type(9, 1, QStringLiteral("-4a60.1234567"));
    // The sign and the letter are dropped, and the sixth and seventh decimals cannot be typed.
    // That leaves 460.12345, shown with five decimals.
    EXPECT_EQ(cell(9, 1), QStringLiteral("460.12345"));
}

// Both an empty text and "." raise NotANumber with the typed text as its argument. The cell keeps
// its earlier value and Edited stays false, so the later Cancel has no notice to show.
TEST_F(TestFrequencyTest, ATextThatIsNoNumberIsReportedAndTheCellKeepsItsText)
{
    open();
    type(1, 1, QString());
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.asked().at(0).text, Language->NotANumber.arg(QString()));
    EXPECT_EQ(cell(1, 1), QStringLiteral("460.05000"));
    messages.clear();
    type(2, 1, QStringLiteral("."));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.asked().at(0).text, Language->NotANumber.arg(QStringLiteral(".")));
    EXPECT_EQ(cell(2, 1), QStringLiteral("440.05000"));
    EXPECT_FALSE(dialog->Edited);
    messages.clear();
    QTest::mouseClick(dialog->btnCancel, Qt::LeftButton);
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(TestFrequencyTest, KeysOnACellOpenItsEditorWhereACommaTypesAPointAndEscapeCancels)
{
    open();
    // A digit typed on a cell replaces its text; "," types "." and letters are dropped.
    table()->setCurrentCell(4, 2);
    QTest::keyClick(table(), Qt::Key_4);
    QLineEdit *editor = table()->editor();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("6x2,5"));
    // "4" then "6x2,5" becomes "462.5": the x is dropped and the comma turns into a point.
    EXPECT_EQ(editor->text(), QStringLiteral("462.5"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(cell(5, 2), QStringLiteral("462.50000"));
    EXPECT_TRUE(dialog->Edited);

    // Escape leaves the cell as it was, without a message.
    dialog->Edited = false;
    messages.clear();
    const QString before = cell(6, 1);
    table()->setCurrentCell(5, 1);
    // Return opens the editor without replacing the text. If 700 were committed it would raise
    // ErrRange, so an empty record proves Escape committed nothing.
    QTest::keyClick(table(), Qt::Key_Return);
    editor = table()->editor();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("700"));
    QTest::keyClick(editor, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(table()->isEditing());
    EXPECT_EQ(cell(6, 1), before);
    EXPECT_EQ(messages.count(), 0);
    EXPECT_FALSE(dialog->Edited);
    EXPECT_TRUE(dialog->isVisible());

    // OK takes a text still being typed; Cancel drops it.
    for (const bool ok : {true, false}) {
        *TestFre = TTestFre();
        // TestFre was reset just above, so channel 12 TX starts empty. The text is typed without
        // Enter, so it is still in the editor when the button is clicked.
        open();
        QTest::keyClicks(edit(12, 2), QStringLiteral("455"));
        QTest::mouseClick(ok ? dialog->btnOk : dialog->btnCancel, Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible());
        if (ok)
            EXPECT_EQ(TestFre->TxFreq[12], QStringLiteral("455.00000"));
        else
            EXPECT_EQ(TestFre->TxFreq[12], QString());
    }
}

TEST_F(TestFrequencyTest, AMessageThatTakesTheFocusFromTheEditorIsShownOnce)
{
    open();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    // A message box takes the keyboard from the editor while the commit runs.
    QStringList shown;
    // SetMessageHandler hands back the fixture's handler. It is put back after the commit, so
    // messages records nothing here and shown collects the texts instead.
    const MessageHandler scripted = SetMessageHandler([&](const QString &, const QString &text, int) {
        shown.append(text);
        // Showing and activating another window takes the focus away from the editor in the middle
        // of the commit.
        QWidget box;
        box.show();
        box.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
        box.close();
        return int(ResultOk);
    });
    QLineEdit *editor = edit(4, 1);
    editor->setFocus();
    QTest::keyClicks(editor, QStringLiteral("700"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    SetMessageHandler(scripted);
    // Exactly one entry shows that losing the focus does not commit the cell a second time.
    EXPECT_EQ(shown, QStringList{Language->ErrRange});
    EXPECT_EQ(cell(4, 1), QStringLiteral("470.00000"));
    EXPECT_FALSE(table()->isEditing());
}

TEST_F(TestFrequencyTest, ClosingAfterAnEditShowsTheNoticeWhateverTheWay)
{
    // Way 0 clicks OK, way 1 clicks Cancel and way 2 closes the window. Each way must show one
    // Confirmation with Label1's text, and only OK writes 455.00000 back.
    for (int way = 0; way < 3; ++way) {
        *TestFre = TTestFre();
        open();
        type(10, 1, QStringLiteral("455"));
        // Cleared so that only the notice raised by closing is counted.
        messages.clear();
        if (way == 0)
            QTest::mouseClick(dialog->btnOk, Qt::LeftButton);
        else if (way == 1)
            QTest::mouseClick(dialog->btnCancel, Qt::LeftButton);
        else
            dialog->close();
        ASSERT_EQ(messages.count(), 1) << way;
        EXPECT_EQ(messages.asked().at(0).caption, Language->Confirmation);
        EXPECT_EQ(messages.asked().at(0).text, dialog->Label1->text());
        EXPECT_EQ(messages.asked().at(0).type, 1);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(TestFre->RxFreq[10], way == 0 ? QStringLiteral("455.00000") : QString()) << way;
    }
    // Even the OK pass writes TestFre without marking the codeplug modified.
    EXPECT_FALSE(Document->modified());
}

} // namespace
