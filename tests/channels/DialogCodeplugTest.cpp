/*
 * Drives the real channel edit, batch edit and tone picker dialogs with simulated keys and mouse
 * clicks, against the global Document and Channels that CoreFixture provides. A modal dialog
 * blocks the call that opens it. So the checks meant for it are queued beforehand with a
 * zero-delay timer and run inside its modal loop. One test edits a codeplug through both dialogs,
 * then saves, clears and reopens it to show every channel comes back equal.
 */
#include "core/app/Globals.h"
#include "core/base/TALL.h"
#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/Codeplug.h"
#include "core/interchange/DataFile.h"
#include "core/values/TFun.h"
#include "gui/channels/TfBBatchEdit.h"
#include "gui/channels/TfBInfoEdit.h"
#include "gui/channels/TfToneOption.h"
#include "gui/widgets/ChannelSpinBox.h"
#include "gui/widgets/FrequencyBox.h"
#include "gui/widgets/ToneBox.h"
#include "gui/widgets/ToneTable.h"
#include "support/CoreFixture.h"
#include "support/DocumentFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

class DialogCodeplugTest : public CoreFixture
{
protected:
    // Selecting first makes the keys replace the old text; for an empty text, Backspace deletes
    // the selection, and Return commits the entry as a user would.
    static void type(QLineEdit *box, const QString &text)
    {
        box->selectAll();
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    // Picks a tone in the picker that the next double click opens.
    static void pickLater(const QString &tone)
    {
        // The timer fires only once an event loop runs, and that loop is the picker's modal loop,
        // opened by the double click that follows this call.
        QTimer::singleShot(0, [tone] {
            auto *picker = qobject_cast<TfToneOption *>(QApplication::activeModalWidget());
            ASSERT_NE(picker, nullptr);
            ToneTable *table = tone.endsWith(QLatin1Char('I')) ? picker->gvDcsI
                             : tone.endsWith(QLatin1Char('N')) ? picker->gvDcsN
                                                               : picker->gvCtcss;
            QRadioButton *radio = table == picker->gvDcsI ? picker->rDCSI
                                : table == picker->gvDcsN ? picker->rDCSN
                                                          : picker->rCTCSS;
            QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
            const QList<QTableWidgetItem *> cells = table->findItems(tone, Qt::MatchExactly);
            if (!cells.isEmpty()) {
                const QPoint at = table->visualItemRect(cells.first()).center();
                // A single click selects the cell, and the double click on it takes the tone.
                QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
                QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
                return;
            }
            // With no exact match, rejecting closes the modal picker so the opening double click
            // returns.
            picker->reject();
        });
    }
};

TEST_F(DialogCodeplugTest, ATonePickedInThePickerIsStoredAsItIs)
{
    Document->setChannel(1, Channel{45500000, 45500000});
    TfBInfoEdit edit;
    edit.StartChannel = 1;
    edit.setChannelCount(16);
    edit.show();
    pickLater(QStringLiteral("D525N"));
    // The double click on the DQT box's line edit opens the picker, and the queued pick runs
    // inside it.
    QTest::mouseDClick(edit.cbDQT->lineEdit(), Qt::LeftButton);
    EXPECT_EQ(edit.cbDQT->currentText(), QStringLiteral("D525N"));
    // No OK is pressed, yet the table's encode column already shows the tone, so the edit dialog
    // writes the channel as soon as the tone is taken.
    EXPECT_EQ(Channels->shownText(1, ColEncode), QStringLiteral("D525N"));

    TfBBatchEdit batch;
    batch.show();
    pickLater(QStringLiteral("206.5"));
    QTest::mouseDClick(batch.cbQT->lineEdit(), Qt::LeftButton);
    EXPECT_EQ(batch.cbQT->currentText(), QStringLiteral("206.5"));
}

TEST_F(DialogCodeplugTest, ACodeplugEditedInTheDialogsSavesAndReopensUnchanged)
{
    {
        TfBBatchEdit batch;
        batch.setChannelCount(Document->modelBand().ChannelCount);
        batch.show();
        type(batch.eReceive, QStringLiteral("450.0"));
        type(batch.eSend, QStringLiteral("455.0"));
        batch.cbJg->setCurrentIndex(2);
        batch.cbQT->setToneText(QStringLiteral("88.5"));
        QTest::keyClick(batch.chsmtj, Qt::Key_Space);
        QTest::mouseClick(batch.rOne, Qt::LeftButton, {}, QPoint(5, batch.rOne->height() / 2));
        batch.seFrom->setValue(2);
        batch.seTo->setValue(9);
        QTest::mouseClick(batch.btnOk, Qt::LeftButton);
    }
    {
        TfBInfoEdit edit;
        edit.StartChannel = 12;
        edit.setChannelCount(Document->modelBand().ChannelCount);
        edit.show();
        type(edit.eReceive, QStringLiteral("462.5625"));
        // An empty TX leaves channel 12 without one, which before.at(11) checks below.
        type(edit.eSend, QString());
        edit.cbQT->lineEdit()->selectAll();
        // Typed in lower case; the stored decode tone reads D754I.
        QTest::keyClicks(edit.cbQT->lineEdit(), QStringLiteral("D754i"));
        QTest::keyClick(edit.cbQT->lineEdit(), Qt::Key_Return);
        QTest::keyClick(edit.chfm, Qt::Key_Space);
        QTest::keyClick(edit.cbkz, Qt::Key_Down);
    }
    // Neither dialog may have raised a message for these inputs.
    ASSERT_TRUE(Document->modified());
    ASSERT_EQ(messages.count(), 0);

    const QVector<std::optional<Channel>> before = Document->channels();
    ASSERT_EQ(before.size(), Document->modelBand().ChannelCount);
    ASSERT_TRUE(before.at(3) && before.at(11));
    // Index 3 is channel 4, the third of the run 2..9, so 45001250 (450.0125) means two steps of
    // 6.25 kHz from 450.0.
    EXPECT_EQ(before.at(3)->rx, 45001250);
    EXPECT_EQ(before.at(11)->decode.text(), QStringLiteral("D754I"));
    EXPECT_FALSE(before.at(11)->tx);

    const QString path = pathOf(QStringLiteral("dialogs.dat"));
    ASSERT_TRUE(SaveDocument(path));
    // Clearing first means every channel compared below comes from the file and not from what was
    // still in memory.
    Document->clearChannels(Document->modelBand().ChannelCount);
    ASSERT_EQ(OpenDocument(path), ReadDataFileResult::Ok);
    for (int k = 1; k <= Document->modelBand().ChannelCount; ++k)
        EXPECT_EQ(Document->channel(k), before.at(k - 1)) << k;
}

TEST_F(DialogCodeplugTest, TheCommandsOpenOnTheCurrentRowWithTheModelsChannelCount)
{
    Document->setChannel(5, Channel{45500000, 45600000});
    int shown = 0;
    // Queued before OpenChannelEdit, which blocks while its dialog is modal; the lambda checks
    // that the dialog opened on channel 5 with 16 channels, then closes it.
    QTimer::singleShot(0, [&shown] {
        auto *edit = qobject_cast<TfBInfoEdit *>(QApplication::activeModalWidget());
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->sexd->value(), 5);
        EXPECT_EQ(edit->sexd->maximum(), 16);
        EXPECT_EQ(edit->eReceive->text(), QStringLiteral("455.00000"));
        ++shown;
        QTest::mouseClick(edit->btnClose, Qt::LeftButton);
    });
    OpenChannelEdit(nullptr, 5, Document->modelBand().ChannelCount);
    QTimer::singleShot(0, [&shown] {
        auto *batch = qobject_cast<TfBBatchEdit *>(QApplication::activeModalWidget());
        ASSERT_NE(batch, nullptr);
        EXPECT_EQ(batch->seFrom->maximum(), 16);
        EXPECT_EQ(batch->seTo->maximum(), 16);
        ++shown;
        QTest::mouseClick(batch->btnCancel, Qt::LeftButton);
    });
    OpenBatchEdit(nullptr, Document->modelBand().ChannelCount);
    // Both lambdas ran, so each command opened a modal dialog; closing and cancelling left the
    // document unmodified.
    EXPECT_EQ(shown, 2);
    EXPECT_FALSE(Document->modified());
}

} // namespace
