#include "CliCompare.h"

#include "CliCommands.h"
#include "CliLanguage.h"
#include "CliOutput.h"

#include "app/Globals.h"
#include "app/TALL.h"
#include "app/TfMaindb.h"
#include "codeplug/CodeplugComparison.h"
#include "codeplug/DataFile.h"
#include "i18n/LanguageTexts.h"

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
        "      cannot be read or on a usage error.\n");
}

int RunCompare(const QStringList &args)
{
    QStringList files;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            std::fputs(qPrintable(CliCompareUsage()), stdout);
            return ExitDone;
        }
        if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            PrintMessage(QStringLiteral("unknown option %1").arg(a));
            return ExitUsage;
        } else {
            files << a;
        }
    }
    if (files.size() != 2) {
        PrintMessage(QStringLiteral("compare needs two data files, A.dat and B.dat"));
        return ExitUsage;
    }

    TfMaindb db;
    // The lines are in the configured language, or the one --language names.
    if (!UseCliLanguage(true))
        return ExitUsage;
    const ComparisonTexts texts = ComparisonTexts::forLanguage(ALL->LanguageIndex, LanguageFilePath(ALL->LanguageName));

    QList<CodeplugImage> images;
    for (const QString &file : files) {
        const DataFileContents contents = LoadDataFile(file, *Catalogue, *Language);
        if (contents.result != ReadDataFileResult::Ok) {
            PrintMessage(contents.problem);
            return ExitTrouble;
        }
        for (const QString &note : contents.notes)
            PrintMessage(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file), note));
        images << contents.image;
    }
    const QList<CodeplugDifference> differences = CompareCodeplugs(images[0], images[1]);
    for (const CodeplugDifference &d : differences)
        std::fputs((DifferenceLine(d, texts) + QLatin1Char('\n')).toUtf8().constData(), stdout);
    return differences.isEmpty() ? ExitDone : ExitRefused;
}
