/*
 * Drives the single-channel edit dialog TfBInfoEdit with simulated keystrokes and checks what each
 * entry leaves in the shared channel table, the document and its undo history. The fixture writes
 * a known channel 5 into a fresh document and then clears the modified flag, so a test can tell
 * whether the dialog itself wrote anything. open() must run before any dialog member is touched,
 * and it replaces any earlier dialog. Entries go through type(), which mirrors a user's
 * select-all, keys and Enter. Results are read back per column as shown text through cell() and as
 * stored value through value().
 */
#include "core/app/Globals.h"
#include "core/base/TALL.h"
#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/Codeplug.h"
#include "core/i18n/TLanguage.h"
#include "gui/channels/TfBInfoEdit.h"
#include "gui/widgets/ChannelSpinBox.h"
#include "gui/widgets/FrequencyBox.h"
#include "gui/widgets/ToneBox.h"
#include "support/CoreFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

#include <memory>

namespace {

class ChannelEditTest : public CoreFixture
{
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        // Channel 5 sets every field the dialog shows, so the opening test can check each box
        // against a known value; later tests change only the fields they need.
        Channel five;
        five.rx = 45500000;
        five.tx = 45600000;
        // Tone::ctcss(885) is what the decode box later shows as "88.5".
        five.decode = Tone::ctcss(885);
        five.power = 0;
        five.width = 1;
        five.scanAdd = 0;
        five.beatShift = 1;
        five.busyLockout = 0;
        // Seeding happens before the modified flag is cleared, so this write never counts as an
        // edit in the tests that expect Document->modified() to be false.
        Document->setChannel(5, five);
        Document->setModified(false);
    }

    void open(int channel)
    {
        // A new dialog is built on every call. StartChannel and the channel count are set before
        // show(), so the first channel shown is already the requested one; the clamping test
        // expects this count to give a maximum of 16.
        dialog = std::make_unique<TfBInfoEdit>();
        dialog->StartChannel = channel;
        dialog->setChannelCount(Document->modelBand().ChannelCount);
        dialog->show();
        // Making the dialog the active window lets keyboard focus reach its boxes, which the
        // focus-change tests depend on.
        QApplication::setActiveWindow(dialog.get());
    }

    // Types into a box the way the user does: select everything, type, press Enter.
    static void type(QWidget *box, const QString &text)
    {
        // Line edits and spin boxes need different selectAll calls; any other widget gets the keys
        // with no selection made first.
        if (auto *line = qobject_cast<QLineEdit *>(box))
            line->selectAll();
        else if (auto *spin = qobject_cast<QAbstractSpinBox *>(box))
            spin->selectAll();
        // An empty text becomes a single Backspace over the selection, which erases the field.
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClicks(box, text);
        // Return is what commits the entry; the tone-box focus test shows that typed keys alone
        // store nothing.
        QTest::keyClick(box, Qt::Key_Return);
    }

    // cell() is the text the table shows and value() is the stored text; for power, a shown "Low"
    // has the value "0".
    QString cell(int col, int channel) const { return Channels->shownText(channel, col); }
    QString value(int col, int channel) const { return Channels->valueText(channel, col); }

    void TearDown() override
    {
        // The dialog goes first, before the fixture's own teardown runs.
        dialog.reset();
        CoreFixture::TearDown();
    }

    std::unique_ptr<TfBInfoEdit> dialog;
};

TEST_F(ChannelEditTest, OpensOnTheStartChannelAndShowsItsFields)
{
    open(5);
    EXPECT_EQ(dialog->sexd->value(), 5);
    EXPECT_EQ(dialog->eReceive->text(), QStringLiteral("455.00000"));
    EXPECT_EQ(dialog->eSend->text(), QStringLiteral("456.00000"));
    EXPECT_EQ(dialog->cbQT->currentText(), QStringLiteral("88.5"));
    // Channel 5 has no encode tone, so the box shows item 0.
    EXPECT_EQ(dialog->cbDQT->shownItemIndex(), 0);
    EXPECT_EQ(dialog->cbfsgl->currentIndex(), 0);
    // Width 1 selects item 1; the check boxes below show a stored 0 as checked and a 1 as
    // unchecked: scanAdd 0 checks chsmtj, beatShift 1 leaves chpppy clear and busyLockout 0 checks
    // chfm.
    EXPECT_EQ(dialog->cbkz->currentIndex(), 1);
    EXPECT_TRUE(dialog->chsmtj->isChecked());
    EXPECT_FALSE(dialog->chpppy->isChecked());
    EXPECT_TRUE(dialog->chfm->isChecked());
    EXPECT_TRUE(dialog->pMain->isEnabled());
    // Loading writes nothing.
    EXPECT_FALSE(Document->modified());

    // Channel 4 is free, so its fields empty, pMain is disabled and the list and check boxes go
    // back to item 0 and unchecked, all without writing.
    type(dialog->sexd, QStringLiteral("4"));
    EXPECT_EQ(dialog->sexd->value(), 4);
    EXPECT_TRUE(dialog->eReceive->text().isEmpty());
    EXPECT_FALSE(dialog->pMain->isEnabled());
    EXPECT_EQ(dialog->cbkz->currentIndex(), 0);
    EXPECT_FALSE(dialog->chsmtj->isChecked());
    EXPECT_FALSE(Document->modified());
    EXPECT_TRUE(cell(ColRx, 4).isEmpty());
}

