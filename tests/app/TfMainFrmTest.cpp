/*
 * Drives the main window through MainWindowFixture and checks what the user would see. Commands
 * run by their tag through ExecuteCommand, or by triggering a menu or toolbar action found by its
 * object name. Input goes through the channel grid's editor. Message boxes and file dialogs take
 * their answers from scripts queued beforehand. After each step the tests read the shared
 * Document, Channels, ALL, Language and TestFre objects and the files in the fixture's temporary
 * folder. The language files are copied in by beforeWindow, and SetUp then replaces the window's
 * help opener with a recorder.
 */
#include "core/app/Globals.h"
#include "core/app/SysInfo.h"
#include "core/base/TALL.h"
#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/Codeplug.h"
#include "core/codeplug/CodeplugEdit.h"
#include "core/i18n/TLanguage.h"
#include "core/interchange/DataFile.h"
#include "core/radio/RadioRead.h"
#include "core/values/TTestFre.h"
#include "gui/about/TfFrmAbout.h"
#include "gui/app/ProgramMenu.h"
#include "gui/app/TfMainFrm.h"
#include "gui/channels/ChannelGridView.h"
#include "gui/channels/TfChInfo.h"
#include "gui/radio/RadioCommands.h"
#include "gui/report/ReportPreview.h"
#include "gui/widgets/Tag.h"
#include "support/MainWindowFixture.h"
#include "support/DocumentFiles.h"
#include "support/FullDisk.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

namespace {

// Fixture for the main window: helpers to reach actions, grid cells and files, plus a recorded
// help opener in place of the desktop's.
class MainFrmTest : public MainWindowFixture
{
protected:
    // Copies the English and Chinese language files from the data folder into the test folder. A
    // failed ASSERT here only leaves this hook and records a fatal failure.
    void beforeWindow() override
    {
        // Only these two files exist, so "Klingon" in AMissingLanguageFileLeavesTheBuiltInTexts
        // finds no file and falls back to the built-in texts.
        for (const char *name : {"English.Ini", "Chinese.Ini"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(ZQ_DATA_DIR "/") + QLatin1String(name), pathOf(name)));
    }
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // If the fixture's own SetUp left no window, returning here keeps the lambda below from
        // being installed on a null pointer.
        if (!window)
            return;
        // Each help request is recorded instead of launched, and the lambda returns helpOpens.
        // Setting helpOpens to false makes the window behave as if no program could open the file.
        window->OpenHelpFile = [this](const QString &path) {
            helpOpened.append(path);
            return helpOpens;
        };
    }

    // Looks an action up among all the window's children by object name and returns null when none
    // has it. Most callers dereference the result directly, so a renamed action crashes the test
    // rather than failing an expectation.
    QAction *action(const char *name) const { return window->findChild<QAction *>(QLatin1String(name)); }
    ChannelGridView *grid() const { return window->fChInfo->gvData; }
    // Null when no cell editor is open, or when the open editor is not a QLineEdit.
    QLineEdit *editor() const { return qobject_cast<QLineEdit *>(grid()->openEditor()); }
    void click(int channel, int col)
    {
        // Clicks the centre of the cell's rectangle in the viewport. The channel number goes to
        // cellRect unchanged, so it is the grid's row number as the tests use it.
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, grid()->cellRect(channel, col).center());
    }
    // Types a receive frequency into a channel's row through the grid's editor.
    void typeRx(int channel, const QString &keys)
    {
        click(channel, ColRx);
        // The click must have opened a line editor. Without this check, keyClicks would be handed
        // a null widget.
        ASSERT_NE(editor(), nullptr);
        QTest::keyClicks(editor(), keys);
        // Return commits the typed value to the codeplug. Without it the editor stays open, and
        // only a later command that closes editors commits the text.
        QTest::keyClick(editor(), Qt::Key_Return);
    }
    // The HTML manual in both languages where the program looks for it.
    void writeHtmlManuals()
    {
        // Empty files are enough, because help is only recorded, never really opened. Only the
        // paths matter.
        ASSERT_TRUE(QDir(dir.path()).mkpath("help"));
        for (const char *name : {"help/QM_English.html", "help/QM_Chinese.html"}) {
            QFile page(pathOf(name));
            ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        }
    }
    // The title as the desktop shows it, with the mark of unsaved changes in place.
    QString shownTitle() const { return window->windowHandle()->title(); }
    // An empty array stands for a missing or unreadable file, so size and content checks fail
    // instead of aborting.
    QByteArray fileBytes(const QString &path) const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Scripted answers for the open and save dialogs, queued with openAnswers and saveAnswers.
    // With nothing queued, or an empty answer, the tests expect the dialog to count as cancelled,
    // and they count how often each dialog was asked.
    ScriptedFileDialogs dialogs;
    // Every path passed to the help opener, in order.
    QStringList helpOpened;
    // Value the recording help opener returns: true means the file opened.
    bool helpOpens = true;
};

TEST_F(MainFrmTest, StartsWithTheFirstModelAnEmptyTableAndItsBars)
{
    // The shown title is the model family only; the model name with its band appears in the status
    // bar below.
    EXPECT_EQ(shownTitle(), "ZQ-410");
    EXPECT_EQ(Document->modelBand().ModelName, "ZQ-410(UHF)");
    EXPECT_EQ(window->stModel->text(), "ZQ-410(UHF)");
    EXPECT_EQ(window->stFreq->text(), "450 - 470MHz");
    EXPECT_TRUE(window->lMode->isVisible());
    EXPECT_TRUE(window->nModelInformation->isVisible());
    EXPECT_FALSE(Document->modified());
    EXPECT_TRUE(Document->fileName().isEmpty());

    // Expected widths of the five status panels, compared index by index.
    const int widths[5] = {50, 80, 120, 180, 200};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(window->Panels[i]->width(), widths[i]);
    EXPECT_TRUE(window->Panels[0]->text().isEmpty());
    // Panel 3 joins the "Port: " label and the configured port name.
    EXPECT_EQ(window->Panels[3]->text(), "Port: " + ALL->PortName);
    // The date with the system's separator between year, month and day.
    const QString date = window->Panels[1]->text();
    ASSERT_EQ(date.size(), 10);
    const QString separator = date.mid(4, 1);
    EXPECT_EQ(date, QDate::currentDate().toString(QStringLiteral("yyyy%1MM%1dd").arg(separator)));
    // Rejects a format with no separator. A digit in position five would otherwise pass the
    // rebuild above.
    EXPECT_FALSE(separator.at(0).isLetterOrNumber());

    ASSERT_NE(window->fChInfo, nullptr);
    // The channel window is the only MDI sub-window at start.
    EXPECT_EQ(window->MdiArea->subWindowList().size(), 1);
    // Width must be exactly 810, while the height may be smaller than 480, presumably to fit the
    // screen.
    EXPECT_EQ(window->ChInfoWindow->width(), 810);
    EXPECT_LE(window->ChInfoWindow->height(), 480);
    // The first model's channel table starts with 16 rows.
    EXPECT_EQ(Channels->rowCount(), 16);
    EXPECT_EQ(Channels->title(ColRx), "RX Frequency");
}

