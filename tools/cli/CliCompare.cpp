/*
 * Implements the compare command, which reports how B differs from A. It sorts the arguments into
 * data files and an optional port, and loads each file into a codeplug image. With a port, it
 * reads the radio's codeplug as the second image. It then compares the first image with the second
 * and prints one line per difference on standard output. The language is made current before the
 * comparison texts are built, because those texts come from ALL->LanguageIndex and
 * ALL->LanguageName. Exit codes follow diff: 0 when there are no differences, 1 when there are
 * some, 2 when a file or the radio cannot be read or on a usage error.
 */
#include "CliCompare.h"

#include "CliCommands.h"
#include "CliLanguage.h"
#include "CliOutput.h"
#include "CliRadio.h"

#include "core/app/Globals.h"
#include "core/app/TfMaindb.h"
#include "core/base/TALL.h"
#include "core/codeplug/CodeplugComparison.h"
#include "core/i18n/LanguageTexts.h"
#include "core/interchange/DataFile.h"

#include <QDir>

#include <cstdio>

namespace {

// What the compare command says when it cannot compare: diff's exit code for trouble.
constexpr int ExitTrouble = 2;

} // namespace

QString CliCompareUsage()
{
    return QStringLiteral(
        "  compare A.dat B.dat [--language NAME]\n"
        "      List how B differs from A, one line per difference: model and band, channel by\n"
        "      channel, the function settings, the embedded message; named and shown as the\n"
        "      windows show them, in the configured language or NAME. The save date is no\n"
        "      difference. Exit 0 when they are the same, 1 when they differ, 2 when a file\n"
        "      cannot be read or on a usage error.\n"
        "  compare FILE --port PORT [--language NAME]\n"
        "      Read the radio on PORT (COMn or a device path) and list how it differs from the\n"
        "      data file, as above; nothing is written anywhere. Exit 0 when the radio holds the\n"
        "      file's codeplug, 1 when it differs, 2 when the radio cannot be read.\n");
}

// Arguments are checked before the data module is built, so a usage error touches no program
// state.
int RunCompare(const QStringList &args)
{
    QStringList files;
    QString port;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            std::fputs(qPrintable(CliCompareUsage()), stdout);
            return ExitDone;
        }
        if (a == QLatin1String("--port")) {
            if (i + 1 >= args.size()) {
                PrintMessage(QStringLiteral("option --port needs a value"));
                return ExitUsage;
            }
            port = args[++i];
        } else if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            PrintMessage(QStringLiteral("unknown option %1").arg(a));
            return ExitUsage;
        } else {
            files << a;
        }
    }
    // Without a port exactly two files are needed; with one, exactly one. For example, "compare
    // a.dat --port COM3" passes, but "compare a.dat b.dat --port COM3" is a usage error.
    if (files.size() != (port.isEmpty() ? 2 : 1)) {
        PrintMessage(port.isEmpty() ? QStringLiteral("compare needs two data files, A.dat and B.dat")
                                    : QStringLiteral("compare --port needs one data file"));
        return ExitUsage;
    }

    // The data module has to exist before UseCliLanguage and before loading, since both work
    // through its global catalogue and language.
    TfMaindb db;
    // The lines are in the configured language, or the one --language names.
    if (!UseCliLanguage(true))
        return ExitUsage;
    // The language index and file path are read only after UseCliLanguage has set them.
    const ComparisonTexts texts = ComparisonTexts::forLanguage(ALL->LanguageIndex, LanguageFilePath(ALL->LanguageName));

    QList<CodeplugImage> images;
    for (const QString &file : files) {
        // Files are loaded in argument order, so the first one is always A.
        const DataFileContents contents = LoadDataFile(file, *Catalogue, *Language);
        if (contents.result != ReadDataFileResult::Ok) {
            PrintMessage(contents.problem);
            // The first unreadable file stops the command before any later file or the radio is
            // tried.
            return ExitTrouble;
        }
        for (const QString &note : contents.notes)
            PrintMessage(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file), note));
        images << contents.image;
    }
    // The radio is appended after the file, so with --port the file is A and the radio is B.
    if (!port.isEmpty()) {
        const std::optional<CodeplugImage> radio = ReadRadioCodeplug(port);
        // ReadRadioCodeplug has already told why, so nothing more is printed.
        if (!radio)
            return ExitTrouble;
        images << *radio;
    }
    // The count check above guarantees exactly two images at this point.
    const QList<CodeplugDifference> differences = CompareCodeplugs(images[0], images[1]);
    for (const CodeplugDifference &d : differences)
        std::fputs((DifferenceLine(d, texts) + QLatin1Char('\n')).toUtf8().constData(), stdout);
    // ExitRefused has the value 1, which is diff's code for "different".
    return differences.isEmpty() ? ExitDone : ExitRefused;
}
