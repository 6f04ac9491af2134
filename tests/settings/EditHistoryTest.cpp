/*
 * Drives the main window's Edit menu, file commands and undo history against a live codeplug
 * document, using gtest on top of MainWindowFixture. Each test runs commands through
 * window->ExecuteCommand, scripted dialogs or scripted file answers. It then checks the document's
 * channels, function settings, embedded message, band, file name and modified flag, along with the
 * undo stack's count and the Undo/Redo action texts. Steps are formed by a scoped CodeplugEdit or
 * by ApplyReadAsStep. Clipboard tests move channels as private MIME data or tab-separated text and
 * read paste adjustments from the scripted message log.
 */
#include "core/app/Globals.h"
#include "core/base/TALL.h"
#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/Codeplug.h"
#include "core/codeplug/CodeplugEdit.h"
#include "core/i18n/TLanguage.h"
#include "core/interchange/ChannelClipboard.h"
#include "core/interchange/ChannelCsv.h"
#include "core/interchange/DataFile.h"
#include "core/values/TEnMsg.h"
#include "core/values/TFun.h"
#include "core/values/TMacList.h"
#include "core/values/TMacType.h"
#include "gui/app/TfMainFrm.h"
#include "gui/channels/ChannelGridView.h"
#include "gui/channels/TfChInfo.h"
#include "gui/radio/RadioCommands.h"
#include "gui/report/ReportPreview.h"
#include "gui/settings/MessageEdit.h"
#include "gui/settings/TfBFunSet.h"
#include "gui/settings/TfEmbeddedMessage.h"
#include "support/MainWindowFixture.h"
#include "support/DocumentFiles.h"
#include "support/ScriptedMessages.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <QWindow>

#include <functional>
#include <memory>

namespace {

// Builds a channel with equal RX and TX, a fixed CTCSS decode tone and the given power, so two
// calls with the same arguments compare equal to each other and to a channel stored from one of
// them.
Channel channel(Frequency rx, int power = 1)
{
    Channel c;
    c.rx = rx;
    c.tx = rx;
    c.decode = Tone::ctcss(885);
    c.power = power;
    return c;
}

// Adds a base frequency inside the current model's band and helpers for commands, actions,
// language files, channel selection and the undo stack.
class EditHistoryTest : public MainWindowFixture
{
protected:
    // base reads the document's model band, so it is computed only after the parent fixture has
    // set up the window and document.
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        base = FrequencyFromMhz(Document->modelBand().BandLow) + 100000; // 1 MHz above the band's lower end
    }

    // Runs a command whose modal dialog `act` fills and confirms.
    template<typename Dialog>
    void runDialog(int tag, const std::function<void(Dialog *)> &act)
    {
        // ASSERT_* needs a void function, and a failure returns only from this helper. The calling
        // test goes on, and its later checks then report the missing change.
        ASSERT_TRUE(runCommand<Dialog>(tag, act));
    }

    // Looks an action up by object name anywhere under the window. The result is null when no
    // action has that name, which the menu test asserts against before dereferencing.
    QAction *action(const char *name) const { return window->findChild<QAction *>(QLatin1String(name)); }
    // The shipped language files beside the program, as an installation has them.
    void installLanguageFiles()
    {
        // QFile::copy does not overwrite an existing file, so a second call within one test would
        // fail here. Each test calls this at most once, before it switches language.
        for (const char *name : {"English.Ini", "Chinese.Ini"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(ZQ_DATA_DIR "/") + QLatin1String(name),
                                    ALL->AppDir + QLatin1String(name)));
    }
    // Moves the grid's current cell to the RX column of the given channel row. Commands such as
    // copy, paste and delete then act on that row.
    void selectChannel(int number) { ASSERT_TRUE(window->fChInfo->gvData->setCurrentCell(number, ColRx)); }
    // The document owns the stack. Tests read its count and index and clear it so that a case
    // starts with no steps.
    QUndoStack &history() { return Document->undoStack(); }

    // Set in SetUp. Tests offset it (base + 1250, base + 2500, …) to give each channel a distinct
    // in-band frequency.
    Frequency base = 0;
};