TEST_F(MainFrmTest, MenusAndToolBarCarryTheirTagsShortcutsAndHints)
{
    // One expected menu action: its object name, its tag as read by TagOf, its shortcut (empty for
    // none) and whether it is visible.
    struct Item
    {
        const char *name;
        int tag;
        QKeySequence shortcut;
        bool visible;
    };
    const Item items[] = {
        {"nNew", 1, QKeySequence("Ctrl+N"), true},
        {"nOpen", 2, QKeySequence("Ctrl+O"), true},
        {"nSave", 3, QKeySequence("Ctrl+S"), true},
        {"nSaveAs", 4, QKeySequence("Ctrl+A"), true},
        {"nImportChannels", 43, {}, true},
        {"nExportChannels", 44, {}, true},
        {"nCompareWithFile", 45, {}, true},
        {"nPrint", 7, QKeySequence("Ctrl+P"), true},
        {"nPrintPreview", 8, QKeySequence("Ctrl+V"), true},
        {"nExit", 0, QKeySequence("Ctrl+X"), true},
        {"nChannelEdit", 10, QKeySequence("F11"), true},
        {"nBatchEdit", 36, QKeySequence("F10"), true},
        {"nFunctionSetting", 37, {}, true},
        {"nTestFrequency", 18, {}, false},
        {"nEmbeddedMessage", 19, {}, true},
        {"nReadFromRadio", 20, QKeySequence("Ctrl+R"), true},
        {"nWriteToRadio", 21, QKeySequence("Ctrl+W"), true},
        {"nTestOnline", 22, {}, false},
        {"nModelInformation", 9, {}, true},
        {"nCommunicationPort", 24, {}, true},
        {"nLanguageFileSetup", 25, {}, true},
        {"nTreeView", 26, {}, false},
        {"nToolbar", 27, {}, true},
        {"nStatusBar", 28, {}, true},
        {"nHelpTopics", 34, {}, true},
        {"nAbout", 35, {}, true},
    };
    // ASSERT on a missing action ends the test at the first name not found. The streamed name says
    // which one it was.
    for (const Item &i : items) {
        QAction *a = action(i.name);
        ASSERT_NE(a, nullptr) << i.name;
        EXPECT_EQ(TagOf(a), i.tag) << i.name;
        EXPECT_EQ(a->shortcut(), i.shortcut) << i.name;
        EXPECT_EQ(a->isVisible(), i.visible) << i.name;
    }
    // The separators above hidden items are hidden with them, except N4, which stays visible
    // although Test Online below it is hidden.
    EXPECT_FALSE(action("N3")->isVisible()); // above Test Frequency
    EXPECT_FALSE(action("N5")->isVisible()); // above Toolbar
    EXPECT_TRUE(action("N4")->isVisible());  // above Test Online
    // The Window menu is hidden as a whole through its menu action.
    auto *windowMenu = window->findChild<QMenu *>("nWindow");
    ASSERT_NE(windowMenu, nullptr);
    EXPECT_FALSE(windowMenu->menuAction()->isVisible());
    // Both bars start shown, so their checkable items start checked.
    EXPECT_TRUE(action("nToolbar")->isChecked());
    EXPECT_TRUE(action("nStatusBar")->isChecked());

    // Builds the toolbar layout as comma-joined tooltips, with "|" for each separator, to compare
    // its order in one string.
    QStringList order;
    for (QAction *a : window->tbar->actions())
        order.append(a->isSeparator() ? QStringLiteral("|") : a->toolTip());
    EXPECT_EQ(order.join(','), "New,Open,Save,|,Channel Edit,|,Print,|,Read,|,Write,|,Help");
    EXPECT_EQ(TagOf(action("tbChannelEdit")), 10);
    EXPECT_EQ(TagOf(action("tbHelp")), 34);
    // Menu items and buttons are separate objects, each with its own name.
    EXPECT_NE(action("tbNew"), action("nNew"));
    EXPECT_EQ(TagOf(action("tbNew")), 1);
}

TEST_F(MainFrmTest, CommandsWithoutTheirWindowsAreDisabledAndWiringEnablesThem)
{
    // The radio commands are wired by the program entry, which this window is built without.
    const QList<int> pending = {20, 21, 22, 24, 26, 46, 47};
    // Checks every command action: each visible one is enabled exactly when its tag is not in the
    // pending list.
    for (QAction *a : window->CommandActions()) {
        const int tag = TagOf(a);
        // Hidden items cannot be chosen at all.
        if (tag == 27 || tag == 28 || !a->isVisible())
            continue;
        // Undo and Redo have nothing to act on while the edit history is empty.
        if (tag == 38 || tag == 39) {
            EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
            continue;
        }
        EXPECT_EQ(a->isEnabled(), !pending.contains(tag)) << a->objectName().toStdString();
    }
    int ran = 0;
    // Registering a command for tag 20 enables both actions that carry that tag. Triggering each
    // one once therefore runs the lambda twice.
    window->SetCommand(20, [&] { ++ran; });
    EXPECT_TRUE(action("nReadFromRadio")->isEnabled());
    EXPECT_TRUE(action("tbRead")->isEnabled());
    action("tbRead")->trigger();
    action("nReadFromRadio")->trigger();
    EXPECT_EQ(ran, 2);
}

// Notes every shortcut delivered anywhere and keeps it from running its command.
class ShortcutProbe : public QObject
{
public:
    // One Shortcut event as seen by the probe: the object it was sent to and whether Qt marked it
    // ambiguous.
    struct Hit
    {
        QObject *target;
        bool ambiguous;
    };
    QList<Hit> hits;

protected:
    // Records and consumes every Shortcut event, so no command runs and no dialog opens during the
    // sweep. Every other event passes through untouched.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        hits.append({watched, static_cast<QShortcutEvent *>(event)->isAmbiguous()});
        return true;
    }
};

// Each shortcut of the menus reaches its own command while the channel grid has the focus, the
// usual case; none is taken twice (Qt then runs nothing and prints "Ambiguous shortcut").
TEST_F(MainFrmTest, EveryShortcutReachesItsCommandWithTheChannelGridFocused)
{
    // Wires the radio commands so those actions are enabled and their shortcuts are included in
    // the sweep.
    WireRadioCommands(*window);
    {
        // Makes one recorded edit step. Squelch alternates between 3 and 4, so the value always
        // changes (3 becomes 4, anything else becomes 3). The step gives Undo something to act on,
        // and Ctrl+Z, checked at the end, is among the keys tried.
        CodeplugEdit step(*Document, {&TLanguage::StepFunctionSettings});
        TFun fun = Document->fun();
        fun.SquelchLevel = fun.SquelchLevel == 3 ? 4 : 3;
        Document->setFun(fun);
    }
    // Window-context shortcuts only fire in the active window. The grid gets the focus as it
    // usually has it.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QWidget *gridWidget = window->fChInfo->gvData;
    gridWidget->setFocus();
    ASSERT_TRUE(gridWidget->hasFocus());

    ShortcutProbe probe;
    // Installed on the application, the filter sees the event whichever object it goes to.
    qApp->installEventFilter(&probe);
    QStringList tried;
    // Unnamed actions and disabled ones are skipped. A disabled action cannot receive its
    // shortcut.
    for (QAction *a : window->findChildren<QAction *>()) {
        if (a->objectName().isEmpty() || !a->isEnabled())
            continue;
        // Each shortcut of the action is tried, alternates included.
        for (const QKeySequence &keys : a->shortcuts()) {
            probe.hits.clear();
            QTest::keySequence(gridWidget, keys);
            tried << keys.toString();
            // Exactly one Shortcut event, sent to this action and not ambiguous. If two enabled
            // actions shared the key, Qt would deliver an ambiguous event or none to the intended
            // one, and this check fails.
            ASSERT_EQ(probe.hits.size(), 1) << keys.toString().toStdString();
            EXPECT_EQ(probe.hits.first().target, a) << keys.toString().toStdString();
            EXPECT_FALSE(probe.hits.first().ambiguous) << keys.toString().toStdString();
        }
    }
    // Removed so later events in this test are no longer swallowed.
    qApp->removeEventFilter(&probe);
    // Guards against a sweep that passes with nothing tried, for example if the actions were
    // disabled. Ctrl+C and Ctrl+Shift+V belong to actions outside the menu table above.
    for (const char *keys : {"Ctrl+W", "Ctrl+R", "Ctrl+S", "Ctrl+V", "Ctrl+Z", "Ctrl+C", "Ctrl+Shift+V"})
        EXPECT_TRUE(tried.contains(QString::fromLatin1(keys))) << keys;
}