TEST_F(ChannelEditTest, TypedChannelNumbersStayWithinTheModel)
{
    open(1);
    const struct
    {
        const char *typed;
        int shown;
    } cases[] = {{"0", 1}, {"99", 16}, {"16", 16}, {"7", 7}, {"123456789012345678901", 16}};
    for (const auto &c : cases) {
        type(dialog->sexd, QString::fromLatin1(c.typed));
        EXPECT_EQ(dialog->sexd->value(), c.shown) << c.typed;
    }
    EXPECT_EQ(dialog->sexd->maximum(), 16);
}

TEST_F(ChannelEditTest, AFrequencyTypedIntoAFreeChannelMakesItAChannelWithTheControlsShown)
{
    // The no-tone text of a language whose tone boxes call item 0 differently.
    ChannelTexts texts = Channels->texts();
    // A non-ASCII no-tone text shows that the table writes whatever no-tone text is set, not a
    // built-in one.
    texts.noTone = QStringLiteral("无");
    Channels->setTexts(texts);
    open(5);
    // Power is the one control a free channel keeps: Low from channel 5.
    type(dialog->sexd, QStringLiteral("2"));
    // Typing a receive frequency into free channel 2 is what turns it into a channel.
    type(dialog->eReceive, QStringLiteral("462.5625"));

    // The shown text is padded to five decimals.
    EXPECT_EQ(dialog->eReceive->text(), QStringLiteral("462.56250"));
    EXPECT_EQ(cell(ColRx, 2), QStringLiteral("462.56250"));
    // TX takes the RX frequency when the channel is made.
    EXPECT_EQ(cell(ColTx, 2), QStringLiteral("462.56250"));
    EXPECT_EQ(cell(ColDecode, 2), QStringLiteral("无"));
    EXPECT_EQ(cell(ColEncode, 2), QStringLiteral("无"));
    EXPECT_EQ(cell(ColPower, 2), QStringLiteral("Low"));
    EXPECT_EQ(value(ColPower, 2), QStringLiteral("0"));
    // Width and the three flags take their defaults, Wide/0 and No/1, not channel 5's values.
    EXPECT_EQ(cell(ColWidth, 2), QStringLiteral("Wide"));
    EXPECT_EQ(value(ColWidth, 2), QStringLiteral("0"));
    for (int col : {ColScanAdd, ColBeatShift, ColBusyLockout}) {
        EXPECT_EQ(cell(col, 2), QStringLiteral("No")) << col;
        EXPECT_EQ(value(col, 2), QStringLiteral("1")) << col;
    }
    // A number value of "1" marks the channel as in use.
    EXPECT_EQ(value(ColNumber, 2), QStringLiteral("1"));
    EXPECT_TRUE(Channels->isEditable(2, ColTx));
    EXPECT_TRUE(dialog->pMain->isEnabled());
    EXPECT_TRUE(Document->modified());
    // 462.5625 lies in the band, so no message is shown.
    EXPECT_EQ(messages.count(), 0);
    // Tones shown as the no-tone text come back as item 0.
    type(dialog->sexd, QStringLiteral("3"));
    type(dialog->sexd, QStringLiteral("2"));
    EXPECT_EQ(dialog->cbQT->shownItemIndex(), 0);

    // The dialog's change is one named step of the edit history.
    QUndoStack &history = Document->undoStack();
    // Everything the dialog wrote for channel 2 counts as one history step.
    ASSERT_EQ(history.count(), 1);
    EXPECT_EQ(history.text(0), Language->StepEditChannel.arg(2));
    // Undoing that step frees the channel again in both the document and the table.
    history.undo();
    EXPECT_FALSE(Document->channel(2));
    EXPECT_TRUE(cell(ColRx, 2).isEmpty());
}

