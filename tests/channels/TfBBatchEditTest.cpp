/*
 * Drives the batch edit dialog through key and mouse input and checks the resulting rows through
 * the global Channels table and Document. Each test gets a freshly shown dialog, which teardown
 * destroys first. After OK the dialog stays open, so one test can run several batches in a row.
 * The fixture's messages gathers what the dialog tells, and tests clear it before each case where
 * the count matters.
 */
#include "core/app/Globals.h"
#include "core/base/TALL.h"
#include "core/base/Utilities.h"
#include "channels/BatchRunCases.h"
#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/Codeplug.h"
#include "core/i18n/TLanguage.h"
#include "gui/channels/TfBBatchEdit.h"
#include "gui/widgets/ChannelSpinBox.h"
#include "gui/widgets/FrequencyBox.h"
#include "gui/widgets/ToneBox.h"
#include "support/CoreFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QUndoStack>

#include <memory>

namespace {

class BatchEditTest : public CoreFixture
{
protected:
    void SetUp() override
    {
        // The fixture is set up first, so the dialog is built over its Document and model;
        // TearDown destroys the dialog before the fixture, in reverse order.
        CoreFixture::SetUp();
        dialog = std::make_unique<TfBBatchEdit>();
        // The range boxes take their maximum from the model's channel count.
        dialog->setChannelCount(Document->modelBand().ChannelCount);
        dialog->show();
    }

    static void type(QLineEdit *box, const QString &text)
    {
        // Selecting then typing replaces the box's text; Return commits it, so the box's own
        // handling, such as snapping, runs at once.
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    void start(const char *rx, const char *tx, const char *step, bool descending = false)
    {
        type(dialog->eReceive, QString::fromLatin1(rx));
        type(dialog->eSend, QString::fromLatin1(tx));
        // The step is chosen by its listed text, such as 25.0.
        dialog->cbJg->setCurrentIndex(dialog->cbJg->findText(QString::fromLatin1(step)));
        (descending ? dialog->rdesc : dialog->rasc)->setChecked(true);
    }

    void range(int from, int to)
    {
        // Choosing rOne limits the run to the from..to channels set next.
        QTest::mouseClick(dialog->rOne, Qt::LeftButton, {}, QPoint(5, dialog->rOne->height() / 2));
        dialog->seFrom->setValue(from);
        dialog->seTo->setValue(to);
    }

    void ok() { QTest::mouseClick(dialog->btnOk, Qt::LeftButton); }

    QString cell(int col, int channel) const { return Channels->shownText(channel, col); }

    void TearDown() override
    {
        dialog.reset();
        CoreFixture::TearDown();
    }

    std::unique_ptr<TfBBatchEdit> dialog;
};

TEST_F(BatchEditTest, RunsOverAllChannelsStepByStep)
{
    // The dialog is reused for every case, and each OK rewrites all 16 channels, so the channel
    // looked at shows only the latest run.
    for (const BatchRunCase &c : BatchRunCases) {
        start(c.rx, c.rx, c.step, c.descending);
        ok();
        EXPECT_EQ(cell(ColRx, c.channel), QString::fromLatin1(c.expected)) << c.rx << " " << c.step << " " << c.channel;
        EXPECT_EQ(cell(ColTx, c.channel), QString::fromLatin1(c.expected)) << c.rx << " " << c.step << " " << c.channel;
    }
    EXPECT_EQ(messages.count(), 0);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(Document->modified());
}

TEST_F(BatchEditTest, EveryChannelOfTheRunGetsTheSameSettings)
{
    ChannelTexts texts = Channels->texts();
    // A table text set after the dialog opened still names the empty decode tone in every row.
    texts.noTone = QStringLiteral("无");
    Channels->setTexts(texts);
    start("450.0", "455.0", "12.5");
    dialog->cbDQT->setToneText(QStringLiteral("D023N"));
    // Power index 0 shows Low with value 0; toggling chpppy with Space turns beat shift to Yes,
    // value 0, while width and scan add keep Wide and No.
    dialog->cbfsgl->setCurrentIndex(0);
    QTest::keyClick(dialog->chpppy, Qt::Key_Space);
    ok();
    for (int ch = 1; ch <= 16; ++ch) {
        EXPECT_EQ(Channels->valueText(ch, ColNumber), QStringLiteral("1"));
        EXPECT_EQ(Channels->shownText(ch, ColDecode), QStringLiteral("无"));
        EXPECT_EQ(Channels->shownText(ch, ColEncode), QStringLiteral("D023N"));
        EXPECT_EQ(Channels->shownText(ch, ColPower), QStringLiteral("Low"));
        EXPECT_EQ(Channels->valueText(ch, ColPower), QStringLiteral("0"));
        EXPECT_EQ(Channels->shownText(ch, ColWidth), QStringLiteral("Wide"));
        EXPECT_EQ(Channels->valueText(ch, ColWidth), QStringLiteral("0"));
        EXPECT_EQ(Channels->shownText(ch, ColScanAdd), QStringLiteral("No"));
        EXPECT_EQ(Channels->valueText(ch, ColScanAdd), QStringLiteral("1"));
        EXPECT_EQ(Channels->shownText(ch, ColBeatShift), QStringLiteral("Yes"));
        EXPECT_EQ(Channels->valueText(ch, ColBeatShift), QStringLiteral("0"));
    }
    // Channel 3's TX is two 12.5 kHz steps past 455.0, which is 455.025.
    EXPECT_EQ(cell(ColTx, 3), QStringLiteral("455.02500"));
}

// A tone the rule stores otherwise than typed is told, named by the box's label, whether the
// box is left or OK is taken by its shortcut while the box still holds the typed text.
TEST_F(BatchEditTest, TypedTonesTheRuleChangesAreTold)
{
    // 300 is not taken as typed; the box keeps 290.0 and tells it once, naming its label, the
    // typed text and the kept one, followed by the rule.
    type(dialog->cbQT->lineEdit(), QStringLiteral("300"));
    EXPECT_EQ(dialog->cbQT->currentText(), QStringLiteral("290.0"));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.asked().at(0).text,
              Language->ToneAdjusted.arg("QT/DQT Decode", "300", "290.0") + '\n' + Language->ToneRule);