TEST_F(MainFrmTest, ToolbarAndStatusBarItemsToggleOnlyTheirBar)
{
    // The toolbar item hides pBar only. The model label and MainBar stay visible until the status
    // bar item is triggered.
    action("nToolbar")->trigger();
    EXPECT_FALSE(action("nToolbar")->isChecked());
    EXPECT_FALSE(window->pBar->isVisible());
    EXPECT_TRUE(window->stModel->isVisible());
    EXPECT_TRUE(window->MainBar->isVisible());
    action("nStatusBar")->trigger();
    EXPECT_FALSE(window->MainBar->isVisible());
    action("nToolbar")->trigger();
    action("nStatusBar")->trigger();
    EXPECT_TRUE(window->pBar->isVisible());
    EXPECT_TRUE(window->MainBar->isVisible());
}

TEST_F(MainFrmTest, EveryCommandFirstClosesTheChannelEditors)
{
    const QString path = pathOf("typed.dat");
    // Save will ask for a name because the codeplug has no file yet. The queued answer is this
    // path.
    dialogs.saveAnswers({path});
    // Row 1 is committed. Row 2 is left with an open editor holding "461". Then row 1's Decode
    // cell brings up the cbQT combo, and "88" is typed into it without confirming.
    typeRx(1, "460.05");
    click(2, ColRx);
    QTest::keyClicks(editor(), "461");
    click(1, ColDecode);
    ASSERT_TRUE(window->fChInfo->cbQT->isVisible());
    QTest::keyClicks(window->fChInfo->cbQT, "88");
    // Command 3 is Save, and before saving it closes the open editors: the combo is hidden, no
    // grid editor is left, and the typed tone is committed as "88.0".
    window->ExecuteCommand(3);
    EXPECT_FALSE(window->fChInfo->cbQT->isVisible());
    EXPECT_EQ(grid()->openEditor(), nullptr);
    EXPECT_EQ(Channels->shownText(1, ColDecode), "88.0");
    EXPECT_EQ(Document->fileName(), path);
    // The save wrote a file of the length every saved data file has in these tests.
    ASSERT_EQ(fileBytes(path).size(), 992);

    // What was saved is what was typed.
    Document->clearChannels(Document->modelBand().ChannelCount);
    ASSERT_EQ(OpenDocument(path), ReadDataFileResult::Ok);
    EXPECT_EQ(Channels->shownText(1, ColRx), "460.05000");
    EXPECT_EQ(Channels->shownText(1, ColDecode), "88.0");
}

TEST_F(MainFrmTest, NewAsksToSaveOnlyWhenModified)
{
    // An unmodified codeplug gets no save question before New.
    window->ExecuteCommand(1);
    EXPECT_EQ(messages.count(), 0);

    typeRx(1, "460.05");
    // A test frequency is set to show that New keeps the test frequencies.
    TestFre->RxFreq[1] = "461.00000";
    // Answering No discards the change. No save dialog is asked, and the table is emptied.
    messages.answer({ResultNo});
    window->ExecuteCommand(1);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.asked()[0].text, Language->SaveProgram);
    EXPECT_EQ(dialogs.savesAsked(), 0);
    EXPECT_TRUE(Channels->shownText(1, ColRx).isEmpty());
    // The number column has no stored value after New, yet it still shows the row number.
    EXPECT_TRUE(Channels->valueText(1, ColNumber).isEmpty());
    EXPECT_EQ(Channels->shownText(1, ColNumber), "1");
    EXPECT_FALSE(Document->modified());
    EXPECT_EQ(TestFre->RxFreq[1], "461.00000"); // the test frequencies stay
    EXPECT_EQ(Document->modelBand().ModelName, "ZQ-410(UHF)");

    const QString path = pathOf("before-new.dat");
    typeRx(1, "460.05");
    // Answering Yes saves through the dialog first, writing the full-length file. Then New leaves
    // the codeplug without a file name.
    messages.answer({ResultYes});
    dialogs.saveAnswers({path});
    window->ExecuteCommand(1);
    EXPECT_EQ(dialogs.savesAsked(), 1);
    EXPECT_EQ(fileBytes(path).size(), 992);
    EXPECT_TRUE(Document->fileName().isEmpty());
    EXPECT_EQ(shownTitle(), "ZQ-410");
}

TEST_F(MainFrmTest, SaveAndSaveAsFollowTheFileName)
{
    typeRx(1, "460.05");
    // No file yet: Save asks; a cancelled dialog writes nothing.
    window->ExecuteCommand(3);
    EXPECT_EQ(dialogs.savesAsked(), 1);
    EXPECT_TRUE(Document->fileName().isEmpty());
    EXPECT_TRUE(Document->modified());
    EXPECT_EQ(shownTitle(), "ZQ-410*");

    const QString path = pathOf("a.dat");
    dialogs.saveAnswers({path});
    window->ExecuteCommand(3);
    EXPECT_EQ(Document->fileName(), path);
    EXPECT_FALSE(Document->modified());
    // Once saved, the title is "ZQ-410 [native path]", with no mark.
    EXPECT_EQ(shownTitle(), "ZQ-410 [" + QDir::toNativeSeparators(path) + "]");

    // Save again writes to the same file without asking.
    typeRx(2, "461");
    // The count stays at 2 (one cancelled dialog, one answered), so this Save wrote to a.dat
    // without asking.
    window->ExecuteCommand(3);
    EXPECT_EQ(dialogs.savesAsked(), 2);
    EXPECT_FALSE(Document->modified());

    // Save As always asks; to another name, that file becomes the codeplug's.
    const QString other = pathOf("b.dat");
    dialogs.saveAnswers({other});
    window->ExecuteCommand(4);
    EXPECT_EQ(dialogs.savesAsked(), 3);
    EXPECT_EQ(Document->fileName(), other);
    // No edits came between the two saves, so both files hold the same bytes.
    EXPECT_EQ(fileBytes(other), fileBytes(path));
    EXPECT_EQ(shownTitle(), "ZQ-410 [" + QDir::toNativeSeparators(other) + "]");
}

