/*
 * Drives main-window commands through the fixture's runCommand, which names the dialog type a
 * command should open and a callback that acts on that dialog, then checks the codeplug
 * afterwards. The tests cover the channel editors opening on the grid's current row, which
 * settings dialogs mark the codeplug modified, and the model change with scripted answers to its
 * clear-data and save questions. Answers are queued with messages.answer in the order the
 * questions are asked, and file dialogs answer through ScriptedFileDialogs, so the order of the
 * questions is itself checked.
 */
#include "core/app/Globals.h"
#include "core/base/TALL.h"
#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/Codeplug.h"
#include "core/i18n/TLanguage.h"
#include "core/interchange/DataFile.h"
#include "core/values/TFun.h"
#include "gui/app/TfMainFrm.h"
#include "gui/channels/ChannelGridView.h"
#include "gui/channels/TfBBatchEdit.h"
#include "gui/channels/TfBInfoEdit.h"
#include "gui/channels/TfChInfo.h"
#include "gui/settings/TfBFunSet.h"
#include "gui/settings/TfEmbeddedMessage.h"
#include "gui/settings/TfModel.h"
#include "gui/settings/TfTestFrequency.h"
#include "gui/widgets/ChannelSpinBox.h"
#include "support/MainWindowFixture.h"
#include "support/DocumentEdits.h"
#include "support/DocumentFiles.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

using MainWindowCommandsTest = MainWindowFixture;

TEST_F(MainWindowCommandsTest, ChannelEditOpensOnTheChannelWindowsCurrentRow)
{
    // Row 5 gets a channel and becomes the grid's current cell, so the channel editor must open on
    // channel 5 rather than on its first channel.
    Document->setChannel(5, Channel{45500000, 45600000});
    ASSERT_TRUE(window->fChInfo->gvData->setCurrentCell(5, ColRx));
    EXPECT_TRUE(runCommand<TfBInfoEdit>(10, [](TfBInfoEdit *edit) {
        EXPECT_EQ(edit->sexd->value(), 5);
        // The editor's channel spin box is bounded by the current model's ChannelCount, not by a
        // fixed number.
        EXPECT_EQ(edit->sexd->maximum(), Document->modelBand().ChannelCount);
    }));
    // The batch editor's From and To spin boxes take the same bound.
    EXPECT_TRUE(runCommand<TfBBatchEdit>(36, [](TfBBatchEdit *batch) {
        EXPECT_EQ(batch->seFrom->maximum(), Document->modelBand().ChannelCount);
        EXPECT_EQ(batch->seTo->maximum(), Document->modelBand().ChannelCount);
    }));
}

TEST_F(MainWindowCommandsTest, SettingsCommandsOpenTheirDialogs)
{
    // Ok in the function settings marks the codeplug modified even without a change; the flag is
    // then cleared so the next two dialogs, whose callbacks do nothing, can be shown to leave it
    // false.
    EXPECT_TRUE(runCommand<TfBFunSet>(37, [](TfBFunSet *d) { QTest::mouseClick(d->btnOk, Qt::LeftButton); }));
    EXPECT_TRUE(Document->modified());
    Document->setModified(false);
    EXPECT_TRUE(runCommand<TfTestFrequency>(18, [](TfTestFrequency *) {}));
    EXPECT_TRUE(runCommand<TfEmbeddedMessage>(19, [](TfEmbeddedMessage *) {}));
    EXPECT_FALSE(Document->modified());
}

TEST_F(MainWindowCommandsTest, ChangingTheModelRunsNewForTheNewModel)
{
    // A channel and a squelch level of 9 that the model change must wipe: afterwards the level is
    // 5 and channel 2 shows nothing.
    Document->setChannel(2, Channel{45500000, 45600000});
    SetFun(&TFun::SquelchLevel, 9);
    Document->setModified(true);
    // Yes to clearing the data, No to saving it.
    messages.answer({ResultYes, ResultNo});
    EXPECT_TRUE(runCommand<TfModel>(9, [](TfModel *d) {
        d->cbCopmut->setCurrentIndex(d->cbCopmut->findText(QStringLiteral("ZQ-410(VHF)")));
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    }));
    // Exactly the two scripted questions were asked, no more.
    EXPECT_EQ(messages.count(), 2);
    EXPECT_EQ(Document->modelBand().ModelName, QStringLiteral("ZQ-410(VHF)"));
    EXPECT_EQ(Document->modelBand().BandText, QStringLiteral("150 - 174MHz"));
    EXPECT_EQ(Fun->SquelchLevel, 5);
    EXPECT_TRUE(Channels->shownText(2, ColRx).isEmpty());
    // The flag ends false because the New run for the new model clears it.
    EXPECT_FALSE(Document->modified());
}

