#include "core/app/Globals.h"
#include "core/base/ShowMessage.h"
#include "core/base/TALL.h"
#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/Codeplug.h"
#include "core/i18n/TLanguage.h"
#include "gui/app/TfMainFrm.h"
#include "gui/widgets/DesktopDialogs.h"
#include "support/CoreFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// The program's real message boxes and file dialogs for one test, the scripted ones after it.
class DesktopDialogsTest : public CoreFixture
{
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        m_messages = SetMessageHandler(nullptr);
        m_open = SetOpenFileHandler(nullptr);
        m_save = SetSaveFileHandler(nullptr);
        InstallDesktopDialogs(nullptr);
    }
    void TearDown() override
    {
        SetMessageHandler(std::move(m_messages));
        SetOpenFileHandler(std::move(m_open));
        SetSaveFileHandler(std::move(m_save));
        CoreFixture::TearDown();
    }

    // Does `act` to the next modal window of this kind once it is up.
    template<typename Window>
    static void whenShown(const std::function<void(Window *)> &act)
    {
        QTimer::singleShot(0, [act] {
            auto *window = qobject_cast<Window *>(QApplication::activeModalWidget());
            if (!window) {
                ADD_FAILURE() << "no " << Window::staticMetaObject.className() << " is up";
                if (QWidget *other = QApplication::activeModalWidget())
                    other->close();
                return;
            }
            act(window);
        });
    }

    // Does `act` to the next message box once it is up; records what the box asked.
    void whenBoxShows(const std::function<void(QMessageBox *)> &act)
    {
        whenShown<QMessageBox>([this, act](QMessageBox *box) {
            boxTexts << box->text();
            act(box);
        });
    }

    // Channel 1 in use and not saved.
    static void holdUnsavedChannel()
    {
        Channel channel;
        channel.rx = 46005000;
        channel.tx = 46505000;
        Document->setChannel(1, channel);
        Document->setModified(true);
    }

    QStringList boxTexts;

private:
    MessageHandler m_messages;
    FileDialogHandler m_open;
    FileDialogHandler m_save;
};

// A question closed without an answer is cancelled, with or without a Cancel button; the
// Yes/No/Cancel question shows all three buttons.
TEST_F(DesktopDialogsTest, AQuestionClosedWithoutAnAnswerIsCancelled)
{
    const QMessageBox::StandardButtons yesNo = QMessageBox::Yes | QMessageBox::No;
    const struct
    {
        const char *how;
        std::function<void(QMessageBox *)> act;
        int result;
        bool needsCancel;
    } cases[] = {
        {"Yes button", [](QMessageBox *b) { b->button(QMessageBox::Yes)->click(); }, ResultYes, false},
        {"No button", [](QMessageBox *b) { b->button(QMessageBox::No)->click(); }, ResultNo, false},
        {"Cancel button", [](QMessageBox *b) { b->button(QMessageBox::Cancel)->click(); }, ResultCancel, true},
        {"Return takes the default", [](QMessageBox *b) { QTest::keyClick(b, Qt::Key_Return); }, ResultYes, false},
        {"Escape", [](QMessageBox *b) { QTest::keyClick(b, Qt::Key_Escape); }, ResultCancel, false},
        {"close button", [](QMessageBox *b) { b->close(); }, ResultCancel, false},
    };
    for (const auto [type, buttons] : {std::pair{MsgYesNo, yesNo}, std::pair{MsgYesNoCancel, yesNo | QMessageBox::Cancel}}) {
        for (const auto &c : cases) {
            if (c.needsCancel && !(buttons & QMessageBox::Cancel))
                continue;
            SCOPED_TRACE(testing::Message() << "type " << type << ", " << c.how);
            QMessageBox::StandardButtons shown;
            whenBoxShows([&shown, act = c.act](QMessageBox *b) {
                for (QAbstractButton *button : b->buttons())
                    if (button->isVisible())
                        shown |= b->standardButton(button);
                act(b);
            });
            EXPECT_EQ(ShowMessage(QStringLiteral("Caption"), QStringLiteral("Save?"), type), c.result);
            EXPECT_EQ(shown, buttons);
        }
    }
    // The other boxes answer as before.
    boxTexts.clear();
    whenBoxShows([](QMessageBox *b) { QTest::keyClick(b, Qt::Key_Escape); });
    EXPECT_EQ(ShowMessage(QStringLiteral("Caption"), QStringLiteral("Retry?"), MsgRetryCancel), ResultCancel);
    whenBoxShows([](QMessageBox *b) { QTest::keyClick(b, Qt::Key_Escape); });
    EXPECT_EQ(ShowMessage(QStringLiteral("Caption"), QStringLiteral("Told."), MsgInformation), ResultOk);
    EXPECT_EQ(boxTexts.size(), 2);
}