// Cancelling Save As changes nothing, and a Save As that cannot write its file (a full disk)
// says so and leaves the codeplug with the file it had: the caption names that file, the mark
// of unsaved changes stays, and Save writes there without asking.
TEST_F(MainFrmTest, ACancelledOrFailedSaveAsKeepsTheFileTheCodeplugBelongsTo)
{
    // The body runs with a FullDisk whose whileFull makes writes under its folder fail while the
    // call runs.
    ForEachFullDisk(dir.path() + QLatin1Char('/'), 600, [&](const FullDisk &disk) {
        // New first, so each run of the body starts from an empty, unmodified codeplug.
        window->ExecuteCommand(1);
        const QString open = pathOf("open.dat");
        // The file is written first, then opened, so the codeplug belongs to it. The edit that
        // follows adds the unsaved mark.
        ASSERT_TRUE(SaveDocument(open));
        window->OpenDataFile(open);
        typeRx(1, "460.05");
        const QString title = "ZQ-410 [" + QDir::toNativeSeparators(open) + "]*";
        ASSERT_EQ(shownTitle(), title);

        const struct
        {
            const char *what;
            QString answer;
            bool full;
            int told;
        } cases[] = {
            {"cancelled", QString(), false, 0},
            {"full disk", disk.filePath("b.dat"), true, 1},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(c.what);
            messages.clear();
            dialogs.saveAnswers({c.answer});
            // Only the Save As runs while the disk is full. A failed write should give one
            // message.
            if (c.full)
                disk.whileFull([&] { window->ExecuteCommand(4); });
            else
                window->ExecuteCommand(4);
            EXPECT_EQ(messages.count(), c.told);
            EXPECT_EQ(Document->fileName(), open);
            EXPECT_EQ(shownTitle(), title);
            EXPECT_TRUE(Document->modified());
            // No file may be left at the target, whether cancelled or failed.
            EXPECT_FALSE(QFile::exists(disk.filePath("b.dat")));
            // The recent list still starts with the open file.
            EXPECT_EQ(ALL->RecentFiles.first(), open);
        }
        const int asked = dialogs.savesAsked();
        // The dialog count is unchanged, so Save wrote to open.dat without asking. Reading it back
        // proves the edit reached it.
        window->ExecuteCommand(3);
        EXPECT_EQ(dialogs.savesAsked(), asked);
        EXPECT_FALSE(Document->modified());
        Document->clearChannels(Document->modelBand().ChannelCount);
        ASSERT_EQ(OpenDocument(open), ReadDataFileResult::Ok);
        EXPECT_EQ(Channels->shownText(1, ColRx), "460.05000") << "saved to the open file";
    });
}

// The title marks unsaved changes the desktop's way and follows Modified both ways, also when
// an undo returns to the state last saved.
TEST_F(MainFrmTest, TheTitleMarksUnsavedChanges)
{
    // The placeholder is part of the window title; Qt swaps it for "*" or removes it when showing
    // the title.
    EXPECT_TRUE(window->windowTitle().endsWith("[*]"));
    EXPECT_FALSE(window->isWindowModified());
    typeRx(1, "460.05");
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_EQ(shownTitle(), "ZQ-410*");
    const QString path = pathOf("mark.dat");
    dialogs.saveAnswers({path});
    window->ExecuteCommand(3);
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(shownTitle(), "ZQ-410 [" + QDir::toNativeSeparators(path) + "]");
    typeRx(2, "461");
    EXPECT_EQ(shownTitle(), "ZQ-410 [" + QDir::toNativeSeparators(path) + "]*");
    // Tag 38 is Undo. It returns row 2 to its state at the last save, and the modified flag and
    // mark clear again.
    window->ExecuteCommand(38);
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(shownTitle(), "ZQ-410 [" + QDir::toNativeSeparators(path) + "]");

    // A "[*]" in a folder's name is part of the name, not a second mark.
    ASSERT_TRUE(QDir(dir.path()).mkdir("odd[*]"));
    const QString odd = pathOf("odd[*]/a.dat");
    ASSERT_TRUE(SaveDocument(odd));
    window->OpenDataFile(odd);
    EXPECT_EQ(shownTitle(), "ZQ-410 [" + QDir::toNativeSeparators(odd) + "]");
}

TEST_F(MainFrmTest, OpenReplacesTheCodeplugOrLeavesItOnAFileItCannotUse)
{
    const QString good = pathOf("good.dat");
    typeRx(1, "460.05");
    // good.dat holds row 1 at 460.05. New then empties the table so the open below can be seen
    // taking effect.
    ASSERT_TRUE(SaveDocument(good));
    window->ExecuteCommand(1);

    // Cancelled: nothing changes.
    typeRx(3, "462");
    // No to the save question, and no open answer is queued. The open is cancelled, and the edit
    // and modified flag remain.
    messages.answer({ResultNo});
    window->ExecuteCommand(2);
    EXPECT_EQ(dialogs.opensAsked(), 1);
    EXPECT_EQ(Channels->shownText(3, ColRx), "462.00000");
    EXPECT_TRUE(Document->modified());

    // No again, then good.dat: its contents replace the table, row 3 is empty, and the file name
    // and title follow.
    messages.answer({ResultNo});
    dialogs.openAnswers({good});
    window->ExecuteCommand(2);
    EXPECT_EQ(Document->fileName(), good);
    EXPECT_EQ(Channels->shownText(1, ColRx), "460.05000");
    EXPECT_TRUE(Channels->shownText(3, ColRx).isEmpty());
    EXPECT_FALSE(Document->modified());
    EXPECT_EQ(shownTitle(), "ZQ-410 [" + QDir::toNativeSeparators(good) + "]");

    // A refused file and a missing one: told why, codeplug as it was, no file name.
    const QString bad = pathOf("bad.dat");
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Same length as a saved data file but filled with 0x7f bytes, so any refusal comes from the
    // content, not the size.
    f.write(QByteArray(992, '\x7f'));
    f.close();
    // The refused file and a nonexistent one give one information message each. Its text equals
    // the loader's own problem text, computed again here for the same path.
    for (const QString &path : {bad, pathOf("missing.dat")}) {
        messages.clear();
        dialogs.openAnswers({path});
        window->ExecuteCommand(2);
        ASSERT_EQ(messages.count(), 1) << path.toStdString();
        EXPECT_EQ(messages.asked().first().type, int(MsgInformation));
        EXPECT_EQ(messages.texts().first(), LoadDataFile(path, *Catalogue, *Language).problem);
        EXPECT_EQ(Channels->shownText(1, ColRx), "460.05000");
        // The failed open leaves the codeplug without a file name, so nothing is saved over the
        // bad file.
        EXPECT_TRUE(Document->fileName().isEmpty());
        EXPECT_EQ(shownTitle(), "ZQ-410");
    }
    // Save after a refused open asks for a name instead of overwriting the refused file.
    window->ExecuteCommand(3);
    EXPECT_EQ(fileBytes(bad), QByteArray(992, '\x7f'));

    // A file that opens with something to know about it: one information box, and it is open.
    const QString longer = pathOf("longer.dat");
    QFile l(longer);
    ASSERT_TRUE(l.open(QIODevice::WriteOnly));
    // A good file with 16 zero bytes appended still loads. The loader's notes, joined by newlines,
    // make the single information message.
    l.write(fileBytes(good) + QByteArray(16, '\0'));
    l.close();
    window->ExecuteCommand(1);
    messages.clear();
    dialogs.openAnswers({longer});
    window->ExecuteCommand(2);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.asked().first().type, int(MsgInformation));
    EXPECT_EQ(messages.texts().first(), LoadDataFile(longer, *Catalogue, *Language).notes.join(QLatin1Char('\n')));
    EXPECT_EQ(Document->fileName(), longer);
    EXPECT_EQ(Channels->shownText(1, ColRx), "460.05000");
}