TEST_F(ChannelEditTest, ReceiveFrequenciesAreCheckedAgainstModelAndBand)
{
    const struct
    {
        const char *typed;
        const char *stored; // empty: nothing stored
        const char *message;
    } cases[] = {
        {"700", "470.00000", "ErrRange"},   // above the model: band's upper end
        {"100", "450.00000", "ErrRange"},   // below the model: band's lower end
        {"480", "480.00000", "OutRange"},   // in the model, out of the band: kept
        {"460.0073", "460.00625", ""},      // 6.25 kHz raster
        {"460.007", "460.00500", ""},       // 5 kHz raster
        {".", "", "ErrRange"},              // no number: nothing stored
    };
    for (const auto &c : cases) {
        // Every case starts from cleared channels, no messages and a new dialog on channel 3, so
        // no case sees what an earlier one stored.
        Document->clearChannels(Document->modelBand().ChannelCount);
        messages.clear();
        open(3);
        type(dialog->eReceive, QString::fromLatin1(c.typed));
        EXPECT_EQ(cell(ColRx, 3), QString::fromLatin1(c.stored)) << c.typed;
        // An empty message name means no message may appear; otherwise the name picks which
        // language text is expected.
        if (*c.message) {
            ASSERT_EQ(messages.count(), 1) << c.typed;
            const QString expected = QLatin1String(c.message) == QLatin1String("ErrRange") ? Language->ErrRange
                                                                                         : Language->OutRange;
            EXPECT_EQ(messages.asked().at(0).text, expected) << c.typed;
            EXPECT_EQ(messages.asked().at(0).caption, Language->Caution);
            // Every range message is expected with message type 1.
            EXPECT_EQ(messages.asked().at(0).type, 1);
        } else {
            EXPECT_EQ(messages.count(), 0) << c.typed;
        }
    }
}

TEST_F(ChannelEditTest, FrequencyBoxesDropEveryKeyButDigitsAndPoint)
{
    open(3);
    dialog->eReceive->selectAll();
    // Letters, the minus sign, the comma and the space are dropped, leaving "4601"; no Return is
    // pressed, so only the key filter is checked, not storage.
    QTest::keyClicks(dialog->eReceive, QStringLiteral("4a6-0, 1x"));
    EXPECT_EQ(dialog->eReceive->text(), QStringLiteral("4601"));
}

TEST_F(ChannelEditTest, ErasingTheReceiveFrequencyFreesTheChannel)
{
    open(5);
    // An empty receive entry takes the whole channel out of use.
    type(dialog->eReceive, QString());
    // Every column from RX to busy lockout is emptied in both text and value, not just the
    // frequency.
    for (int col = ColRx; col <= ColBusyLockout; ++col) {
        EXPECT_TRUE(cell(col, 5).isEmpty()) << col;
        EXPECT_TRUE(value(col, 5).isEmpty()) << col;
    }
    EXPECT_TRUE(value(ColNumber, 5).isEmpty());
    EXPECT_FALSE(Channels->isEditable(5, ColTx));
    EXPECT_FALSE(dialog->pMain->isEnabled());
    EXPECT_TRUE(Document->modified());
}

TEST_F(ChannelEditTest, ErasingTheTransmitFrequencyDropsTheEncodeTone)
{
    Channel five = Document->channel(5).value();
    // An encode tone is set first so it is clear that erasing TX removes it.
    five.encode = Tone::dcs(0x023, false);
    Document->setChannel(5, five);
    open(5);
    type(dialog->eSend, QString());
    EXPECT_TRUE(cell(ColTx, 5).isEmpty());
    EXPECT_EQ(cell(ColEncode, 5), Channels->noToneText());
    // RX stays and the number value stays "1": the channel remains in use without a TX frequency.
    EXPECT_EQ(cell(ColRx, 5), QStringLiteral("455.00000"));
    EXPECT_EQ(value(ColNumber, 5), QStringLiteral("1"));

    // 700 is above the model's range, so it is clamped to 470.00000 and an ErrRange message is
    // shown.
    type(dialog->eSend, QStringLiteral("700"));
    EXPECT_EQ(cell(ColTx, 5), QStringLiteral("470.00000"));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.asked().at(0).text, Language->ErrRange);

    // A transmit text that is no number is refused and the stored one comes back.
    type(dialog->eSend, QStringLiteral("."));
    EXPECT_EQ(cell(ColTx, 5), QStringLiteral("470.00000"));
    EXPECT_EQ(dialog->eSend->text(), QStringLiteral("470.00000"));
}