TEST_F(EditHistoryTest, EditMenuHasItsCommandsWithDistinctShortcuts)
{
    struct Item
    {
        const char *name;
        QList<QKeySequence> keys;
    };
    // QList comparison is ordered, so each action's shortcuts must appear in exactly this order,
    // with the primary key first.
    const Item items[] = {
        {"nUndo", {QKeySequence("Ctrl+Z")}},
        {"nRedo", {QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}},
        {"nCopy", {QKeySequence("Ctrl+C")}},
        {"nPaste", {QKeySequence("Ctrl+Shift+V"), QKeySequence("Shift+Ins")}},
        {"nDelete", {QKeySequence("Del")}},
        {"nPrintPreview", {QKeySequence("Ctrl+V")}},
        {"nExit", {QKeySequence("Ctrl+X")}},
        {"nSaveAs", {QKeySequence("Ctrl+A")}},
    };
    for (const Item &i : items) {
        QAction *a = action(i.name);
        ASSERT_NE(a, nullptr) << i.name;
        EXPECT_EQ(a->shortcuts(), i.keys) << i.name;
    }
    // No key is taken twice, or Qt reports an ambiguous shortcut and runs neither.
    QHash<QKeySequence, QString> owner;
    // Collects every shortcut of every named action and fails on the first sequence already
    // claimed, naming both actions.
    for (QAction *a : window->findChildren<QAction *>()) {
        if (a->objectName().isEmpty())
            continue; // the channel window's frame menu, shown only while it is open
        for (const QKeySequence &k : a->shortcuts()) {
            EXPECT_FALSE(owner.contains(k)) << k.toString().toStdString() << " " << a->objectName().toStdString()
                                            << " and " << owner.value(k).toStdString();
            owner.insert(k, a->objectName());
        }
    }
}

TEST_F(EditHistoryTest, ShortcutsActOnTheCellEditorsTextWhileItIsOpen)
{
    // Window-context shortcuts fire only in the active window, so the keys sent below would do
    // nothing until activation completes.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    Document->setChannel(1, channel(base));
    Document->setChannel(2, channel(base + 1250));
    selectChannel(2);
    // Deletes channel 2 as one history step. That step must survive the editor's own undo below.
    window->ExecuteCommand(42);
    ASSERT_FALSE(Document->channel(2).has_value());
    ChannelGridView *grid = window->fChInfo->gvData;

    selectChannel(1);
    ASSERT_TRUE(grid->editCurrentCell());
    auto *editor = qobject_cast<QLineEdit *>(grid->openEditor());
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    const QString shown = editor->text();
    // Ctrl+Z inside the open line editor undoes the typed character. Neither the document nor the
    // stack index moves, so channel 2 stays deleted and the index remains 1.
    QTest::keyClicks(editor, QStringLiteral("9"));
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor->text(), shown) << "the typed text is undone";
    // Delete inside the editor removes text only. Channel 1 is still present afterwards.
    QTest::keyClick(editor, Qt::Key_Delete);
    EXPECT_FALSE(Document->channel(2).has_value()) << "the delete step was not undone";
    EXPECT_TRUE(Document->channel(1).has_value()) << "Delete acts on the text";
    EXPECT_EQ(history().index(), 1);
    grid->closeOpenEditor(false);

    // Outside the editor the keys run the Edit menu's commands.
    grid->setFocus();
    // With focus on the grid, the same keys reach the Edit menu. Ctrl+Z restores channel 2, Ctrl+Y
    // removes it again, and Ctrl+Shift+Z, the second redo binding, finds nothing left to redo.
    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Document->channel(2), channel(base + 1250));
    QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_FALSE(Document->channel(2).has_value());
    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(Document->channel(2).has_value()) << "nothing left to redo";
    // Delete now pushes a second step, so the stack holds the two deletes.
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_FALSE(Document->channel(1).has_value());
    EXPECT_EQ(history().count(), 2);
}

TEST_F(EditHistoryTest, TheStatusBarNamesTheBandAnUndoOrRedoBringsBack)
{
    const QString before = Document->modelBand().BandText;
    const QStringList bands = Document->modelBand().CurrentModel->Bands;
    ASSERT_GT(bands.size(), 1);
    // Picks whichever end of the model's band list differs from the current band, so the change is
    // a real one.
    const QString other = bands.first() == before ? bands.last() : bands.first();
    {
        // Changes made while the CodeplugEdit is alive form a single named step. The block closes
        // it, and the step can then be undone.
        CodeplugEdit step(*Document, {&TLanguage::StepReadFromRadio});
        Document->setBand(other);
    }
    // The status bar band field is updated at once, and again on each undo and redo.
    EXPECT_EQ(window->stFreq->text(), other);
    window->ExecuteCommand(38);
    EXPECT_EQ(Document->modelBand().BandText, before);
    EXPECT_EQ(window->stFreq->text(), before);
    window->ExecuteCommand(39);
    EXPECT_EQ(window->stFreq->text(), other);
}