TEST_F(MainFrmTest, ExitAsksFirstAndOffersToSaveUnsavedChanges)
{
    // No to the exit question keeps the window open, and no configuration file is written.
    messages.answer({ResultNo});
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(messages.texts(), QStringList{Language->ExitProgram});
    EXPECT_FALSE(QFile::exists(pathOf("SysInfo.Ini")));

    typeRx(1, "460.05");
    // A distinctive port name, to recognise later that the configuration was saved at exit.
    ALL->PortName = "COM7";
    messages.clear();
    // Yes to exit, Yes to saving. With no save answer queued the dialog is cancelled, so the
    // window stays with its unsaved codeplug.
    messages.answer({ResultYes, ResultYes});
    window->close(); // the save dialog is cancelled: the window stays with the codeplug
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(messages.texts(), (QStringList{Language->ExitProgram, Language->SaveProgram}));
    EXPECT_EQ(messages.asked().at(1).type, int(MsgYesNoCancel)) << "the save question offers Cancel";
    EXPECT_EQ(dialogs.savesAsked(), 1);
    EXPECT_EQ(Channels->shownText(1, ColRx), "460.05000");
    EXPECT_TRUE(Document->modified());
    EXPECT_FALSE(QFile::exists(pathOf("SysInfo.Ini")));

    messages.clear();
    // Yes to exit, No to saving. The window closes without another save dialog, and SysInfo.Ini is
    // written with the port.
    messages.answer({ResultYes, ResultNo});
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(dialogs.savesAsked(), 1);
    const QByteArray sysInfo = fileBytes(pathOf("SysInfo.Ini"));
    EXPECT_TRUE(sysInfo.contains("COM7")) << sysInfo.constData();
}

// The offer to save before New, Open or Exit: a question cancelled, a cancelled save dialog or a
// failed save stops the command with the codeplug as it was; Exit keeps the window open.
TEST_F(MainFrmTest, ACancelledOrFailedSaveStopsTheCommandThatAskedForIt)
{
    // The command values are tags: Exit is 0 like nExit, but it is run through close() instead.
    enum Command { New = 1, Open = 2, Exit = 0 };
    enum Save { Escape, DialogCancelled, Fails };
    const struct
    {
        Command command;
        Save save;
    } cases[] = {
        {New, Escape},  {New, DialogCancelled},  {New, Fails},
        {Open, Escape}, {Open, DialogCancelled}, {Open, Fails},
        {Exit, Escape}, {Exit, DialogCancelled}, {Exit, Fails},
    };
    // The folders do not exist, so a save to this path must fail.
    const QString unwritable = pathOf("no/such/dir/x.dat");
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "command " << c.command << ", save " << c.save);
        // No file name, so every save goes through the dialog.
        Document->setFileName(QString());
        // Each case leaves the codeplug as it was, so the edit is typed only once, in the first
        // case.
        if (Channels->shownText(1, ColRx).isEmpty())
            typeRx(1, "460.05");
        ASSERT_TRUE(Document->modified());
        messages.clear();
        // Exit first asks whether to exit, and that is answered Yes. The save question gets Escape
        // or Yes.
        if (c.command == Exit)
            messages.answer({ResultYes});
        messages.answer({c.save == Escape ? ScriptedMessages::Escape : ResultYes});
        // DialogCancelled queues an empty answer, and Fails queues the unwritable path.
        if (c.save != Escape)
            dialogs.saveAnswers({c.save == Fails ? unwritable : QString()});
        const int opensBefore = dialogs.opensAsked();
        if (c.command == Exit)
            window->close();
        else
            window->ExecuteCommand(c.command);

        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(dialogs.opensAsked(), opensBefore) << "Open goes no further than the save";
        EXPECT_EQ(Channels->shownText(1, ColRx), "460.05000");
        EXPECT_TRUE(Document->modified());
        EXPECT_EQ(Document->modelBand().ModelName, "ZQ-410(UHF)");
        const int failures = c.save == Fails ? 1 : 0;
        // One save question, one more for the exit question, and one more when the save fails. For
        // example, Exit with Fails gives 3.
        ASSERT_EQ(messages.count(), (c.command == Exit ? 2 : 1) + failures);
        if (c.save == Fails) {
            // The failure message names the file.
            EXPECT_TRUE(messages.texts().last().contains("x.dat")) << qPrintable(messages.texts().last());
            EXPECT_FALSE(QFile::exists(unwritable));
        }
    }
}

TEST_F(MainFrmTest, ExitEndsEvenWhenTheConfigurationCannotBeWritten)
{
    // A folder named SysInfo.Ini keeps the configuration file from being written.
    ASSERT_TRUE(QDir(dir.path()).mkdir("SysInfo.Ini"));
    messages.answer({ResultYes});
    window->close();
    // The window still closes. The second message names the configuration path in native form.
    EXPECT_FALSE(window->isVisible());
    ASSERT_EQ(messages.count(), 2);
    EXPECT_EQ(messages.asked()[1].text,
              Language->SysInfoNotWritten.arg(QDir::toNativeSeparators(SysInfoFilePath(*ALL))));
}

TEST_F(MainFrmTest, HelpOpensTheLanguagesHelpFileOrSaysItIsMissing)
{
    // Prefix and language give "QM_English.chm" in AppDir. With no such file, a message names it
    // and the opener is not called.
    ALL->HelpPrefix = "QM";
    ALL->LanguageName = "English";
    window->ExecuteCommand(34);
    EXPECT_TRUE(helpOpened.isEmpty());
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.asked()[0].text.contains("QM_English.chm"));

    QFile chm(pathOf("QM_English.chm"));
    // An empty file is enough. The toolbar Help button then hands AppDir plus the name to the
    // opener. The plain concatenation implies AppDir ends with a separator.
    ASSERT_TRUE(chm.open(QIODevice::WriteOnly));
    chm.close();
    messages.clear();
    action("tbHelp")->trigger();
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(helpOpened, QStringList{ALL->AppDir + "QM_English.chm"});
}

