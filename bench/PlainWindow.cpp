// The yardstick of the start-up benchmark: a plain Qt window of the same kind as the program's
// main window, built the way a Qt example would build it. A main window with six menus, a tool
// bar of eight icons, a status bar and an MDI child holding a 16 x 10 table of texts, shown
// maximised. With --quit-when-shown it prints "shown-at-ns <monotonic nanoseconds>" once shown
// and the event loop is idle, and quits, exactly as zq410 does.
#include "artwork/ProgramPictures.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

long long monotonicNanoseconds()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
}

class PlainWindow : public QMainWindow
{
public:
    explicit PlainWindow(bool quitWhenShown)
        : m_quitWhenShown(quitWhenShown)
    {
        setWindowTitle(QStringLiteral("Plain window"));
        const char *menus[][4] = {
            {"&File", "&New", "&Open", "&Save"},       {"&Edit", "&Undo", "&Copy", "&Paste"},
            {"&Program", "&Read", "&Write", "&Check"}, {"&Setup", "&Model", "&Port", "&Language"},
            {"&View", "&Toolbar", "&Status bar", "&Full screen"}, {"&Help", "&Contents", "&Index", "&About"},
        };
        for (const auto &m : menus) {
            QMenu *menu = menuBar()->addMenu(QString::fromLatin1(m[0]));
            for (int i = 1; i < 4; ++i)
                menu->addAction(QString::fromLatin1(m[i]));
        }

        // The program's eight 16 x 16 tool bar pictures from the resources, as a Qt program carries
        // its icons; loaded when first painted.
        const ToolbarPicture pictures[] = {
            ToolbarPicture::New,   ToolbarPicture::Open, ToolbarPicture::Save,  ToolbarPicture::ChannelEdit,
            ToolbarPicture::Print, ToolbarPicture::Read, ToolbarPicture::Write, ToolbarPicture::Help,
        };
        QToolBar *tools = addToolBar(QStringLiteral("Tools"));
        tools->setIconSize(QSize(16, 16));
        for (const ToolbarPicture picture : pictures)
            tools->addAction(QIcon(PictureResourceFolder() + QLatin1Char('/') + ToolbarPictureFile(picture)),
                             QStringLiteral("Button"));

        statusBar()->showMessage(QStringLiteral("Ready"));

        auto *area = new QMdiArea(this);
        setCentralWidget(area);
        auto *table = new QTableWidget(16, 10);
        for (int row = 0; row < 16; ++row)
            for (int column = 0; column < 10; ++column)
                table->setItem(row, column, new QTableWidgetItem(QStringLiteral("%1.%2").arg(row + 1).arg(column + 1)));
        QMdiSubWindow *child = area->addSubWindow(table);
        child->resize(870, 521);
        child->show();
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QMainWindow::showEvent(event);
        if (!m_quitWhenShown || m_shown)
            return;
        m_shown = true;
        QTimer::singleShot(0, [] {
            std::printf("shown-at-ns %lld\n", monotonicNanoseconds());
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    }

private:
    bool m_quitWhenShown;
    bool m_shown = false;
};

} // namespace

int main(int argc, char *argv[])
{
    const bool quitWhenShown = argc > 1 && std::strcmp(argv[1], "--quit-when-shown") == 0;
    QApplication app(argc, argv);
    PlainWindow window(quitWhenShown);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return app.exec();
}