// A VHF codeplug with a 145 MHz channel, changed to the UHF model with the offer to save taken:
// the file holds what the user had, and a save that does not happen stops the change.
TEST_F(MainWindowCommandsTest, ChangingTheModelSavesTheOldCodeplugBeforeAnythingChanges)
{
    // Four endings of the save: the save question escaped, the file dialog cancelled by answering
    // an empty path, a path inside a folder that does not exist, and a file actually written to
    // saved.
    ScriptedFileDialogs files;
    const QString saved = pathOf(QStringLiteral("vhf.dat"));
    enum Save { Escape, DialogCancelled, Fails, Written };
    const struct
    {
        Save save;
        QString path;
    } cases[] = {
        {Escape, QString()},
        {DialogCancelled, QString()},
        {Fails, pathOf(QStringLiteral("no/such/dir/vhf.dat"))},
        {Written, saved},
    };
    // The VHF model with its full band; the checks below expect its name ZQ-410(VHF). Channel 2 is
    // stored as 14550000 and 14610000 and shown as 145.50000 and 146.10000.
    useModel(QStringLiteral("5918"), QStringLiteral("136 - 174MHz"));
    Channel channel;
    channel.rx = 14550000;
    channel.tx = 14610000;
    Document->setChannel(2, channel);
    SetFun(&TFun::SquelchLevel, 9);
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.save));
        // Each pass restores the modified flag, clears the file name so the save must ask for a
        // path, and clears the message log, so every pass starts from the same state.
        Document->setModified(true);
        Document->setFileName(QString());
        messages.clear();
        messages.answer({ResultYes, c.save == Escape ? ScriptedMessages::Escape : ResultYes});
        // An escaped save question never reaches the file dialog, so no path is queued for that
        // case.
        if (c.save != Escape)
            files.saveAnswers({c.path});
        EXPECT_TRUE(runCommand<TfModel>(9, [](TfModel *d) {
            d->cbCopmut->setCurrentIndex(d->cbCopmut->findText(QStringLiteral("ZQ-410(UHF)")));
            QTest::mouseClick(d->btnOk, Qt::LeftButton);
        }));
        ASSERT_GE(messages.count(), 2);
        EXPECT_EQ(messages.asked()[0].text, Language->ClearData);
        EXPECT_EQ(messages.asked()[1].text, Language->SaveProgram);
        // Every case but Written must leave the VHF codeplug and its modified flag untouched; the
        // Fails case shows one message more than the others.
        if (c.save != Written) {
            EXPECT_EQ(messages.count(), c.save == Fails ? 3 : 2);
            EXPECT_EQ(Document->modelBand().ModelName, QStringLiteral("ZQ-410(VHF)"));
            EXPECT_EQ(Document->modelBand().BandText, QStringLiteral("136 - 174MHz"));
            EXPECT_EQ(Channels->shownText(2, ColRx), QStringLiteral("145.50000"));
            EXPECT_EQ(Fun->SquelchLevel, 9);
            EXPECT_TRUE(Document->modified());
        }
    }
    // messages.clear() runs on each pass, so only the Written pass's messages remain here; a count
    // of 2 means that pass offered the save once.
    EXPECT_EQ(messages.count(), 2) << "no second offer to save";
    EXPECT_EQ(Document->modelBand().ModelName, QStringLiteral("ZQ-410(UHF)"));
    EXPECT_TRUE(Channels->shownText(2, ColRx).isEmpty());
    EXPECT_FALSE(Document->modified());

    // Reopening the written file shows it holds the VHF codeplug as it was before the change.
    ASSERT_EQ(OpenDocument(saved), ReadDataFileResult::Ok);
    EXPECT_EQ(Document->modelBand().ModelName, QStringLiteral("ZQ-410(VHF)"));
    EXPECT_EQ(Document->modelBand().BandText, QStringLiteral("136 - 174MHz"));
    EXPECT_EQ(Channels->shownText(2, ColRx), QStringLiteral("145.50000"));
    EXPECT_EQ(Channels->shownText(2, ColTx), QStringLiteral("146.10000"));
    EXPECT_EQ(Fun->SquelchLevel, 9);
}

} // namespace