    type(dialog->cbQT->lineEdit(), QStringLiteral("D023"));
    EXPECT_EQ(dialog->cbQT->currentText(), QStringLiteral("D023N"));
    EXPECT_EQ(messages.count(), 1) << "D023 is D023N: nothing to tell";

    messages.clear();
    start("450.0", "450.0", "12.5");
    dialog->cbDQT->lineEdit()->selectAll();
    QTest::keyClicks(dialog->cbDQT->lineEdit(), QStringLiteral("D999N"));
    // click() leaves the box without a Return, yet the typed tone is still checked, told, and used
    // for the run.
    dialog->btnOk->click();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.asked().at(0).text,
              Language->ToneAdjusted.arg("QT/DQT Encode", "D999N", "D777N") + '\n' + Language->ToneRule);
    EXPECT_EQ(cell(ColEncode, 1), QStringLiteral("D777N"));
    // The decode tone entered earlier in the QT box carries over into this run.
    EXPECT_EQ(cell(ColDecode, 16), QStringLiteral("D023N"));
}

TEST_F(BatchEditTest, ARangeChangesOnlyItsChannels)
{
    start("450.0", "450.0", "25.0");
    range(3, 5);
    EXPECT_TRUE(dialog->pPd->isEnabled());
    ok();
    EXPECT_EQ(cell(ColRx, 3), QStringLiteral("450.00000"));
    EXPECT_EQ(cell(ColRx, 4), QStringLiteral("450.02500"));
    EXPECT_EQ(cell(ColRx, 5), QStringLiteral("450.05000"));
    // Channels outside 3..5 stay free and carry no in-use mark.
    for (int ch : {1, 2, 6, 16}) {
        EXPECT_TRUE(cell(ColRx, ch).isEmpty()) << ch;
        EXPECT_TRUE(Channels->valueText(ch, ColNumber).isEmpty()) << ch;
    }
    // Every TX cell is editable after a batch, also those of free rows.
    for (int ch = 1; ch <= Channels->rowCount(); ++ch)
        EXPECT_TRUE(Channels->isEditable(ch, ColTx)) << ch;

    // The whole run is one step of the edit history.
    QUndoStack &history = Document->undoStack();
    ASSERT_EQ(history.count(), 1);
    EXPECT_EQ(history.text(0), Language->StepBatchEdit);
    // Undoing that single step frees channels 3 to 5 again.
    history.undo();
    for (int ch = 3; ch <= 5; ++ch)
        EXPECT_FALSE(Document->channel(ch)) << ch;
}

