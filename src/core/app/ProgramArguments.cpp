/*
 * Reads the command line into a ProgramArguments value, one argument after another. --help or
 * --version returns at once with its text. An unknown option, --simulated-port with no device, a
 * device that does not exist or a second file returns a Fail result, with its text in the form
 * that refused() builds. Everything else sets the file to open, the simulated port or the quit
 * flag for an ordinary run.
 */
#include "core/app/ProgramArguments.h"

#include <QFileInfo>

namespace {

const char HelpText[] =
    "Usage: zq410 [options] [FILE.dat]\n"
    "Programming software for the ZQ-410 handheld radios: reads a radio's codeplug, edits, saves,\n"
    "prints and writes it back. FILE.dat is opened once the main window is up.\n"
    "\n"
    "Options:\n"
    "  -h, --help                 Show this help and exit.\n"
    "  -v, --version              Show the version and exit.\n"
    "  --simulated-port DEVICE    Use the simulated radio on the terminal DEVICE (as printed by\n"
    "                             zq410-radiosim) through a COM port of its own for this run.\n"
    "  --quit-when-shown          Quit as soon as the main window is shown (start-up timing).\n"
    "\n"
    "Exit codes: 0 closed normally, 2 wrong command line.\n";

// Every refusal starts with the program's name and ends by pointing to --help.
ProgramArguments refused(const QString &why)
{
    ProgramArguments result;
    result.action = ProgramArguments::Action::Fail;
    result.text = QStringLiteral("zq410: ") + why + QStringLiteral("\nTry \"zq410 --help\".\n");
    return result;
}

} // namespace

ProgramArguments ParseProgramArguments(const QStringList &arguments)
{
    ProgramArguments result;
    const QString simulatedOption = QStringLiteral("--simulated-port");
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        // A lone "-" is not an option, so it is taken as the file name. After "--", every
        // argument, even one starting with a dash, is a file.
        if (!optionsEnded && a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            if (a == QLatin1String("--")) {
                optionsEnded = true;
            } else if (a == QLatin1String("-h") || a == QLatin1String("--help")) {
                result.action = ProgramArguments::Action::ShowHelp;
                result.text = QString::fromLatin1(HelpText);
                return result;
            } else if (a == QLatin1String("-v") || a == QLatin1String("--version")) {
                result.action = ProgramArguments::Action::ShowVersion;
                result.text = QStringLiteral("zq410 %1\n").arg(QStringLiteral(ZQ_VERSION));
                return result;
            } else if (a == QLatin1String("--quit-when-shown")) {
                result.quitWhenShown = true;
            } else if (a == simulatedOption) {
                if (i + 1 >= arguments.size())
                    return refused(QStringLiteral("--simulated-port needs the simulated radio's device."));
                result.simulatedPort = arguments.at(++i);
            } else if (a.startsWith(simulatedOption + QLatin1Char('='))) {
                result.simulatedPort = a.mid(simulatedOption.size() + 1);
            } else {
                return refused(QStringLiteral("unknown option \"%1\".").arg(a));
            }
            continue;
        }
        if (!result.file.isEmpty())
            return refused(QStringLiteral("only one data file can be opened, \"%1\" is a second one.").arg(a));
        result.file = a;
    }
    // Only a device that was named is checked, so no option at all passes.
    if (!result.simulatedPort.isEmpty() && !QFileInfo::exists(result.simulatedPort))
        return refused(QStringLiteral("the simulated radio's device \"%1\" does not exist.").arg(result.simulatedPort));
    // "--simulated-port=" with nothing after it leaves simulatedPort empty, so the existence check
    // above skips it. This catches that case.
    if (arguments.contains(simulatedOption + QLatin1Char('=')))
        return refused(QStringLiteral("--simulated-port needs the simulated radio's device."));
    return result;
}
