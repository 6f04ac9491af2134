/*
 * Tests the embedded message dialog's two lines, edEMA and edEMB, against EnMsg. Lines are copied
 * in when the dialog opens and back only on Ok, a stored line is shown as it is even with
 * characters the keys cannot type, and typing and pasting alike keep only letters, digits and
 * blanks, up to 32 characters. A confirmed dialog marks the document modified; a cancelled one
 * does not.
 */
#include "core/app/Globals.h"
#include "core/base/TALL.h"
#include "core/codeplug/Codeplug.h"
#include "core/values/TEnMsg.h"
#include "gui/settings/MessageEdit.h"
#include "gui/settings/TfEmbeddedMessage.h"
#include "support/CoreFixture.h"
#include "support/DocumentEdits.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// Each open builds a fresh dialog so it copies the lines in again; TearDown destroys it before the
// core fixture's teardown.
class EmbeddedMessageTest : public CoreFixture
{
protected:
    void open()
    {
        dialog = std::make_unique<TfEmbeddedMessage>();
        dialog->show();
    }
    void TearDown() override
    {
        dialog.reset();
        CoreFixture::TearDown();
    }

    std::unique_ptr<TfEmbeddedMessage> dialog;
};

TEST_F(EmbeddedMessageTest, LinesAreCopiedInOnShowAndBackOnOkOnly)
{
    SetMessage(&TEnMsg::Line1, QStringLiteral("ZQ 410"));
    SetMessage(&TEnMsg::Line2, QStringLiteral("Line two"));
    // The cancelled pass runs first, so the second open still shows the original second line.
    for (bool confirm : {false, true}) {
        open();
        EXPECT_EQ(dialog->edEMA->text(), QStringLiteral("ZQ 410"));
        EXPECT_EQ(dialog->edEMB->text(), QStringLiteral("Line two"));
        // Selecting all first makes the typed text replace the line rather than add to it.
        dialog->edEMB->selectAll();
        QTest::keyClicks(dialog->edEMB, QStringLiteral("Dealer 7"));
        QTest::mouseClick(confirm ? dialog->btnOk : dialog->btnCancel, Qt::LeftButton);
        EXPECT_EQ(EnMsg->Line2, confirm ? QStringLiteral("Dealer 7") : QStringLiteral("Line two"));
        EXPECT_EQ(EnMsg->Line1, QStringLiteral("ZQ 410"));
        // A confirmed change of the message is a step of the edit history like any other, so the
        // codeplug then holds unsaved changes; a cancelled dialog leaves it as it was.
        EXPECT_EQ(Document->modified(), confirm);
    }
}

TEST_F(EmbeddedMessageTest, AStoredLineIsShownAndKeptAsItIs)
{
    // A data file may carry characters the keys cannot type; opening and confirming keeps them.
    SetMessage(&TEnMsg::Line1, QStringLiteral("A-B.C"));
    open();
    EXPECT_EQ(dialog->edEMA->text(), QStringLiteral("A-B.C"));
    QTest::mouseClick(dialog->btnOk, Qt::LeftButton);
    EXPECT_EQ(EnMsg->Line1, QStringLiteral("A-B.C"));
}

TEST_F(EmbeddedMessageTest, OnlyLettersDigitsAndBlanksCanBeTyped)
{
    open();
    const struct
    {
        const char *typed, *shown;
    } cases[] = {{"Ab-1.z", "Ab1z"}, {"x y,Z!9", "x yZ9"}, {"caf\xc3\xa9\xe4\xb8\xad", "caf"}};
    for (const auto &c : cases) {
        // Each character goes in as a key event carrying its text, so the filter sees typed
        // characters; the third case's non-ASCII characters are all dropped, leaving caf.
        dialog->edEMA->clear();
        for (const QChar ch : QString::fromUtf8(c.typed))
            QTest::sendKeyEvent(QTest::Click, dialog->edEMA, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        EXPECT_EQ(dialog->edEMA->text(), QString::fromLatin1(c.shown)) << c.typed;
    }
    // Backspace removes the last kept character, so caf becomes ca.
    QTest::keyClick(dialog->edEMA, Qt::Key_Backspace);
    EXPECT_EQ(dialog->edEMA->text(), QStringLiteral("ca"));
    // 40 typed characters are cut to 32.
    QTest::keyClicks(dialog->edEMA, QString(40, QLatin1Char('W')));
    EXPECT_EQ(dialog->edEMA->text().size(), 32);
}

TEST_F(EmbeddedMessageTest, PastedTextPassesTheSameFilter)
{
    open();
    // A Ctrl+V paste is filtered like typing: hyphen, colon, dots and the exclamation mark go.
    QApplication::clipboard()->setText(QStringLiteral("Call-me: 555.1234 now!"));
    dialog->edEMB->clear();
    QTest::keyClick(dialog->edEMB, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(dialog->edEMB->text(), QStringLiteral("Callme 5551234 now"));
    // The context menu's paste, and a paste longer than the line.
    QApplication::clipboard()->setText(QStringLiteral("a\tb-c") + QString(40, QLatin1Char('x')));
    // Tab and hyphen are dropped, leaving abc, and 29 x fill the line to 32.
    dialog->edEMB->clear();
    dialog->edEMB->pasteFiltered();
    EXPECT_EQ(dialog->edEMB->text(), QStringLiteral("abc") + QString(29, QLatin1Char('x')));
}

} // namespace
