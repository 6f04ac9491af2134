/*
 * Drives the Compare with File window through the main window. The fixture saves a reference
 * codeplug to disk.dat. Each test edits the shared document, triggers the menu action with a
 * scripted file dialog and reads the TfCompare table. The tests cover the rows listed, the Go To
 * jump into the channel grid, live updates after edits and undo, refused files, reuse of one
 * window and relabelling after a language change. The comparison must leave the document's
 * content, file name, modified flag and undo stack as they were.
 */
#include "core/app/Globals.h"
#include "core/base/TALL.h"
#include "core/codeplug/ChannelRules.h"
#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/Codeplug.h"
#include "core/i18n/LanguageTexts.h"
#include "core/interchange/DataFile.h"
#include "gui/app/TfMainFrm.h"
#include "gui/channels/ChannelGridView.h"
#include "gui/channels/TfChInfo.h"
#include "gui/codeplug/TfCompare.h"
#include "gui/widgets/TitledTable.h"
#include "support/CoreFixture.h"
#include "support/DocumentFiles.h"
#include "support/QStringPrinting.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <ostream>

namespace {

// A channel as the grid makes it from a receive frequency.
Channel newChannel(double rxMhz)
{
    return NewChannel(FrequencyFromMhz(rxMhz));
}

class CompareWindow : public CoreFixture
{
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        // The language files are copied into the test directory before LoadLanguageTexts reads
        // English.
        for (const char *name : {"English.Ini", "Chinese.Ini"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(ZQ_SOURCE_DATA_DIR "/") + QLatin1String(name), pathOf(name)));
        // As the program starts with the shipped files: English, the first language of the list.
        ALL->LanguageName = QStringLiteral("English");
        ALL->LanguageIndex = 0;
        LoadLanguageTexts(ALL->LanguageName);
        main = std::make_unique<TfMainFrm>();
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
        // The file on disk: channels 3 and 5, default settings.
        Document->setChannel(3, newChannel(462.5625));
        Document->setChannel(5, newChannel(462.55));
        // Channels 3 and 5 are set and saved, so memory equals disk.dat until a test edits it.
        disk = pathOf(QStringLiteral("disk.dat"));
        ASSERT_TRUE(SaveDocument(disk));
    }
    void TearDown() override
    {
        // The main window is destroyed before CoreFixture::TearDown runs.
        main.reset();
        CoreFixture::TearDown();
    }

    // File > Compare with File, the dialog answered with path.
    TfCompare *compareWith(const QString &path)
    {
        // Queues path as the answer to the next open dialog and triggers the action by its object
        // name; the result is the TfCompare child that exists afterwards, or null when none was
        // made.
        dialogs.openAnswers({path});
        main->findChild<QAction *>(QStringLiteral("nCompareWithFile"))->trigger();
        return main->findChild<TfCompare *>();
    }

    // Columns 0 to 2 hold the item, its value in the open codeplug and its value in the file.
    static QStringList row(const TfCompare *window, int r)
    {
        QStringList texts;
        for (int c = 0; c < 3; ++c)
            texts << window->gvDifferences->item(r, c)->text();
        return texts;
    }

    // Gives -1 when no row's first column matches item.
    static int rowOf(const TfCompare *window, const QString &item)
    {
        for (int r = 0; r < window->gvDifferences->rowCount(); ++r)
            if (window->gvDifferences->item(r, 0)->text() == item)
                return r;
        return -1;
    }

    ScriptedFileDialogs dialogs;
    std::unique_ptr<TfMainFrm> main;
    QString disk;
};