TEST_F(BatchEditTest, RangeInputIsCheckedBeforeAnythingChanges)
{
    const struct
    {
        int from, to;
        const char *rx, *tx;
        const char *caption;
        const char *text;
    } cases[] = {
        {5, 3, "450.0", "450.0", "Confirmation", "FChBigT"},
        {3, 5, "450.0", "700.0", "Caution", "ErrRange"},
        {3, 5, "100.0", "450.0", "Caution", "ErrRange"},
    };
    // Maps a key name from the case table to its language string; any other name falls back to
    // Confirmation.
    const auto textOf = [](const char *key) {
        const QString k = QString::fromLatin1(key);
        return k == QLatin1String("FChBigT") ? Language->FChBigT
             : k == QLatin1String("ErrRange") ? Language->ErrRange
             : k == QLatin1String("Caution") ? Language->Caution
                                             : Language->Confirmation;
    };
    for (const auto &c : cases) {
        messages.clear();
        start(c.rx, c.tx, "25.0");
        range(c.from, c.to);
        ok();
        // Exactly one message per refused run; no channel is written, so the document stays
        // unmodified.
        ASSERT_EQ(messages.count(), 1) << c.from << c.tx;
        EXPECT_EQ(messages.asked().at(0).caption, textOf(c.caption));
        EXPECT_EQ(messages.asked().at(0).text, textOf(c.text));
        for (int ch = 1; ch <= 16; ++ch)
            EXPECT_TRUE(cell(ColRx, ch).isEmpty()) << ch;
        EXPECT_FALSE(Document->modified());
    }
}

// A number typed into a range box counts without leaving the box first: OK by its shortcut
// takes it, and Enter in the box applies the batch as OK does.
TEST_F(BatchEditTest, ARangeTypedIntoItsBoxCountsForOkByShortcutAndForEnter)
{
    const struct
    {
        const char *how;
        QKeySequence keys;
    } cases[] = {
        {"Alt+O", QKeySequence(Qt::ALT | Qt::Key_O)},
        {"Enter", QKeySequence(Qt::Key_Return)},
        {"keypad Enter", QKeySequence(Qt::Key_Enter)},
    };
    // Key shortcuts reach the dialog only while its window is active.
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        // Each way starts from empty channels, so channel 15 appearing marks that this run's OK
        // happened.
        Document->clearChannels(Document->modelBand().ChannelCount);
        messages.clear();
        start("450.0", "450.0", "25.0");
        QTest::mouseClick(dialog->rOne, Qt::LeftButton, {}, QPoint(5, dialog->rOne->height() / 2));
        dialog->seFrom->setFocus();
        dialog->seFrom->selectAll();
        QTest::keyClicks(dialog->seFrom, QStringLiteral("13"));
        // Tab moves on without a Return, so the typed 13 counts only if OK or Enter takes the
        // box's text by itself.
        QTest::keyClick(dialog->seFrom, Qt::Key_Tab);
        ASSERT_TRUE(dialog->seTo->hasFocus());
        dialog->seTo->selectAll();
        QTest::keyClicks(dialog->seTo, QStringLiteral("15"));
        QTest::keySequence(dialog->seTo, c.keys);
        // A button's shortcut clicks it a moment later.
        QTest::qWaitFor([] { return Document->channel(15).has_value(); }, 1000);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(' ').toStdString();
        EXPECT_EQ(cell(ColRx, 13), QStringLiteral("450.00000"));
        EXPECT_EQ(cell(ColRx, 15), QStringLiteral("450.05000"));
        // Channels 13 to 15 written and 12 and 16 untouched show that both typed bounds were
        // taken.
        EXPECT_FALSE(Document->channel(12).has_value());
        EXPECT_FALSE(Document->channel(16).has_value());
        EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open for the next run";
    }
}

TEST_F(BatchEditTest, StartFrequenciesAreSnappedAndNonNumbersRunNothing)
{
    type(dialog->eReceive, QStringLiteral("450.0073"));
    // Return in the box snaps 450.0073 onto the raster right away.
    EXPECT_EQ(dialog->eReceive->text(), QStringLiteral("450.00625"));
    type(dialog->eSend, QStringLiteral("."));
    // A TX of "." is no number, so OK runs nothing and tells nothing.
    ok();
    EXPECT_EQ(messages.count(), 0);
    EXPECT_TRUE(cell(ColRx, 1).isEmpty());
    EXPECT_FALSE(Document->modified());
}

} // namespace
