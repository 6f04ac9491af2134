#include "app/DesktopDialogs.h"
#include "app/Globals.h"
#include "app/ShowMessage.h"
#include "app/TALL.h"
#include "app/TfMainFrm.h"
#include "codeplug/ChannelTable.h"
#include "codeplug/Codeplug.h"
#include "i18n/TLanguage.h"
#include "support/CoreFixture.h"

#include <QAbstractButton>
#include <QApplication>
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

    QStringList boxTexts;

private:
    MessageHandler m_messages;
    FileDialogHandler m_open;
    FileDialogHandler m_save;
};

TEST_F(DesktopDialogsTest, AYesNoQuestionClosedWithoutAnAnswerIsCancelled)
{
    const struct
    {
        const char *how;
        std::function<void(QMessageBox *)> act;
        int result;
    } cases[] = {
        {"Yes button", [](QMessageBox *b) { b->button(QMessageBox::Yes)->click(); }, ResultYes},
        {"No button", [](QMessageBox *b) { b->button(QMessageBox::No)->click(); }, ResultNo},
        {"Return takes the default", [](QMessageBox *b) { QTest::keyClick(b, Qt::Key_Return); }, ResultYes},
        {"Escape", [](QMessageBox *b) { QTest::keyClick(b, Qt::Key_Escape); }, ResultCancel},
        {"close button", [](QMessageBox *b) { b->close(); }, ResultCancel},
    };
    for (const auto &c : cases) {
        whenBoxShows(c.act);
        EXPECT_EQ(ShowMessage(QStringLiteral("Caption"), QStringLiteral("Save?"), MsgYesNo), c.result) << c.how;
    }
    // The other boxes answer as before.
    whenBoxShows([](QMessageBox *b) { QTest::keyClick(b, Qt::Key_Escape); });
    EXPECT_EQ(ShowMessage(QStringLiteral("Caption"), QStringLiteral("Retry?"), MsgRetryCancel), ResultCancel);
    whenBoxShows([](QMessageBox *b) { QTest::keyClick(b, Qt::Key_Escape); });
    EXPECT_EQ(ShowMessage(QStringLiteral("Caption"), QStringLiteral("Told."), MsgInformation), ResultOk);
    EXPECT_EQ(boxTexts.size(), 7);
}

// Escape on the real "SaveProgram" box cancels New: the codeplug stays as it was.
TEST_F(DesktopDialogsTest, EscapeOnTheSaveQuestionKeepsTheCodeplug)
{
    TfMainFrm window;
    window.show();
    Channel channel;
    channel.rx = 46005000;
    channel.tx = 46505000;
    Document->setChannel(1, channel);
    Document->setModified(true);
    whenBoxShows([](QMessageBox *b) { QTest::keyClick(b, Qt::Key_Escape); });
    window.ExecuteCommand(1);
    EXPECT_EQ(boxTexts, QStringList{Language->SaveProgram});
    EXPECT_EQ(Channels->shownText(1, ColRx), QStringLiteral("460.05000"));
    EXPECT_TRUE(Document->modified());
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