TEST_F(EditHistoryTest, UndoAndRedoFollowTheFunctionSettings)
{
    EXPECT_FALSE(window->nUndo->isEnabled());
    EXPECT_FALSE(window->nRedo->isEnabled());
    EXPECT_EQ(window->nUndo->text(), "&Undo");
    const int squelch = Fun->SquelchLevel;
    runDialog<TfBFunSet>(37, [](TfBFunSet *d) {
        // Alternates between indices 1 and 2, so the chosen squelch always differs from the
        // current one and the dialog records a step.
        d->cbSQvelch->setCurrentIndex(d->cbSQvelch->currentIndex() == 1 ? 2 : 1);
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    const int changed = Fun->SquelchLevel;
    ASSERT_NE(changed, squelch);
    EXPECT_TRUE(Document->modified());
    EXPECT_EQ(history().count(), 1);
    EXPECT_TRUE(window->nUndo->isEnabled());
    EXPECT_EQ(window->nUndo->text(), "&Undo " + Language->StepFunctionSettings);

    window->ExecuteCommand(38);
    EXPECT_EQ(Fun->SquelchLevel, squelch);
    // Undo returns the stack to the index where the codeplug started, so the modified flag clears
    // with it.
    EXPECT_FALSE(Document->modified()) << "back at the state the codeplug started in";
    EXPECT_FALSE(window->nUndo->isEnabled());
    EXPECT_TRUE(window->nRedo->isEnabled());
    EXPECT_EQ(window->nRedo->text(), "&Redo " + Language->StepFunctionSettings);

    window->ExecuteCommand(39);
    EXPECT_EQ(Fun->SquelchLevel, changed);
    EXPECT_TRUE(Document->modified());

    // Confirming the dialog without a change adds no step.
    runDialog<TfBFunSet>(37, [](TfBFunSet *d) { QTest::mouseClick(d->btnOk, Qt::LeftButton); });
    EXPECT_EQ(history().count(), 1);
}

// The Edit menu offers the embedded message; a confirmed change is one step that marks the
// codeplug as changed, so that Exit offers to save it.
TEST_F(EditHistoryTest, TheEmbeddedMessageIsEditedFromTheEditMenuAsOneStep)
{
    QAction *item = action("nEmbeddedMessage");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(window->findChild<QMenu *>(QStringLiteral("nEdit"))->actions().contains(item));
    EXPECT_TRUE(item->isVisible());
    EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ(item->text(), QStringLiteral("Embedded &Message…"));

    // Remembered so that the undo below can be checked against the message as it was before the
    // dialog.
    const QString before = EnMsg->Line1;
    bool seen = false;
    // trigger() blocks inside the modal dialog's event loop. The zero-delay timer runs from that
    // loop, finds the dialog as the active modal widget, fills both lines and confirms.
    QTimer::singleShot(0, [&seen] {
        auto *d = qobject_cast<TfEmbeddedMessage *>(QApplication::activeModalWidget());
        // An assertion here returns only from the lambda. seen then stays false and the check
        // after trigger() fails.
        ASSERT_NE(d, nullptr);
        seen = true;
        d->edEMA->setText(QStringLiteral("HELLO"));
        d->edEMB->setText(QStringLiteral("WORLD"));
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    item->trigger();
    ASSERT_TRUE(seen);
    EXPECT_EQ(EnMsg->Line1, "HELLO");
    EXPECT_TRUE(Document->modified());
    EXPECT_EQ(history().count(), 1);
    EXPECT_EQ(history().undoText(), Language->StepEmbeddedMessage);
    window->ExecuteCommand(38);
    EXPECT_EQ(EnMsg->Line1, before);
    EXPECT_EQ(EnMsg->Line2, QString());
    EXPECT_FALSE(Document->modified());

    // Switching to Chinese retranslates the same action object, and the checked text carries its
    // own mnemonic form.
    installLanguageFiles();
    ALL->LanguageName = QStringLiteral("Chinese");
    ALL->LanguageIndex = 1;
    window->ApplyLanguageChange();
    EXPECT_EQ(item->text(), QStringLiteral("开机信息(&M)…"));
}

TEST_F(EditHistoryTest, UndoingToTheSavedStateClearsModified)
{
    Document->setChannel(1, channel(base));
    // The settings step, then a Save through the scripted file answer, puts the clean point after
    // both edits.
    runDialog<TfBFunSet>(37, [](TfBFunSet *d) {
        d->cbSQvelch->setCurrentIndex(1);
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    ScriptedFileDialogs files;
    const QString path = pathOf(QStringLiteral("saved.dat"));
    files.saveAnswers({path});
    window->ExecuteCommand(3);
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_FALSE(Document->modified());

    selectChannel(1);
    // The delete moves past the clean point, and its undo lands back on it.
    window->ExecuteCommand(42);
    EXPECT_FALSE(Document->channel(1).has_value());
    EXPECT_TRUE(Document->modified());
    window->ExecuteCommand(38);
    EXPECT_TRUE(Document->channel(1).has_value());
    EXPECT_FALSE(Document->modified()) << "the saved state again";
    // A second undo goes below the clean point, and the redo returns to it.
    window->ExecuteCommand(38);
    EXPECT_TRUE(Document->modified()) << "before the saved state";
    window->ExecuteCommand(39);
    EXPECT_FALSE(Document->modified());
}

// A confirmed dialog that changed nothing and a read equal to the codeplug it replaced mark the
// codeplug as changed without a step of their own: the Edit menu shows no empty step, and
// undoing a later edit does not take the mark away.
TEST_F(EditHistoryTest, ChangesWithoutAStepKeepModifiedThroughALaterEditAndItsUndo)
{
    // Each case marks the codeplug as changed without pushing a step. The loop then checks that an
    // unrelated step's undo and redo keep the mark.
    const struct
    {
        const char *name;
        std::function<void()> mark;
    } cases[] = {
        {"function settings confirmed unchanged",
         [this] { runDialog<TfBFunSet>(37, [](TfBFunSet *d) { QTest::mouseClick(d->btnOk, Qt::LeftButton); }); }},
        {"a read equal to the codeplug",
         [] {
             // The image copies every part of the current content, so applying it as a read
             // changes nothing. ApplyReadAsStep must still succeed and set the mark.
             const CodeplugContent now = Document->content();
             CodeplugImage same;
             same.model = now.model;
             same.modelCode = now.modelCode;
             same.bandText = now.bandText;
             same.channels = now.channels;
             same.fun = now.fun;
             same.message = now.message;
             ASSERT_TRUE(ApplyReadAsStep(*Document, same, {&TLanguage::StepReadFromRadio}));
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Resets the stack, channel 1 and the flag before each case. Only this case's mark and
        // edit then affect what is checked.
        history().clear();
        Document->setChannel(1, std::nullopt);
        Document->setModified(false);
        const TFun funBefore = *Fun;

        c.mark();
        EXPECT_TRUE(Document->modified());
        EXPECT_EQ(history().count(), 0) << "no empty step";
        EXPECT_FALSE(window->nUndo->isEnabled());
        // The function settings are unchanged, so the mark is the only effect of the case.
        EXPECT_EQ(*Fun, funBefore);

        {
            CodeplugEdit edit(*Document, {&TLanguage::StepEditChannel, {QStringLiteral("1")}});
            Document->setChannel(1, channel(base));
        }
        ASSERT_EQ(history().count(), 1);
        // Undo returns the stack to index 0, yet the flag stays set, because the mark came from
        // outside any step.
        window->ExecuteCommand(38);
        EXPECT_FALSE(Document->channel(1).has_value());
        EXPECT_TRUE(Document->modified()) << "the mark stays after the undo";
        window->ExecuteCommand(39);
        window->ExecuteCommand(38);
        EXPECT_TRUE(Document->modified()) << "and after a redo and another undo";
    }
}

TEST_F(EditHistoryTest, NewOpenAndAChangeOfModelStartANewHistory)
{
    ScriptedFileDialogs files;
    const QString path = pathOf(QStringLiteral("a.dat"));
    // Saved once before the loop, so the open case has a file to read back.
    ASSERT_TRUE(SaveDocument(path));
    struct Case
    {
        const char *name;
        std::function<void()> replace;
    };
    const Case cases[] = {
        {"new", [&] { window->ExecuteCommand(1); }},
        {"open", [&] {
             files.openAnswers({path});
             window->ExecuteCommand(2);
         }},
    };
    for (const Case &c : cases) {
        // Each case starts from the same model with one delete step on the stack.
        useModel(QStringLiteral("5917"));
        Document->setChannel(2, channel(base));
        selectChannel(2);
        window->ExecuteCommand(42);
        ASSERT_EQ(history().count(), 1) << c.name;
        // No to saving.
        messages.answer({ResultNo});
        c.replace();
        EXPECT_EQ(history().count(), 0) << c.name;
        EXPECT_FALSE(window->nUndo->isEnabled()) << c.name;
        EXPECT_EQ(window->nUndo->text(), "&Undo") << c.name;
        // Clears the stack even when a case's checks fail, so the next case counts only its own
        // delete.
        history().clear();
    }
}

// A read from a radio of either model is one step after the edits before it: Undo brings back
// the codeplug as it was, with its model, band, file name and caption; Redo reads it in again.
TEST_F(EditHistoryTest, AReadOfEitherModelIsOneStepThatUndoTakesBack)
{
    const TMacType *uhf = MacList->FindByCode(QStringLiteral("5917"));
    const TMacType *vhf = MacList->FindByCode(QStringLiteral("5918"));
    ASSERT_NE(vhf, nullptr);
    const struct
    {
        const char *what;
        const TMacType *model;
        QString band;
        Frequency rx;
    } cases[] = {
        {"the same model", uhf, QStringLiteral("400 - 480MHz"), base + 1250},
        {"the other model", vhf, vhf->DefaultBand, 14652000},
    };
    // Each case saves and reopens this file. The document therefore has a file name, a clean point
    // and a window title that shows the path.
    const QString path = pathOf(QStringLiteral("uhf.dat"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        useModel(QStringLiteral("5917"));
        Document->setChannel(1, channel(base));
        ASSERT_TRUE(SaveDocument(path));
        window->OpenDataFile(path);
        {
            CodeplugEdit edit(*Document, {&TLanguage::StepEditChannel, {QStringLiteral("2")}});
            Document->setChannel(2, channel(base + 2500));
        }
        ASSERT_EQ(history().count(), 1);
        const CodeplugContent edited = Document->content();
        const QString band = Document->modelBand().BandText;
        const QString editedTitle = window->windowHandle()->title();
        // The trailing asterisk marks the modified codeplug in the caption.
        EXPECT_EQ(editedTitle, "ZQ-410 [" + QDir::toNativeSeparators(path) + "]*");

        CodeplugImage read;
        read.model = c.model;
        read.modelCode = c.model->Code;
        read.bandText = c.band;
        read.fun = *Fun;
        // Flips the squelch level between 1 and 2, so the read's function settings differ from the
        // current ones.
        read.fun.SquelchLevel = Fun->SquelchLevel == 1 ? 2 : 1;
        read.message.Line1 = QStringLiteral("READ");
        // The channel vector is zero-based and sized to the model's channel count, while the
        // document numbers channels from 1. Index 4 is therefore read back below as channel 5.
        read.channels.resize(c.model->ChannelCount);
        read.channels[4] = channel(c.rx);
        ASSERT_TRUE(ApplyReadAsStep(*Document, read, {&TLanguage::StepReadFromRadio}));
        EXPECT_EQ(Document->modelBand().ModelName, c.model->Name);
        EXPECT_EQ(Document->modelBand().BandText, c.band);
        EXPECT_EQ(window->stModel->text(), c.model->Name);
        EXPECT_EQ(window->stFreq->text(), c.band);
        EXPECT_EQ(Document->channel(5), channel(c.rx));
        // The read replaces every channel, so channel 1 from the opened file is gone.
        EXPECT_FALSE(Document->channel(1).has_value());
        EXPECT_TRUE(Document->fileName().isEmpty()) << "a codeplug read from a radio belongs to no file";
        EXPECT_EQ(window->windowHandle()->title(), "ZQ-410*");
        EXPECT_TRUE(Document->modified());
        EXPECT_EQ(history().count(), 2) << "the edit before the read stays";
        EXPECT_EQ(window->nUndo->text(), "&Undo " + Language->StepReadFromRadio);

        // One undo restores the edited content together with the model, band, status bar fields,
        // file name and caption.
        window->ExecuteCommand(38);
        EXPECT_EQ(Document->content(), edited);
        EXPECT_EQ(Document->modelBand().ModelName, "ZQ-410(UHF)");
        EXPECT_EQ(Document->modelBand().BandText, band);
        EXPECT_EQ(window->stModel->text(), "ZQ-410(UHF)");
        EXPECT_EQ(window->stFreq->text(), band);
        EXPECT_EQ(Document->fileName(), path);
        EXPECT_EQ(window->windowHandle()->title(), editedTitle);
        EXPECT_TRUE(Document->modified());
        // The second undo takes back the channel edit and reaches the file as opened, which is the
        // clean point.
        window->ExecuteCommand(38);
        EXPECT_FALSE(Document->modified()) << "back at the file as opened";

        // The first redo reapplies the edit and the second reapplies the read, including its model
        // and the empty file name.
        window->ExecuteCommand(39);
        window->ExecuteCommand(39);
        EXPECT_EQ(Document->modelBand().ModelName, c.model->Name);
        EXPECT_EQ(Document->channel(5), channel(c.rx));
        EXPECT_TRUE(Document->fileName().isEmpty());
        EXPECT_TRUE(Document->modified());
    }
}

// The file that the codeplug belongs to is not part of an ordinary step: undoing an edit made
// before a Save As leaves the codeplug with the file it was saved to.
TEST_F(EditHistoryTest, UndoingAnEditKeepsTheFileSavedToLast)
{
    ScriptedFileDialogs files;
    const QString first = pathOf(QStringLiteral("first.dat"));
    const QString second = pathOf(QStringLiteral("second.dat"));
    files.saveAnswers({first, second});
    // Save with the first scripted path, then an edit step, then Save As with the second path.
    window->ExecuteCommand(3);
    {
        CodeplugEdit edit(*Document, {&TLanguage::StepEditChannel, {QStringLiteral("1")}});
        Document->setChannel(1, channel(base));
    }
    window->ExecuteCommand(4);
    ASSERT_EQ(Document->fileName(), second);
    // Undo removes the channel but not the later file name. Save As set the clean point after the
    // edit, so the codeplug reads as modified.
    window->ExecuteCommand(38);
    EXPECT_FALSE(Document->channel(1).has_value());
    EXPECT_EQ(Document->fileName(), second);
    EXPECT_TRUE(Document->modified());
}

TEST_F(EditHistoryTest, CopiedChannelsPasteBackExactlyAsOneStep)
{
    Document->setChannel(1, channel(base, 0));
    Document->setChannel(3, channel(base + 2500));
    Document->setModified(false);
    // Channels 1 to 3 with the one not in use between them, selected row by row.
    QVector<CopiedChannel> copied;
    // Copies one row at a time and decodes each clipboard payload. Concatenating them gives three
    // entries, including unused channel 2 as an empty row.
    for (int k = 1; k <= 3; ++k) {
        selectChannel(k);
        window->ExecuteCommand(40);
        const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(mime, nullptr);
        const ClipboardChannels one = ChannelsFromPrivateData(mime->data(ChannelsMimeType), *Language);
        ASSERT_TRUE(one.ok);
        copied += one.channels;
    }
    // The clipboard takes ownership of the QMimeData, so it is neither deleted nor reused here.
    auto *mime = new QMimeData;
    mime->setData(ChannelsMimeType, ChannelsAsPrivateData(copied));
    QGuiApplication::clipboard()->setMimeData(mime);
    // Channel 11 is occupied, so the empty copied row has something to clear when the paste starts
    // at channel 10.
    Document->setChannel(11, channel(base + 5000));
    Document->setModified(false);

    selectChannel(10);
    // The three rows land on channels 10, 11 and 12 as one paste step.
    window->ExecuteCommand(41);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(Document->channel(10), Document->channel(1));
    EXPECT_FALSE(Document->channel(11).has_value()) << "the row not in use is pasted too";
    EXPECT_EQ(Document->channel(12), Document->channel(3));
    EXPECT_EQ(history().count(), 1);
    EXPECT_EQ(window->nUndo->text(), "&Undo " + Language->StepPasteChannels);

    // The single undo restores channel 11 and the empty channel 10 and returns to the clean point
    // set before the paste.
    window->ExecuteCommand(38);
    EXPECT_FALSE(Document->channel(10).has_value());
    EXPECT_EQ(Document->channel(11), channel(base + 5000));
    EXPECT_FALSE(Document->modified());
}

TEST_F(EditHistoryTest, CopyPutsSpreadsheetTextOnTheClipboard)
{
    Document->setChannel(4, channel(FrequencyFromMhz(Document->modelBand().BandLow)));
    selectChannel(4);
    window->ExecuteCommand(40);
    // The first line is the tab-separated header and the second starts with the channel number and
    // its RX frequency text.
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("Channel No.\tRX Frequency\t"));
    EXPECT_TRUE(lines[1].startsWith("4\t" + FrequencyText(FrequencyFromMhz(Document->modelBand().BandLow)) + "\t"))
        << lines[1].toStdString();
}

TEST_F(EditHistoryTest, SpreadsheetTextIsPastedThroughTheChannelRules)
{
    const QString low = FrequencyText(base);
    const QString high = FrequencyText(FrequencyFromMhz(Document->modelBand().ModelFreqLimitA) + 100000);
    // Headers and values are in Chinese. Row 1 asks for low power, narrow width and an 88.5 encode
    // tone. Row 2 asks for an RX frequency above the model's limit.
    const QString text = QStringLiteral("信道号\t接收频率\t发射频率\t亚音解码\t亚音编码\t发射功率\t宽/窄带\t扫描添加\t差频\t繁忙锁定\n"
                                        "1\t%1\t%1\t无\t88.5\t低\t窄带\t是\t否\t是\n"
                                        "2\t%2\t\tNone\tNone\tHigh\tWide\tYes\tYes\tYes\n")
                             .arg(low, high);
    QGuiApplication::clipboard()->setText(text);
    installLanguageFiles();
    // The paste starts two below the last channel, so row 2 targets ChannelCount - 1 and is the
    // one skipped.
    selectChannel(Document->modelBand().ChannelCount - 2);
    window->ExecuteCommand(41);
    const int first = Document->modelBand().ChannelCount - 2;
    ASSERT_TRUE(Document->channel(first).has_value());
    // Row 1 is stored as power 0, width 1 and encode Tone::ctcss(885), matching the texts it was
    // pasted with.
    EXPECT_EQ(Document->channel(first)->power, 0);
    EXPECT_EQ(Document->channel(first)->width, 1);
    EXPECT_EQ(Document->channel(first)->encode, Tone::ctcss(885));
    EXPECT_FALSE(Document->channel(first + 1).has_value())
        << "a channel above the model is skipped, never moved to the band's upper end";
    ASSERT_EQ(messages.count(), 1) << "one message lists every adjustment";
    // The single message names the skipped channel, first + 1, and contains the refused frequency
    // text.
    EXPECT_TRUE(messages.texts()[0].contains(Language->PasteSkipped.arg(first + 1).arg(QString()))) << messages.texts()[0].toStdString();
    EXPECT_TRUE(messages.texts()[0].contains(high));
    EXPECT_EQ(history().count(), 1);
}

// A single copied value, as a spreadsheet copies one cell, goes into the current cell or into
// every selected cell of its column, through the paste rules, as one step.
TEST_F(EditHistoryTest, ASingleValuePastesIntoTheCurrentCellOrTheSelectedCellsOfItsColumn)
{
    for (int k = 1; k <= 3; ++k)
        Document->setChannel(k, channel(base + 1250 * k));
    Document->setModified(false);
    ChannelGridView *grid = window->fChInfo->gvData;

    // A lone value in the decode column of channel 2 is adjusted, not refused. "300" becomes
    // 290.0, stored as Tone::ctcss(2900), and one message reports the adjustment.
    QGuiApplication::clipboard()->setText(QStringLiteral("300\n"));
    ASSERT_TRUE(grid->setCurrentCell(2, ColDecode));
    window->ExecuteCommand(41);
    EXPECT_EQ(Document->channel(2)->decode, Tone::ctcss(2900));
    EXPECT_EQ(Document->channel(1)->decode, Tone::ctcss(885));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.texts()[0], Language->PasteAdjusted.arg(2).arg(Channels->title(ColDecode), "300", "290.0"));
    EXPECT_EQ(history().count(), 1);
    EXPECT_EQ(window->nUndo->text(), "&Undo " + Language->StepPasteChannels);

    // Channels 1 to 3 of the TX column selected.
    grid->selectionModel()->select(QItemSelection(Channels->cell(1, ColTx), Channels->cell(3, ColTx)),
                                   QItemSelectionModel::ClearAndSelect);
    grid->selectionModel()->setCurrentIndex(Channels->cell(1, ColTx), QItemSelectionModel::NoUpdate);
    const CodeplugContent before = Document->content();
    messages.clear();
    // A frequency above the model limit refuses the whole paste. Content is compared with the
    // snapshot, and the message quotes the value.
    const QString above = FrequencyText(FrequencyFromMhz(Document->modelBand().ModelFreqLimitA) + 100000);
    QGuiApplication::clipboard()->setText(above);
    window->ExecuteCommand(41);
    EXPECT_EQ(Document->content(), before) << "a frequency outside the model is refused";
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.texts()[0].startsWith(Language->PasteValueRefused.arg(QString()))) << messages.texts()[0].toStdString();
    EXPECT_TRUE(messages.texts()[0].contains(above));

    messages.clear();
    const QString inBand = FrequencyText(base + 5000);
    // The trailing CRLF still counts as a single value. All three selected TX cells take it in one
    // step, and one undo restores the snapshot.
    QGuiApplication::clipboard()->setText(inBand + "\r\n");
    window->ExecuteCommand(41);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(Document->channel(k)->tx, base + 5000) << k;
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(history().count(), 2);
    window->ExecuteCommand(38);
    EXPECT_EQ(Document->content(), before) << "one step undoes the whole paste";
}

TEST_F(EditHistoryTest, PastesThatDoNotFitOrAreNoChannels)
{
    // The last channel is occupied, so the later paste that starts below it overwrites it.
    Document->setChannel(Document->modelBand().ChannelCount, channel(base));
    Document->setModified(false);
    const CodeplugContent before = Document->content();

    // Text that is not channels is refused whole. No step is pushed and the flag stays clear.
    QGuiApplication::clipboard()->setText(QStringLiteral("shopping list\nmilk\n"));
    selectChannel(1);
    window->ExecuteCommand(41);
    EXPECT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.texts().value(0).startsWith(Language->PasteRefused));
    EXPECT_EQ(Document->content(), before) << "nothing half-applied";
    EXPECT_EQ(history().count(), 0);
    EXPECT_FALSE(Document->modified());

    messages.clear();
    // Three channels pasted at ChannelCount - 1 fill the last two channels. The third has no room
    // and is reported with PasteLeftOut, with 1 and ChannelCount as its arguments.
    QVector<CopiedChannel> three{{1, channel(base)}, {2, channel(base + 1250)}, {3, channel(base + 2500)}};
    QGuiApplication::clipboard()->setText(ChannelsAsText(three, BuiltInChannelTexts()));
    selectChannel(Document->modelBand().ChannelCount - 1);
    window->ExecuteCommand(41);
    EXPECT_EQ(Document->channel(Document->modelBand().ChannelCount - 1), channel(base));
    EXPECT_EQ(Document->channel(Document->modelBand().ChannelCount), channel(base + 1250));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.texts()[0], Language->PasteLeftOut.arg(1).arg(Document->modelBand().ChannelCount));
    EXPECT_EQ(history().count(), 1);
}

TEST_F(EditHistoryTest, ExportChannelsWritesTheChannelsInUse)
{
    Document->setChannel(1, channel(base));
    Document->setChannel(4, channel(base + 1250, 0));
    const QString csv = dir.filePath(QStringLiteral("out.csv"));
    ScriptedFileDialogs files;
    files.saveAnswers({csv});
    window->ExecuteCommand(44);
    EXPECT_EQ(messages.count(), 0);
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    // The written bytes must equal ChannelsAsCsv of the document's channels. The three CRLFs are a
    // header and one line for each of the two channels in use.
    EXPECT_EQ(written, ChannelsAsCsv(Document->content().channels));
    EXPECT_EQ(written.count("\r\n"), 3);
    // The save request asked for the csv suffix, so a name typed without one gets it.
    EXPECT_EQ(files.lastSaveRequest().defaultSuffix, QStringLiteral("csv"));
    EXPECT_EQ(history().count(), 0) << "an export changes nothing";
}

TEST_F(EditHistoryTest, EditMenuFollowsTheLanguage)
{
    installLanguageFiles();
    ALL->LanguageName = QStringLiteral("Chinese");
    ALL->LanguageIndex = 1;
    window->ApplyLanguageChange();
    EXPECT_EQ(action("nUndo")->text(), QStringLiteral("撤销(&U)"));
    EXPECT_EQ(action("nRedo")->text(), QStringLiteral("重做(&R)"));
    EXPECT_EQ(action("nCopy")->text(), QStringLiteral("复制(&C)"));
    EXPECT_EQ(action("nPaste")->text(), QStringLiteral("粘贴(&P)"));
    EXPECT_EQ(action("nDelete")->text(), QStringLiteral("删除(&D)"));

    {
        // An edit step followed by a delete, so that both step names can be checked across
        // language switches.
        CodeplugEdit step(*Document, {&TLanguage::StepEditChannel, {QStringLiteral("1")}});
        Document->setChannel(1, channel(base));
    }
    window->fChInfo->gvData->selectRow(0);
    window->ExecuteCommand(42);
    EXPECT_EQ(action("nUndo")->text(), QStringLiteral("撤销(&U) 删除信道"));

    // Copied in Chinese, pasted back: the texts are the window's own.
    Document->setChannel(1, channel(base));
    window->ExecuteCommand(40);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("信道号\t")));
    // Switching back to English renames the existing steps, both the one to undo and, after the
    // undo below, the one to redo.
    ALL->LanguageName = QStringLiteral("English");
    ALL->LanguageIndex = 0;
    window->ApplyLanguageChange();
    // The step is named again in the new language, and so is one waiting to be redone.
    EXPECT_EQ(action("nUndo")->text(), QStringLiteral("&Undo Delete Channels"));
    window->ExecuteCommand(38);
    EXPECT_EQ(action("nRedo")->text(), QStringLiteral("&Redo Delete Channels"));
    EXPECT_EQ(action("nUndo")->text(), QStringLiteral("&Undo Edit Channel 1"));
    ALL->LanguageName = QStringLiteral("Chinese");
    ALL->LanguageIndex = 1;
    window->ApplyLanguageChange();
    EXPECT_EQ(action("nRedo")->text(), QStringLiteral("重做(&R) 删除信道"));
    EXPECT_EQ(action("nUndo")->text(), QStringLiteral("撤销(&U) 编辑信道 1"));
    // After the redo, the Chinese text copied earlier is set on the clipboard again and pasted at
    // channel 5. It must read back as the same channel.
    window->ExecuteCommand(39);
    QGuiApplication::clipboard()->setText(QGuiApplication::clipboard()->text());
    selectChannel(5);
    window->ExecuteCommand(41);
    EXPECT_EQ(Document->channel(5), channel(base));
}

// Every file dialog names its kind of file in the language the windows show.
TEST_F(EditHistoryTest, FileDialogsNameTheirFilesInTheLanguageShown)
{
    installLanguageFiles();
    ALL->LanguageName = QStringLiteral("English");
    ALL->LanguageIndex = 0;
    window->ApplyLanguageChange();
    ScriptedFileDialogs files;
    // Runs Open, Save As, Import, Export and the report preview's quick export against the
    // scripted dialogs, collecting each request's filter in that order.
    const auto filters = [&] {
        QStringList seen;
        window->ExecuteCommand(2); // Open
        seen << files.lastOpenRequest().filter;
        window->ExecuteCommand(4); // Save As
        seen << files.lastSaveRequest().filter;
        window->ExecuteCommand(43); // Import Channels
        seen << files.lastOpenRequest().filter;
        window->ExecuteCommand(44); // Export Channels
        seen << files.lastSaveRequest().filter;
        TReportPreview preview(*myMain, *myAdo);
        preview.quickExportAction()->trigger();
        seen << files.lastSaveRequest().filter;
        return seen;
    };
    EXPECT_EQ(filters(), (QStringList {QStringLiteral("Data File(*.dat)|*.dat"), QStringLiteral("Data File(*.dat)|*.dat"),
                                       QStringLiteral("CSV File(*.csv)|*.csv"), QStringLiteral("CSV File(*.csv)|*.csv"),
                                       QStringLiteral("PDF File(*.pdf)|*.pdf")}))
        << "with the English file";
    ALL->LanguageName = QStringLiteral("Chinese");
    ALL->LanguageIndex = 1;
    window->ApplyLanguageChange();
    EXPECT_EQ(filters(), (QStringList {QStringLiteral("数据文件(*.dat)|*.dat"), QStringLiteral("数据文件(*.dat)|*.dat"),
                                       QStringLiteral("CSV 文件(*.csv)|*.csv"), QStringLiteral("CSV 文件(*.csv)|*.csv"),
                                       QStringLiteral("PDF 文件(*.pdf)|*.pdf")}));
    // Each run of the lambda asks for two opens and three saves. The two runs give 4 opens and 6
    // saves.
    EXPECT_EQ(files.opensAsked(), 4);
    EXPECT_EQ(files.savesAsked(), 6);
}

} // namespace
