/*
 * Entry point of zq410-cli. It moves a leading "--language NAME" behind the command, sends "print"
 * to its own GUI entry point, and otherwise builds a QCoreApplication, takes the language option,
 * and prints usage or dispatches the command through a name-to-function table. The wanted language
 * and the routing of messages to standard error are set only once the command is known.
 */
#include "CliCheck.h"
#include "CliCommands.h"
#include "CliLanguage.h"
#include "CliOutput.h"
#include "CliCompare.h"
#include "CliPrint.h"
#include "CliRadio.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

int main(int argc, char *argv[])
{
    // "--language NAME" may stand before the command; the command comes first for what follows.
    std::vector<char *> arguments(argv, argv + argc);
    // "--language de read --port COM3" becomes "read --language de --port COM3": the rotate brings
    // element 3 to position 1. argc > 3 ensures that element 3 exists.
    if (argc > 3 && qstrcmp(argv[1], "--language") == 0)
        std::rotate(arguments.begin() + 1, arguments.begin() + 3, arguments.begin() + 4);
    // print draws with fonts and so runs a GUI application of its own, offscreen.
    if (argc > 1 && qstrcmp(arguments[1], "print") == 0)
        return RunPrint(argc, arguments.data());
    QCoreApplication app(argc, arguments.data());
    QCoreApplication::setApplicationName(QStringLiteral("zq410-cli"));
    QStringList args = app.arguments().mid(1);
    QString language, problem;
    // A malformed language option is a usage error, reported before any command runs.
    if (!TakeLanguageOption(args, language, problem)) {
        PrintMessage(problem);
        return ExitUsage;
    }
    // With no arguments, usage goes to standard error with ExitUsage; with --help or -h it goes to
    // standard output with ExitDone.
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) {
        std::fputs(qPrintable(CliCommandsUsage() + CliCheckUsage() + CliCompareUsage() + CliPrintUsage()
                              + CliRadioUsage() + CliExitCodes()),
                   args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? ExitUsage : ExitDone;
    }
    const std::map<QString, std::function<int(const QStringList &)>> commands = {
        {QStringLiteral("new"), RunNew},
        {QStringLiteral("dump"), RunDump},
        {QStringLiteral("info"), RunInfo},
        {QStringLiteral("export-csv"), RunExportCsv},
        {QStringLiteral("import-csv"), RunImportCsv},
        {QStringLiteral("check"), RunCheck},
        {QStringLiteral("compare"), RunCompare},
        {QStringLiteral("ports"), RunPorts},
        {QStringLiteral("read"), RunRead},
        {QStringLiteral("write"), RunWrite},
    };
    const QString command = args.takeFirst();
    const auto it = commands.find(command);
    // An unknown command prints the short usage and ExitUsage without setting the language.
    if (it == commands.end()) {
        std::fprintf(stderr, "zq410-cli: unknown command '%s'\n\n%s", qPrintable(command), qPrintable(CliUsage()));
        return ExitUsage;
    }
    SetWantedLanguage(language);
    PrintMessagesOnStandardError();
    return it->second(args);
}
