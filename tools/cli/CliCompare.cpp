#include "CliCompare.h"

#include "CliCommands.h"

#include "app/Globals.h"
#include "app/TALL.h"
#include "app/TfMaindb.h"
#include "codeplug/CodeplugComparison.h"
#include "codeplug/DataFile.h"
#include "i18n/LanguageTexts.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace {

// What the compare command says when it cannot compare: diff's exit code for trouble.
constexpr int ExitTrouble = 2;

void err(const QString &text)
{
    std::fprintf(stderr, "zq410-cli: %s\n", text.toUtf8().constData());
}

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
    QString language;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            std::fputs(qPrintable(CliCompareUsage()), stdout);
            return ExitDone;
        }
        if (a == QLatin1String("--language") && i + 1 < args.size()) {
            language = args[++i];
        } else if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            err(a == QLatin1String("--language") ? QStringLiteral("option --language needs a value")
                                                 : QStringLiteral("unknown option %1").arg(a));
            return ExitUsage;
        } else {
            files << a;
        }
    }
    if (files.size() != 2) {
        err(QStringLiteral("compare needs two data files, A.dat and B.dat"));
        return ExitUsage;
    }

    TfMaindb db;
    int languageIndex = ALL->LanguageIndex;
    QString languageFile = LanguageFilePath(ALL->LanguageName);
    if (!language.isEmpty()) {
        // The language file's texts, as the windows show them once that language is chosen.
        languageFile = LanguageFilePath(language);
        if (!QFileInfo::exists(languageFile)) {
            err(QStringLiteral("there is no language file %1").arg(QDir::toNativeSeparators(languageFile)));
            return ExitUsage;
        }
        languageIndex = 1;
    }
    const ComparisonTexts texts = ComparisonTexts::forLanguage(languageIndex, languageFile);

    QList<CodeplugImage> images;
    for (const QString &file : files) {
        const DataFileContents contents = LoadDataFile(file);
        if (contents.result != ReadDataFileResult::Ok) {
            err(contents.problem);
            return ExitTrouble;
        }
        for (const QString &note : contents.notes)
            err(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file), note));
        images << contents.image;
    }
    const QList<CodeplugDifference> differences = CompareCodeplugs(images[0], images[1]);
    for (const CodeplugDifference &d : differences)
        std::fputs((DifferenceLine(d, texts) + QLatin1Char('\n')).toUtf8().constData(), stdout);
    return differences.isEmpty() ? ExitDone : ExitRefused;
}