// With no program on the desktop to open the manual, Help says so in the language shown and
// names the manual, so that the user can open it another way.
TEST_F(MainFrmTest, HelpWithoutAnOpenerNamesTheManual)
{
    ALL->HelpPrefix = "QM";
    writeHtmlManuals();
    // The recording opener now reports failure, so Help must tell the user.
    helpOpens = false;
    const struct
    {
        const char *language;
        int index;
        const char *manual;
        QString says;
    } cases[] = {
        {"English", 0, "help/QM_English.html", "No program on this computer opens the manual"},
        {"Chinese", 1, "help/QM_Chinese.html", QStringLiteral("本机没有能打开使用手册")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        ALL->LanguageName = c.language;
        ALL->LanguageIndex = c.index;
        // Reloads the language texts for the language just set.
        window->ApplyLanguageChange();
        messages.clear();
        helpOpened.clear();
        window->ExecuteCommand(34);
        // The opener was still called with the language's HTML manual before the message was
        // shown.
        EXPECT_EQ(helpOpened, QStringList{ALL->AppDir + c.manual}) << "the desktop was asked first";
        ASSERT_EQ(messages.count(), 1);
        EXPECT_TRUE(messages.texts().first().startsWith(c.says)) << qPrintable(messages.texts().first());
        // The message names the manual in native form and uses the language's Caution caption.
        EXPECT_TRUE(messages.texts().first().contains(QDir::toNativeSeparators(ALL->AppDir + c.manual)));
        EXPECT_EQ(messages.asked().first().caption, Language->Caution);
    }
}

TEST_F(MainFrmTest, HelpOpensTheHtmlManualWhereThereIsNoCompiledHelp)
{
    ALL->HelpPrefix = "QM";
    // Only HTML manuals exist here. Each language opens its own; French has none and gets the
    // English manual, with no message.
    writeHtmlManuals();
    struct Case
    {
        const char *language;
        const char *opened;
    };
    for (const Case &c : {Case{"Chinese", "help/QM_Chinese.html"}, Case{"English", "help/QM_English.html"},
                          Case{"French", "help/QM_English.html"}}) {
        SCOPED_TRACE(c.language);
        helpOpened.clear();
        ALL->LanguageName = c.language;
        window->ExecuteCommand(34);
        EXPECT_EQ(messages.count(), 0);
        EXPECT_EQ(helpOpened, QStringList{ALL->AppDir + c.opened});
    }
}

TEST_F(MainFrmTest, AboutOpensModallyAndClosesOnAClick)
{
    bool seen = false;
    // A zero-time timer runs inside the dialog's modal event loop, once trigger below is blocked
    // in it. It checks the dialog and then clicks Label2 to close it.
    QTimer::singleShot(0, [&] {
        auto *about = qobject_cast<TfFrmAbout *>(QApplication::activeModalWidget());
        ASSERT_NE(about, nullptr);
        seen = true;
        EXPECT_EQ(about->windowTitle(), "ZQ-410");
        QTest::mouseClick(about->Label2, Qt::LeftButton);
    });
    action("nAbout")->trigger();
    // seen proves the timer found the dialog while it was modal. After trigger returns, no modal
    // widget remains.
    EXPECT_TRUE(seen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(MainFrmTest, ScrollsToTheChannelWindowWhenSmallerThanIt)
{
    struct Case
    {
        QSize window;
        bool horizontal;
        bool vertical;
    };
    const QSize channels = window->ChInfoWindow->size();
    // The room the window uses outside the MDI area's viewport. Adding it to the channel window's
    // size gives a window that just fits it.
    const QSize around = window->size() - window->MdiArea->viewport()->size();
    // Case 1 is 40 larger each way: no scroll bars. Case 2 is 100 narrower and 40 taller:
    // horizontal only. Case 3 is the opposite: vertical only. Case 4 is 400x300: both.
    for (const Case &c : {Case{channels + around + QSize(40, 40), false, false},
                          Case{channels + around - QSize(100, -40), true, false},
                          Case{channels + around - QSize(-40, 100), false, true},
                          Case{QSize(400, 300), true, true}}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(c.window.width()).arg(c.window.height()).toStdString());
        window->resize(c.window);
        // Lets the resize and scroll bar updates take effect before reading visibility.
        QApplication::processEvents();
        EXPECT_EQ(window->MdiArea->horizontalScrollBar()->isVisible(), c.horizontal);
        EXPECT_EQ(window->MdiArea->verticalScrollBar()->isVisible(), c.vertical);
    }
}

TEST_F(MainFrmTest, SwitchingLanguageRelabelsWithoutTouchingValuesOrModified)
{
    typeRx(1, "460.05");
    // Clearing the flag first means any change from the language switch would show as modified.
    Document->setModified(false);

    ALL->LanguageName = "Chinese";
    ALL->LanguageIndex = 1;
    window->ApplyLanguageChange();
    EXPECT_EQ(window->findChild<QMenu *>("nFile")->title(), QStringLiteral("文件(&F)"));
    EXPECT_EQ(window->Panels[3]->text(), QStringLiteral("端口: ") + ALL->PortName);
    EXPECT_EQ(window->stModel->text(), "ZQ-410(UHF)");
    EXPECT_EQ(Language->Caution, QStringLiteral("注意"));
    EXPECT_EQ(Channels->title(ColRx), QStringLiteral("接收频率"));
    // Shown texts follow the language, while the stored power value stays "1" in both languages.
    EXPECT_EQ(Channels->shownText(1, ColDecode), QStringLiteral("无"));
    EXPECT_EQ(Channels->shownText(1, ColPower), QStringLiteral("高"));
    EXPECT_EQ(Channels->shownText(1, ColScanAdd), QStringLiteral("否"));
    EXPECT_EQ(Channels->valueText(1, ColPower), "1");
    EXPECT_EQ(Channels->shownText(1, ColRx), "460.05000");
    EXPECT_EQ(Channels->noToneText(), QStringLiteral("无"));
    EXPECT_FALSE(Document->modified());

    ALL->LanguageName = "English";
    ALL->LanguageIndex = 0;
    window->ApplyLanguageChange();
    EXPECT_EQ(window->findChild<QMenu *>("nFile")->title(), "&File");
    EXPECT_EQ(Channels->title(ColRx), "RX Frequency");
    EXPECT_EQ(Channels->shownText(1, ColDecode), "None");
    EXPECT_EQ(Channels->shownText(1, ColPower), "High");
    EXPECT_EQ(Channels->valueText(1, ColPower), "1");
    EXPECT_EQ(Language->Caution, "Caution");
    EXPECT_FALSE(Document->modified());
}

TEST_F(MainFrmTest, LanguageCommandSwitchesThroughTheLanguageDialog)
{
    // Starts from the data folder's SysInfo.Ini rather than one left by an earlier step.
    QFile::remove(pathOf("SysInfo.Ini"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZQ_DATA_DIR "/SysInfo.Ini"), pathOf("SysInfo.Ini")));
    ALL->LanguageName = "English";
    ALL->LanguageIndex = 0;
    // Schedules, before the dialog opens, a call that picks the combo entry and clicks OK on the
    // modal language dialog.
    auto answer = [](int index) {
        QTimer::singleShot(0, [index] {
            QWidget *dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            auto *languages = dialog->findChild<QComboBox *>("cbLanguage");
            ASSERT_NE(languages, nullptr);
            languages->setCurrentIndex(index);
            QTest::mouseClick(dialog->findChild<QPushButton *>("btnOk"), Qt::LeftButton);
        });
    };
    answer(1);
    action("nLanguageFileSetup")->trigger();
    EXPECT_EQ(ALL->LanguageName, "Chinese");
    EXPECT_EQ(window->findChild<QMenu *>("nSetup")->title(), QStringLiteral("设置(&S)"));
    EXPECT_EQ(Channels->title(ColTx), QStringLiteral("发射频率"));
    // The same language again is no change.
    answer(1);
    action("nLanguageFileSetup")->trigger();
    EXPECT_EQ(window->findChild<QMenu *>("nSetup")->title(), QStringLiteral("设置(&S)"));
    answer(0);
    action("nLanguageFileSetup")->trigger();
    EXPECT_EQ(window->findChild<QMenu *>("nSetup")->title(), "&Setup");
    EXPECT_EQ(Channels->title(ColTx), "TX Frequency");
}

TEST_F(MainFrmTest, AStartUpLanguageRelabelsBothWindowsWhenShown)
{
    // Destroys the fixture's window, so a new one is built and shown with Chinese already
    // selected. Both it and its channel window must show Chinese labels.
    window.reset();
    ALL->LanguageName = "Chinese";
    ALL->LanguageIndex = 1;
    TfMainFrm chinese;
    chinese.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chinese));
    EXPECT_EQ(chinese.findChild<QMenu *>("nFile")->title(), QStringLiteral("文件(&F)"));
    EXPECT_EQ(chinese.lMode->text(), QStringLiteral("机型: "));
    EXPECT_EQ(chinese.fChInfo->windowTitle(), QStringLiteral("信道信息"));
    EXPECT_EQ(Channels->title(ColRx), QStringLiteral("接收频率"));
    EXPECT_EQ(chinese.fChInfo->lNone->text(), QStringLiteral("无"));
}

TEST_F(MainFrmTest, AMissingLanguageFileLeavesTheBuiltInTexts)
{
    window.reset();
    // There is no file for this language, so the menus and columns keep their built-in English
    // texts.
    ALL->LanguageName = "Klingon";
    ALL->LanguageIndex = 1;
    TfMainFrm main;
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    EXPECT_EQ(main.findChild<QMenu *>("nFile")->title(), "&File");
    EXPECT_EQ(Channels->title(ColRx), "RX Frequency");
    EXPECT_EQ(main.fChInfo->lNone->text(), "None");
    main.ApplyLanguageChange();
    // After ApplyLanguageChange, the built-in message texts in use are Chinese, while the column
    // titles stay English.
    EXPECT_EQ(Language->Caution, QStringLiteral("注意")); // the built-in message texts
    EXPECT_EQ(Channels->title(ColDecode), "QT/DQT Dec");
}