TEST_F(CompareWindow, ListsTheDifferencesFromTheFileAndLeavesTheCodeplugAlone)
{
    Channel edited = newChannel(462.575);
    edited.width = 1;
    Document->setChannel(3, edited);
    Document->setChannel(5, std::nullopt);
    TFun fun = Document->fun();
    fun.SquelchLevel = 6;
    Document->setFun(fun);
    Document->setFileName(pathOf(QStringLiteral("edited.dat")));
    Document->setModified(true);
    // Content and undo count are taken before comparing, to show the comparison neither changes
    // the codeplug nor pushes an undo step.
    const CodeplugContent before = Document->content();
    const int steps = Document->undoStack().count();

    TfCompare *window = compareWith(disk);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(dialogs.opensAsked(), 1);
    EXPECT_EQ(window->stOther->text(), QDir::toNativeSeparators(disk));
    EXPECT_FALSE(window->lSame->isVisible());
    // Five rows: three for channel 3 (RX, TX, width), one for channel 5, which is in use on one
    // side only, and one for the squelch level.
    ASSERT_EQ(window->gvDifferences->rowCount(), 5);
    // Each row: what differs, its value in the open codeplug, its value in the file.
    EXPECT_EQ(row(window, 0), QStringList({"Channel 3: RX Frequency", "462.57500", "462.56250"}));
    EXPECT_EQ(row(window, 1), QStringList({"Channel 3: TX Frequency", "462.57500", "462.56250"}));
    EXPECT_EQ(row(window, 2), QStringList({"Channel 3: W/N", "Narrow", "Wide"}));
    // A channel in use on one side is a single row, and the file side summarises it starting from
    // its RX frequency.
    EXPECT_EQ(row(window, 3).mid(0, 2), QStringList({"Channel 5", "not in use"}));
    EXPECT_TRUE(row(window, 3).at(2).startsWith("RX Frequency 462.55000, TX Frequency 462.55000"));
    EXPECT_EQ(row(window, 4), QStringList({"Squelch level", "6", "5"}));

    EXPECT_EQ(Document->content(), before);
    EXPECT_EQ(Document->fileName(), pathOf(QStringLiteral("edited.dat")));
    EXPECT_TRUE(Document->modified());
    EXPECT_EQ(Document->undoStack().count(), steps);
    // A successful compare raises no message box.
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(CompareWindow, GoToChannelMakesTheDifferencesCellCurrentInTheChannelWindow)
{
    Channel edited = newChannel(462.5625);
    edited.tx = FrequencyFromMhz(467.5625);
    Document->setChannel(3, edited);
    Document->setChannel(5, std::nullopt);
    TFun fun = Document->fun();
    fun.VoxEnabled = 1;
    Document->setFun(fun);
    TfCompare *window = compareWith(disk);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Three rows: channel 3 TX, channel 5 and VOX Function.
    ASSERT_EQ(window->gvDifferences->rowCount(), 3);

    window->gvDifferences->selectRow(rowOf(window, QStringLiteral("VOX Function")));
    // A settings row names no channel, so Go To is disabled for it.
    EXPECT_FALSE(window->btnGoTo->isEnabled());

    window->gvDifferences->selectRow(rowOf(window, QStringLiteral("Channel 3: TX Frequency")));
    ASSERT_TRUE(window->btnGoTo->isEnabled());
    // Go To moves the grid to channel 3's TX column and activates the channel subwindow, while the
    // compare window stays open.
    QTest::mouseClick(window->btnGoTo, Qt::LeftButton);
    ChannelGridView *grid = main->fChInfo->gvData;
    EXPECT_EQ(grid->currentChannel(), 3);
    EXPECT_EQ(grid->currentColumn(), int(ColTx));
    EXPECT_EQ(main->MdiArea->activeSubWindow(), main->ChInfoWindow);
    EXPECT_TRUE(window->isVisible());

    // A channel in use on one side only is shown from its receive frequency, also by a double
    // click, and also when the channel window was minimised.
    main->ChInfoWindow->showMinimized();
    const int added = rowOf(window, QStringLiteral("Channel 5"));
    ASSERT_GE(added, 0);
    const QRect cell = window->gvDifferences->visualItemRect(window->gvDifferences->item(added, 0));
    // A double click is a press and release followed by a second press the view sees as double.
    QTest::mouseClick(window->gvDifferences->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(window->gvDifferences->viewport(), Qt::LeftButton, {}, cell.center());
    // A channel in use on one side lands on its RX column, and the minimised channel window is
    // restored.
    EXPECT_EQ(grid->currentChannel(), 5);
    EXPECT_EQ(grid->currentColumn(), int(ColRx));
    EXPECT_FALSE(main->ChInfoWindow->isMinimized());
}

TEST_F(CompareWindow, SaysPlainlyWhenTheSameAndFollowsEveryEdit)
{
    // Right after the fixture's save, memory equals the file.
    TfCompare *window = compareWith(disk);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->lSame->isVisible());
    EXPECT_EQ(window->lSame->text(), QStringLiteral("The two codeplugs are the same."));
    EXPECT_FALSE(window->gvDifferences->isVisible());
    EXPECT_FALSE(window->btnGoTo->isEnabled());

    // An edit in the grid shows up at once; undoing it brings back "the same".
    ASSERT_TRUE(Channels->setData(Channels->cell(7, ColRx), QStringLiteral("455")));
    // processEvents gives the compare window a chance to handle the change before the checks.
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->lSame->isVisible());
    ASSERT_EQ(window->gvDifferences->rowCount(), 1);
    EXPECT_EQ(window->gvDifferences->item(0, 0)->text(), QStringLiteral("Channel 7"));
    EXPECT_TRUE(window->btnGoTo->isEnabled());
    // Undo returns channel 7 to unused, so the list empties and the "same" label shows again.
    Document->undoStack().undo();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->lSame->isVisible());
    EXPECT_TRUE(window->Differences().isEmpty());
}