// Escape or Cancel on the real "SaveProgram" box cancels New: the codeplug stays as it was.
TEST_F(DesktopDialogsTest, CancellingTheSaveQuestionKeepsTheCodeplug)
{
    TfMainFrm window;
    window.show();
    holdUnsavedChannel();
    const std::function<void(QMessageBox *)> answers[] = {
        [](QMessageBox *b) { QTest::keyClick(b, Qt::Key_Escape); },
        [](QMessageBox *b) {
            ASSERT_NE(b->button(QMessageBox::Cancel), nullptr);
            EXPECT_TRUE(b->button(QMessageBox::Cancel)->isVisible());
            b->button(QMessageBox::Cancel)->click();
        },
    };
    for (const auto &answer : answers) {
        boxTexts.clear();
        whenBoxShows(answer);
        window.ExecuteCommand(1);
        EXPECT_EQ(boxTexts, QStringList{Language->SaveProgram});
        EXPECT_EQ(Channels->shownText(1, ColRx), QStringLiteral("460.05000"));
        EXPECT_TRUE(Document->modified());
    }
}

// Exit, Yes to leaving, Yes to saving, then Escape in the real save dialog: the window stays
// open with the codeplug as it was, and nothing is written.
TEST_F(DesktopDialogsTest, EscapeInTheSaveDialogDuringExitKeepsTheWindowOpen)
{
    TfMainFrm window;
    window.show();
    holdUnsavedChannel();
    QStringList seen;
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            seen << box->text();
            box->button(QMessageBox::Yes)->click();
        } else if (auto *files = qobject_cast<QFileDialog *>(modal)) {
            seen << QStringLiteral("save dialog");
            QTest::keyClick(files, Qt::Key_Escape);
        }
    });
    answer.start();
    window.close();
    answer.stop();
    EXPECT_EQ(seen, (QStringList{Language->ExitProgram, Language->SaveProgram, QStringLiteral("save dialog")}));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(Channels->shownText(1, ColRx), QStringLiteral("460.05000"));
    EXPECT_TRUE(Document->modified());
    EXPECT_TRUE(Document->fileName().isEmpty());
    EXPECT_FALSE(QFile::exists(pathOf(QStringLiteral("SysInfo.Ini"))));
}

// The desktop's open and save dialogs offer the kind of file as the language names it.
TEST_F(DesktopDialogsTest, FileDialogsOfferTheKindOfFileInItsLanguage)
{
    QStringList offered;
    const auto readFilters = [&offered] {
        whenShown<QFileDialog>([&offered](QFileDialog *dialog) {
            offered << dialog->nameFilters();
            dialog->reject();
        });
    };
    readFilters();
    EXPECT_TRUE(ChooseOpenFile({QString(), dir.path(), FileDialogFilter(QStringLiteral("数据文件"), QStringLiteral("dat")),
                                QStringLiteral("*.dat")})
                    .isEmpty());
    readFilters();
    EXPECT_TRUE(ChooseSaveFile({QString(), dir.path(), FileDialogFilter(QStringLiteral("PDF 文件"), QStringLiteral("pdf")),
                                QStringLiteral("pdf")})
                    .isEmpty());
    EXPECT_EQ(offered, (QStringList {QStringLiteral("数据文件 (*.dat)"), QStringLiteral("PDF 文件 (*.pdf)")}));
}

} // namespace