TEST_F(MainFrmTest, AnAppliedReadFillsTheChannelWindowInItsLanguage)
{
    // Channel 9 is filled before the read, to show that the applied image replaces everything held
    // before.
    Document->setChannel(9, Channel{46000000});
    CodeplugImage image;
    // The image carries the document's own model, code and band, and one entry per channel.
    image.model = Document->modelBand().CurrentModel;
    image.modelCode = Document->modelBand().ModelCode;
    image.bandText = Document->modelBand().BandText;
    image.channels.resize(Document->modelBand().ChannelCount);
    // Index 1 of the image appears as grid row 2 below. A DCS tone with these arguments shows as
    // "D023N"; the empty tone shows as "None".
    image.channels[1] = Channel{46005000, std::nullopt, Tone::dcs(0x023, false), Tone(), 0, 0, 0, 0, 0};
    // ApplyRead must accept the image. It leaves the document modified.
    ASSERT_TRUE(ApplyRead(*Document, &image));
    EXPECT_EQ(Channels->shownText(2, ColRx), "460.05000");
    EXPECT_EQ(Channels->shownText(2, ColDecode), "D023N");
    EXPECT_EQ(Channels->shownText(2, ColEncode), "None");
    EXPECT_EQ(Channels->shownText(2, ColPower), "Low");
    EXPECT_FALSE(Document->channel(9).has_value()) << "what memory held before is gone";
    EXPECT_TRUE(Document->modified());
}

TEST_F(MainFrmTest, ClosingTheChannelWindowOnlyMinimisesIt)
{
    // Tag 33 closes the channel window. It stays in the MDI area, minimised, with its form still
    // there.
    window->ExecuteCommand(33);
    EXPECT_EQ(window->MdiArea->subWindowList().size(), 1);
    EXPECT_TRUE(window->ChInfoWindow->isMinimized());
    EXPECT_NE(window->fChInfo, nullptr);
}

// Data files to open: each written from the codeplug as it stands.
QStringList writeDataFiles(const QTemporaryDir &dir, const QStringList &names)
{
    // EXPECT instead of ASSERT, because ASSERT can only be used in functions returning void. Every
    // file is written from the same current codeplug.
    QStringList paths;
    for (const QString &name : names) {
        paths << dir.filePath(name);
        EXPECT_TRUE(SaveDocument(paths.last())) << name.toStdString();
    }
    return paths;
}

// The Recent Files menu's item texts, in menu order.
QStringList recentCaptions(const TfMainFrm &window)
{
    QStringList captions;
    for (const QAction *a : window.nRecentFiles->actions())
        captions << a->text();
    return captions;
}

// A home folder of the test's own, with a documents folder, for its lifetime.
class ScratchHome
{
public:
    // Points HOME and XDG_CONFIG_HOME at the given folder and creates its Documents folder. The
    // tests expect the desktop's documents folder to resolve there.
    explicit ScratchHome(const QString &path)
        : m_home(qgetenv("HOME")), m_config(qgetenv("XDG_CONFIG_HOME"))
    {
        QDir().mkpath(path + "/Documents");
        qputenv("HOME", QFile::encodeName(path));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(path + "/.config"));
        documents = path + "/Documents";
    }
    // Puts the old values back. An XDG_CONFIG_HOME that was unset before, read as a null array, is
    // unset again.
    ~ScratchHome()
    {
        qputenv("HOME", m_home);
        if (m_config.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_config);
    }
    QString documents;

private:
    // Values saved at construction, so the destructor can restore them.
    QByteArray m_home;
    QByteArray m_config;
};

