/*
 * Runs the "check FILE" command. It loads the startup codeplug, opens the data file into the
 * shared Document and prints one line per problem that CheckCodeplug finds, in the current
 * language's texts. The exit code tells whether any problem was found.
 */
#include "CliCheck.h"

#include "CliCommands.h"
#include "CliLanguage.h"
#include "CliOutput.h"
#include "CliRadio.h"

#include "core/app/Globals.h"
#include "core/app/TfMaindb.h"
#include "core/codeplug/Codeplug.h"
#include "core/codeplug/CodeplugCheck.h"
#include "core/interchange/DataFile.h"

#include <cstdio>

QString CliCheckUsage()
{
    return QStringLiteral(
        "  check FILE\n"
        "      Check that a data file holds only values the radio can take: function settings\n"
        "      in range, frequencies within the model's limits, valid tones. Exit 0 when clean,\n"
        "      else 1 with one line per problem.\n");
}

int RunCheck(const QStringList &args)
{
    // --help anywhere in the arguments prints the usage and wins over any other argument.
    if (args.contains(QStringLiteral("--help"))) {
        std::fputs(qPrintable(CliCheckUsage()), stdout);
        return ExitDone;
    }
    if (args.size() != 1 || args.first().startsWith(QLatin1Char('-'))) {
        PrintMessage(QStringLiteral("check needs exactly one FILE"));
        return ExitUsage;
    }
    // The database object is made before the language is chosen, as in every other command.
    TfMaindb db;
    if (!UseCliLanguage())
        return ExitUsage;
    // A startup codeplug must exist before OpenDataFile reads the file into Document.
    LoadStartupCodeplug();
    if (!OpenDataFile(args.first()))
        return ExitRefused;
    const QStringList lines = ProblemLines(CheckCodeplug(*Document), CurrentCheckTexts());
    for (const QString &line : lines)
        std::printf("%s\n", qPrintable(line));
    // ExitRefused covers both a file that cannot be opened and a file with problems. Problems go
    // to standard output.
    return lines.isEmpty() ? ExitDone : ExitRefused;
}
