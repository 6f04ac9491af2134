/*
 * Runs Read From Radio against a simulated radio started with model code 5918 and reached through
 * a pseudo-terminal, with the main window wired to the radio commands. The test opens a saved
 * file, adds one unsaved channel edit, reads, and checks the read replaced the codeplug with the
 * radio's model, file name and title. It then runs command 38 and expects the edited content, the
 * earlier model, the file name and the title back, with two steps on the undo stack, the edit and
 * the read.
 */
#include "support/MainWindowFixture.h"
#include "RadioTestSupport.h"

#include "core/app/Globals.h"
#include "core/base/TALL.h"
#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/Codeplug.h"
#include "core/codeplug/CodeplugEdit.h"
#include "core/i18n/TLanguage.h"
#include "core/interchange/DataFile.h"
#include "core/radio/PortNames.h"
#include "gui/app/ProgramMenu.h"
#include "gui/radio/RadioCommands.h"
#include "gui/radio/TfReadRadio.h"
#include "support/DocumentFiles.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QUndoStack>
#include <QWindow>

namespace {

// The main window's Read From Radio against the simulated radio on a pseudo-terminal, as a
// dealer reads a radio through the port.
class ReadCommandTest : public MainWindowFixture
{
protected:
    void TearDown() override
    {
        // Undoes UseSimulatedPort before the fixture's own teardown, so the simulated port does
        // not carry over into later tests.
        ForgetSimulatedPort(*Ports, *ALL);
        MainWindowFixture::TearDown();
    }

    // Runs the read command, clicking Ok in its dialog once the dialog has opened its port;
    // a dialog still open after half a minute is closed.
    void readFromRadio()
    {
        // shown starts when the dialog is first seen; the 300 ms wait and the enabled check hold
        // the click until the dialog is ready for it.
        QElapsedTimer shown;
        bool clicked = false;
        // The dialog is modal, so a 50 ms timer polls for it from the event loop while the command
        // runs.
        QTimer watch;
        watch.setInterval(50);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<TfReadRadio *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (!shown.isValid())
                shown.start();
            auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("btnOk"));
            // clicked keeps Ok from being pressed twice; after the click only the 30 second limit
            // can end a dialog that stays open.
            if (!clicked && shown.elapsed() > 300 && ok && ok->isEnabled()) {
                clicked = true;
                ok->click();
            } else if (shown.elapsed() > 30000) {
                ADD_FAILURE() << "the read did not end";
                dialog->reject();
            }
        });
        watch.start();
        window->ExecuteCommand(20);
        EXPECT_TRUE(clicked);
    }
};

TEST_F(ReadCommandTest, AReadOfTheOtherModelIsOneStepAfterTheEdits)
{
    SimulatedRadio radio({QStringLiteral("--code"), QStringLiteral("5918")});
    ASSERT_TRUE(radio.started());
    UseSimulatedPort(*Ports, *ALL, radio.device());
    WireRadioCommands(*window);

    // The file holds channel 1 only; channel 2 is then typed as a CodeplugEdit step, so the
    // document differs from the opened file.
    const QString path = pathOf(QStringLiteral("shop.dat"));
    Channel kept;
    kept.rx = 46005000;
    kept.tx = 46005000;
    Document->setChannel(1, kept);
    ASSERT_TRUE(SaveDocument(path));
    window->OpenDataFile(path);
    {
        // The edit is scoped so it ends before the read starts; its step text names channel 2.
        CodeplugEdit edit(*Document, {&TLanguage::StepEditChannel, {QStringLiteral("2")}});
        Channel typed = kept;
        typed.rx = 46105000;
        typed.tx = 46105000;
        Document->setChannel(2, typed);
    }
    // Content and title as they stood before the read, for comparison after command 38.
    const CodeplugContent edited = Document->content();
    const QString title = window->windowHandle()->title();

    readFromRadio();
    EXPECT_EQ(Document->modelBand().ModelName, QStringLiteral("ZQ-410(VHF)"));
    EXPECT_EQ(window->stModel->text(), QStringLiteral("ZQ-410(VHF)"));
    EXPECT_FALSE(Document->channel(2).has_value()) << "an unprogrammed radio holds no channels";
    EXPECT_TRUE(Document->fileName().isEmpty());
    EXPECT_TRUE(Document->modified());
    // No file name and unsaved changes, so the title is the model's base name followed by an
    // asterisk.
    EXPECT_EQ(window->windowHandle()->title(), QStringLiteral("ZQ-410*"));
    EXPECT_FALSE(messages.texts().contains(Language->SaveProgram)) << "Undo keeps the edits, so nothing is asked";
    // Two steps: the typed channel and the read.
    ASSERT_EQ(Document->undoStack().count(), 2);

    // After command 38 the model, file name and title must all come back together with the edited
    // content.
    window->ExecuteCommand(38);
    EXPECT_EQ(Document->content(), edited);
    EXPECT_EQ(Document->modelBand().ModelName, QStringLiteral("ZQ-410(UHF)"));
    EXPECT_EQ(window->stModel->text(), QStringLiteral("ZQ-410(UHF)"));
    EXPECT_EQ(Document->fileName(), path);
    EXPECT_EQ(window->windowHandle()->title(), title);
}

} // namespace
