/*
 * Reads the command line and either prints help, version or an error and exits, or builds the
 * application and runs the main window. Listing the ports starts before the window is built, and
 * the window reads that listing through PortsPresentAtStart. A file named on the command line
 * opens only after the window's first show. A timing option prints the monotonic time and quits
 * once the window is shown.
 */
#include "core/app/Globals.h"
#include "core/app/ProgramArguments.h"
#include "core/app/TfMaindb.h"
#include "core/radio/PortListing.h"
#include "core/radio/PortNames.h"
#include "gui/app/ProgramMenu.h"
#include "gui/app/TfMainFrm.h"
#include "gui/radio/RadioCommands.h"
#include "gui/widgets/Artwork.h"
#include "gui/widgets/DesktopDialogs.h"
#include "gui/widgets/FontDatabaseFilling.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace {

// Nanoseconds on the monotonic clock, comparable with what a benchmark reads before starting us.
long long monotonicNanoseconds()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    // Casting to nanoseconds before count fixes the unit whatever the clock's own tick period is.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList given;
    for (int i = 1; i < argc; ++i)
        given << QString::fromLocal8Bit(argv[i]);
    const ProgramArguments options = ParseProgramArguments(given);
    switch (options.action) {
    case ProgramArguments::Action::ShowHelp:
    case ProgramArguments::Action::ShowVersion:
        // Help and version text go to standard output and end with 0 before any QApplication is
        // built.
        std::fputs(options.text.toLocal8Bit().constData(), stdout);
        return 0;
    case ProgramArguments::Action::Fail:
        std::fputs(options.text.toLocal8Bit().constData(), stderr);
        return WrongCommandLineExitCode;
    case ProgramArguments::Action::Run:
        break;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZQ-410"));
    const FontDatabaseFilling fonts;
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(ApplicationIcon())));
    const QString file = options.file;

    TfMaindb data;
    if (!options.simulatedPort.isEmpty())
        UseSimulatedPort(*Ports, *ALL, options.simulatedPort);
    // The ports are probed while the windows are built.
    PortListing portsAtStart(Ports->all());
    TfMainFrm mainWindow;
    // The lambda keeps a reference, which holds because portsAtStart and mainWindow both live in
    // main until exec returns.
    mainWindow.PortsPresentAtStart = [&portsAtStart] { return portsAtStart.ports(); };
    InstallDesktopDialogs(&mainWindow);
    WireRadioCommands(mainWindow);
    if (!file.isEmpty())
        QObject::connect(&mainWindow, &TfMainFrm::firstShown, &mainWindow,
                         [&mainWindow, file] { mainWindow.OpenDataFile(file); }, Qt::QueuedConnection);
    // Start-up timing: quit as soon as the main window is shown and the event loop is idle.
    if (options.quitWhenShown) {
        QObject::connect(&mainWindow, &TfMainFrm::firstShown, &app, [] {
            // A zero-delay timer fires only after the events already posted are handled.
            QTimer::singleShot(0, [] {
                std::printf("shown-at-ns %lld\n", monotonicNanoseconds());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        });
    }
    // Where no window manager maximises it, the window still covers the screen.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        mainWindow.setGeometry(screen->availableGeometry());
    mainWindow.showMaximized();
    return app.exec();
}