// The open and save dialogs start in the folder of the current file, else in the one used last,
// else in the documents folder: the first save of a new codeplug never starts in the program's
// folder.
TEST_F(MainFrmTest, FileDialogsStartInTheCurrentFilesFolderElseTheLastUsedElseTheDocuments)
{
    const ScratchHome home(pathOf("home"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("elsewhere"));
    const QString file = writeDataFiles(dir, {"sub/a.dat"}).first();
    const QString sub = QFileInfo(file).absolutePath();
    const QString last = pathOf("elsewhere");

    // No file and no last folder: both dialogs start in the documents folder.
    window->ExecuteCommand(2);
    EXPECT_EQ(dialogs.lastOpenRequest().directory, home.documents);
    window->ExecuteCommand(3);
    EXPECT_EQ(dialogs.lastSaveRequest().directory, home.documents);

    // A last-used folder replaces the documents folder for both dialogs.
    ALL->LastFolder = last;
    window->ExecuteCommand(2);
    EXPECT_EQ(dialogs.lastOpenRequest().directory, last);
    window->ExecuteCommand(3);
    EXPECT_EQ(dialogs.lastSaveRequest().directory, last);

    dialogs.openAnswers({file});
    // Opening a file records its folder as the last one used.
    window->ExecuteCommand(2);
    ASSERT_EQ(Document->fileName(), file);
    EXPECT_EQ(ALL->LastFolder, sub);

    // With a file open its folder wins over the one last used, also after a cancelled Save As.
    ALL->LastFolder = last;
    window->ExecuteCommand(2);
    EXPECT_EQ(dialogs.lastOpenRequest().directory, sub);
    window->ExecuteCommand(4);
    EXPECT_EQ(dialogs.lastSaveRequest().directory, sub);
    window->ExecuteCommand(2);
    EXPECT_EQ(dialogs.lastOpenRequest().directory, sub);
    // Opens at 901, 907, 913, 919 and 923. Saves at 903, 909 and 921: the Save commands asked
    // because no file was open yet.
    EXPECT_EQ(dialogs.opensAsked(), 5);
    EXPECT_EQ(dialogs.savesAsked(), 3);
}

// Print to a PDF file proposes a file in the folder used last, else in the documents folder,
// never in the home folder; beside the open data file under its name when there is one.
TEST_F(MainFrmTest, PrintToPdfProposesAFileWhereTheUserKeepsFiles)
{
    const ScratchHome home(pathOf("home"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("club"));
    const QString club = pathOf("club");
    const QString data = writeDataFiles(dir, {"club/radios.dat"}).first();
    const struct
    {
        const char *what;
        QString lastFolder;
        QString dataFile;
        QString proposed;
    } cases[] = {
        {"nothing used yet", QString(), QString(), home.documents + "/ZQ-410.pdf"},
        {"a folder used last", club, QString(), club + "/ZQ-410.pdf"},
        {"a data file open", QString(), data, club + "/radios.pdf"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ALL->LastFolder = c.lastFolder;
        Document->setFileName(c.dataFile);
        QString printTo;
        // Reads the print dialog's proposed output file, then rejects the dialog.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            printTo = dialog->printer()->outputFileName();
            dialog->reject();
        });
        window->ExecuteCommand(7);
        // Where there is no printer, printing means a PDF file.
        if (QPrinterInfo::availablePrinterNames().isEmpty())
            EXPECT_EQ(printTo, c.proposed) << "the print dialog's file";

        // In the preview, quick export asks the scripted save dialog. The request's directory then
        // holds the whole proposed path, file name included.
        QTimer::singleShot(0, [&] {
            auto *preview = qobject_cast<TReportPreview *>(QApplication::activeModalWidget());
            ASSERT_NE(preview, nullptr);
            preview->quickExportAction()->trigger();
            preview->reject();
        });
        window->ExecuteCommand(8);
        EXPECT_EQ(dialogs.lastSaveRequest().directory, c.proposed) << "Export PDF";
    }
}

TEST_F(MainFrmTest, FilesOpenedAndSavedAreListedNewestFirst)
{
    EXPECT_FALSE(window->nRecentFiles->isEnabled());
    // Five files opened in turn. The list keeps the newest four, captioned "&n name", with each
    // tooltip holding the full native path.
    const QStringList files = writeDataFiles(dir, {"f1.dat", "f2.dat", "f3.dat", "f4.dat", "f5.dat"});
    for (const QString &file : files) {
        dialogs.openAnswers({file});
        window->ExecuteCommand(2);
    }
    EXPECT_TRUE(window->nRecentFiles->isEnabled());
    EXPECT_EQ(recentCaptions(*window), QStringList({"&1 f5.dat", "&2 f4.dat", "&3 f3.dat", "&4 f2.dat"}));
    EXPECT_EQ(window->nRecentFiles->actions().at(1)->toolTip(), QDir::toNativeSeparators(files[3]));

    // Reopening f3 moves it to the front, and the Save As to f6 goes in front of it.
    dialogs.openAnswers({files[2]});
    window->ExecuteCommand(2);
    const QString saved = pathOf("f6.dat");
    dialogs.saveAnswers({saved});
    window->ExecuteCommand(4);
    EXPECT_EQ(ALL->RecentFiles, QStringList({saved, files[2], files[4], files[3]}));
    EXPECT_EQ(recentCaptions(*window), QStringList({"&1 f6.dat", "&2 f3.dat", "&3 f5.dat", "&4 f4.dat"}));

    // Chosen from the menu: the save question first, and Escape keeps what is there.
    typeRx(1, "460.05");
    // Entry 2 is f5. Escape at the save question leaves file and table as they were. No then opens
    // f5, which moves to the front.
    messages.answer({ScriptedMessages::Escape});
    window->nRecentFiles->actions().at(2)->trigger();
    EXPECT_EQ(Document->fileName(), saved);
    EXPECT_EQ(Channels->shownText(1, ColRx), "460.05000");
    messages.answer({ResultNo});
    window->nRecentFiles->actions().at(2)->trigger();
    // The messages were not cleared between the two triggers, so both save questions are listed.
    EXPECT_EQ(messages.texts(), QStringList({Language->SaveProgram, Language->SaveProgram}));
    EXPECT_EQ(Document->fileName(), files[4]);
    EXPECT_TRUE(Channels->shownText(1, ColRx).isEmpty());
    EXPECT_EQ(recentCaptions(*window), QStringList({"&1 f5.dat", "&2 f6.dat", "&3 f3.dat", "&4 f4.dat"}));

    // Kept in SysInfo.Ini at exit.
    messages.answer({ResultYes});
    ASSERT_TRUE(window->close());
    // A fresh TALL with the same AppDir and Files reads the SysInfo.Ini just written. Its list and
    // last folder must match.
    TALL stored;
    stored.AppDir = ALL->AppDir;
    stored.Files = ALL->Files;
    ReadSysInfo(stored);
    EXPECT_EQ(stored.RecentFiles, ALL->RecentFiles);
    EXPECT_EQ(stored.LastFolder, QFileInfo(files[4]).absolutePath());
}

TEST_F(MainFrmTest, RecentFileThatIsGoneIsTakenOffTheList)
{
    const QStringList files = writeDataFiles(dir, {"kept.dat", "gone.dat"});
    // gone.dat, opened last, heads the list and is the current file when it is deleted.
    for (const QString &file : files)
        window->OpenDataFile(file);
    ASSERT_TRUE(QFile::remove(files[1]));
    typeRx(1, "460.05");
    messages.clear();

    // The missing file is reported and dropped from the menu and the list. No save question is
    // asked, even though the codeplug is modified.
    window->nRecentFiles->actions().at(0)->trigger();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.texts().first(), Language->RecentMissing.arg(QDir::toNativeSeparators(files[1])));
    EXPECT_EQ(recentCaptions(*window), QStringList({"&1 kept.dat"}));
    EXPECT_EQ(ALL->RecentFiles, QStringList({files[0]}));
    // Nothing else changed: no save question, the codeplug and its file stay.
    EXPECT_EQ(Document->fileName(), files[1]);
    EXPECT_EQ(Channels->shownText(1, ColRx), "460.05000");
}

TEST_F(MainFrmTest, DroppedDataFileOpensAfterTheSaveQuestion)
{
    const QStringList files = writeDataFiles(dir, {"a.dat", "b.dat", "c.csv"});
    EXPECT_TRUE(window->acceptDrops());
    const struct
    {
        const char *what;
        QList<QUrl> urls;
        QString opened;
    } cases[] = {
        {"not a data file", {QUrl::fromLocalFile(files[2]), QUrl::fromLocalFile(files[0])}, ""},
        {"several: the first", {QUrl::fromLocalFile(files[1]), QUrl::fromLocalFile(files[0])}, files[1]},
        {"one", {QUrl::fromLocalFile(files[0])}, files[0]},
    };
    for (const auto &c : cases) {
        // Each case starts from New and an edit, so an opening drop must first ask the save
        // question, answered No.
        window->ExecuteCommand(1);
        typeRx(1, "460.05");
        messages.clear();
        messages.answer({ResultNo});
        QMimeData data;
        data.setUrls(c.urls);
        const QPoint centre = window->rect().center();
        QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        // The drag is accepted only when the drop will open a file.
        EXPECT_EQ(enter.isAccepted(), !c.opened.isEmpty()) << c.what;
        QDropEvent drop(QPointF(centre), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &drop);
        // Events are processed so that anything the drop queued has run before the file name is
        // checked.
        QApplication::processEvents();
        EXPECT_EQ(Document->fileName(), c.opened) << c.what;
        if (c.opened.isEmpty()) {
            EXPECT_EQ(messages.count(), 0) << c.what;
            EXPECT_EQ(Channels->shownText(1, ColRx), "460.05000") << c.what;
        } else {
            EXPECT_EQ(messages.texts(), QStringList{Language->SaveProgram}) << c.what;
            EXPECT_TRUE(Channels->shownText(1, ColRx).isEmpty()) << c.what;
        }
    }
}

TEST_F(MainFrmTest, LanguageSwitchRenamesTheRecentFilesItems)
{
    const QString file = writeDataFiles(dir, {"a.dat"}).first();
    window->OpenDataFile(file);
    const struct
    {
        const char *language;
        int index;
        QString title;
        QString missing;
    } cases[] = {
        {"Chinese", 1, QStringLiteral("最近使用的文件(&F)"), QStringLiteral("文件“%1”已不存在，已从最近使用的文件中删除。")},
        {"English", 0, "Recent &Files", "The file \"%1\" no longer exists; it has been removed from the recent files."},
    };
    for (const auto &c : cases) {
        ALL->LanguageName = c.language;
        ALL->LanguageIndex = c.index;
        // The switch renames the Recent Files menu and the missing-file text, while the item
        // captions stay the same.
        window->ApplyLanguageChange();
        EXPECT_EQ(window->nRecentFiles->title(), c.title) << c.language;
        EXPECT_EQ(Language->RecentMissing, c.missing) << c.language;
        EXPECT_EQ(recentCaptions(*window), QStringList{"&1 a.dat"}) << c.language;
    }
}

}