TEST_F(CompareWindow, AFileThatCannotBeUsedIsToldAndNoWindowOpens)
{
    QFile notData(pathOf(QStringLiteral("notes.dat")));
    ASSERT_TRUE(notData.open(QIODevice::WriteOnly));
    notData.write("Location,Name,Frequency\n1,,462.5625\n");
    notData.close();
    const CodeplugContent before = Document->content();

    // Each refusal adds exactly one message: first for the missing file, which it names, then for
    // the CSV text.
    EXPECT_EQ(compareWith(pathOf(QStringLiteral("missing.dat"))), nullptr);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.texts().first().contains(QStringLiteral("missing.dat")));
    EXPECT_EQ(compareWith(notData.fileName()), nullptr);
    EXPECT_EQ(messages.count(), 2);
    // A cancelled dialog does nothing at all.
    EXPECT_EQ(compareWith(QString()), nullptr);
    EXPECT_EQ(messages.count(), 2);
    EXPECT_EQ(Document->content(), before);
}

TEST_F(CompareWindow, ASecondCompareTakesTheOpenWindow)
{
    TfCompare *first = compareWith(disk);
    ASSERT_NE(first, nullptr);
    // Channel 3 is cleared and then saved to other.dat, so memory equals the second file.
    Document->setChannel(3, std::nullopt);
    const QString other = pathOf(QStringLiteral("other.dat"));
    ASSERT_TRUE(SaveDocument(other));
    // The open window is reused rather than a second one created, and now reports the new file as
    // the same.
    TfCompare *second = compareWith(other);
    EXPECT_EQ(second, first);
    EXPECT_EQ(main->findChildren<TfCompare *>().size(), 1);
    EXPECT_EQ(second->stOther->text(), QDir::toNativeSeparators(other));
    EXPECT_TRUE(second->lSame->isVisible());
}

TEST_F(CompareWindow, FollowsAChangeOfLanguage)
{
    TFun fun = Document->fun();
    // 99 is a value the window cannot display, so the shown value carries a note; the file side
    // keeps its default.
    fun.TxTimeout = 99;
    Document->setFun(fun);
    Document->setChannel(3, newChannel(462.575));
    TfCompare *window = compareWith(disk);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->gvDifferences->rowCount(), 3);
    EXPECT_EQ(row(window, 2), QStringList({"TX Time Out", "99 (a stored value the window cannot show)", "180"}));

    ALL->LanguageName = QStringLiteral("Chinese");
    ALL->LanguageIndex = 1;
    // Switching language relabels the open window: title, button, headers and row texts, including
    // the note.
    main->ApplyLanguageChange();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("比较资料"));
    EXPECT_EQ(window->btnGoTo->text(), QStringLiteral("转到信道(&G)"));
    EXPECT_EQ(window->gvDifferences->horizontalHeaderItem(1)->text(), QStringLiteral("当前资料"));
    EXPECT_EQ(row(window, 0), QStringList({"信道 3：接收频率", "462.57500", "462.56250"}));
    EXPECT_EQ(row(window, 2), QStringList({"发射限时", "99（窗口无法显示的存储值）", "180"}));
}

} // namespace