TEST_F(ChannelEditTest, TypedTonesAreFilteredAndStoredInCanonicalForm)
{
    // told: the rule stored another tone than the one typed, and the user hears what and why.
    const struct
    {
        const char *typed;
        const char *stored;
        const char *told;
    } cases[] = {{"D023n", "D023N", nullptr}, {"88", "88.0", nullptr},  {"100,0", "100.0", nullptr},
                 {"7q7", "77.0", nullptr},    {"d023n", "D023N", nullptr}, {"D023", "D023N", nullptr},
                 {"D23N", "D777N", "D23N"},   {"300", "290.0", "300"},  {"023", "30.0", "023"},
                 {"", "", nullptr}};
    open(5);
    for (const auto &c : cases) {
        messages.clear();
        // The line edit is cleared with Backspace before typing, so the empty case leaves the box
        // empty and stores the no-tone text.
        ToneBox *box = dialog->cbDQT;
        box->lineEdit()->selectAll();
        QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
        QTest::keyClicks(box->lineEdit(), QString::fromLatin1(c.typed));
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        // An empty stored text stands for the table's no-tone text.
        const QString expected = *c.stored ? QString::fromLatin1(c.stored) : Channels->noToneText();
        EXPECT_EQ(cell(ColEncode, 5), expected) << c.typed;
        if (!c.told) {
            EXPECT_EQ(messages.count(), 0) << c.typed;
            continue;
        }
        ASSERT_EQ(messages.count(), 1) << c.typed;
        EXPECT_EQ(messages.asked().at(0).caption, Language->Caution);
        // The message names channel 5, the encode column title, the text as typed and the tone
        // stored; for "D23N" it reports that "D777N" was stored, followed by a line with the tone
        // rule.
        EXPECT_EQ(messages.asked().at(0).text,
                  Language->PasteAdjusted.arg(5).arg(Channels->title(ColEncode), QString::fromLatin1(c.told), expected)
                      + '\n' + Language->ToneRule);
    }
}

TEST_F(ChannelEditTest, LeavingATypedToneBoxStoresIt)
{
    open(5);
    // Waiting for the window to be active makes the setFocus calls below deliver focus changes to
    // the boxes.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    dialog->cbDQT->setFocus();
    dialog->cbDQT->lineEdit()->selectAll();
    QTest::keyClicks(dialog->cbDQT->lineEdit(), QStringLiteral("D023n"));
    // Typing alone stores nothing; only the focus leaving the box writes the tone.
    EXPECT_EQ(cell(ColEncode, 5), Channels->noToneText());
    dialog->cbkz->setFocus();
    EXPECT_EQ(cell(ColEncode, 5), QStringLiteral("D023N"));
    EXPECT_EQ(dialog->cbDQT->currentText(), QStringLiteral("D023N"));
}

TEST_F(ChannelEditTest, MovingThroughTheBoxesWithoutEditingStoresNothing)
{
    open(5);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    // Focus passes through every edit box and back to the first without a key typed, so no box may
    // take the focus loss as an edit.
    for (QWidget *w : std::initializer_list<QWidget *>{dialog->eReceive, dialog->eSend, dialog->cbQT, dialog->cbDQT,
                                                      dialog->cbkz, dialog->eReceive})
        w->setFocus();
    EXPECT_FALSE(Document->modified());
    EXPECT_EQ(cell(ColDecode, 5), QStringLiteral("88.5"));
}

TEST_F(ChannelEditTest, ChoosingListItemsAndCheckBoxesStoresTextAndIndex)
{
    open(5);
    // Space toggles a check box: chpppy goes from clear to checked, stored as "Yes" with value 0.
    QTest::keyClick(dialog->chpppy, Qt::Key_Space);
    EXPECT_EQ(cell(ColBeatShift, 5), QStringLiteral("Yes"));
    EXPECT_EQ(value(ColBeatShift, 5), QStringLiteral("0"));
    QTest::keyClick(dialog->chsmtj, Qt::Key_Space);
    EXPECT_EQ(cell(ColScanAdd, 5), QStringLiteral("No"));
    EXPECT_EQ(value(ColScanAdd, 5), QStringLiteral("1"));
    // Down moves power from item 0 ("Low") to item 1 ("High").
    QTest::keyClick(dialog->cbfsgl, Qt::Key_Down);
    EXPECT_EQ(cell(ColPower, 5), QStringLiteral("High"));
    EXPECT_EQ(value(ColPower, 5), QStringLiteral("1"));
    // Up moves width from item 1 to item 0 ("Wide").
    QTest::keyClick(dialog->cbkz, Qt::Key_Up);
    EXPECT_EQ(cell(ColWidth, 5), QStringLiteral("Wide"));
    EXPECT_EQ(value(ColWidth, 5), QStringLiteral("0"));
    // None of these changes touches the decode tone.
    EXPECT_EQ(cell(ColDecode, 5), QStringLiteral("88.5"));
    EXPECT_TRUE(Document->modified());
}

} // namespace
