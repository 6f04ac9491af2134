#pragma once

#include <QString>
#include <QStringList>

// What the program's command line asks for. It is read before any window system is touched,
// so that --help and --version work without a display.
struct ProgramArguments
{
    enum class Action { Run, ShowHelp, ShowVersion, Fail };

    Action action = Action::Run;
    // The help or version text to print, or why the command line was refused.
    QString text;
    // A data file to open once the main window is up; empty for none.
    QString file;
    // The simulated radio's terminal, mapped to a COM port for this run only.
    QString simulatedPort;
    // For start-up timing: print when the window is shown and quit.
    bool quitWhenShown = false;
};

// Reads the arguments that follow the program's name. A device for --simulated-port that does
// not exist, an unknown option or a second file refuses the command line.
ProgramArguments ParseProgramArguments(const QStringList &arguments);

// The exit code of a refused command line.
constexpr int WrongCommandLineExitCode = 2;
