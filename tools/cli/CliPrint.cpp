/*
 * Implements the print command, which renders a data file's report as a PDF without a display.
 * parse turns the arguments into PrintOptions and stops at the first problem. RunPrint then starts
 * an offscreen GUI application and builds the data module. It sets the language, keeping the
 * configured one unless --language names another, and loads the file into a codeplug image. It
 * fills the header and body tables from that image and exports them as PDF. Usage errors exit 2,
 * while an unreadable file or a failed export exits 1.
 */
#include "CliPrint.h"

#include "CliCommands.h"
#include "CliLanguage.h"
#include "CliOutput.h"

#include "core/app/Globals.h"
#include "core/app/TfMaindb.h"
#include "core/base/TALL.h"
#include "core/i18n/LanguageTexts.h"
#include "core/interchange/DataFile.h"
#include "core/report/ReportPdf.h"
#include "core/report/ReportTables.h"
#include "core/report/ReportTexts.h"
#include "core/report/TMemTable.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

struct PrintOptions
{
    // The data file to print; the first non-option argument.
    QString file;
    QString pdf;
    QString language;
    bool help = false;
    // Non-empty when the arguments cannot be used; parse returns as soon as it is set.
    QString problem;
};

PrintOptions parse(const QStringList &args)
{
    PrintOptions o;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            // Help does not stop parsing, but RunPrint checks it before the problem, so "--help
            // --bogus" still prints usage and exits 0.
            o.help = true;
        } else if (a == QLatin1String("--pdf") || a == QLatin1String("--language")) {
            if (i + 1 >= args.size()) {
                o.problem = QStringLiteral("option %1 needs a value").arg(a);
                return o;
            }
            (a == QLatin1String("--pdf") ? o.pdf : o.language) = args[++i];
        } else if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            o.problem = QStringLiteral("unknown option %1").arg(a);
            return o;
        } else if (o.file.isEmpty()) {
            o.file = a;
        } else {
            o.problem = QStringLiteral("print needs exactly one FILE");
            return o;
        }
    }
    // A missing FILE or --pdf is only a problem when help was not asked for.
    if (!o.help && o.problem.isEmpty() && (o.file.isEmpty() || o.pdf.isEmpty()))
        o.problem = QStringLiteral("print needs a FILE and --pdf OUT.pdf");
    return o;
}

} // namespace

QString CliPrintUsage()
{
    return QStringLiteral("  print FILE --pdf OUT.pdf [--language NAME]\n"
                          "      Write the printed report of a data file as PDF, in the configured language or\n"
                          "      NAME.\n");
}

int RunPrint(int argc, char *argv[])
{
    QStringList args;
    // argv[0] and argv[1] are skipped, so parsing starts at the first argument after the command.
    for (int i = 2; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    const PrintOptions o = parse(args);
    if (o.help) {
        std::fputs(qPrintable(CliPrintUsage()), stdout);
        return ExitDone;
    }
    if (!o.problem.isEmpty()) {
        PrintMessage(o.problem);
        std::fputs(qPrintable(CliPrintUsage()), stderr);
        return ExitUsage;
    }

    // The offscreen platform is set only when the caller has not chosen one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Fonts and the PDF writer need a GUI application; nothing is shown.
    QGuiApplication app(argc, argv);
    // The GUI application is created only after parsing, so usage errors need no GUI.
    QCoreApplication::setApplicationName(QStringLiteral("zq410-cli"));

    TfMaindb db;
    // From here on, message boxes raised while loading or exporting are printed on standard error.
    PrintMessagesOnStandardError();
    // The report is in the configured language unless --language names another; a misspelt one
    // would silently print the built-in texts.
    SetWantedLanguage(o.language);
    if (!UseCliLanguage(true))
        return ExitUsage;

    const DataFileContents contents = LoadDataFile(o.file, *Catalogue, *Language);
    if (contents.result != ReadDataFileResult::Ok) {
        PrintMessage(contents.problem);
        // An unreadable file exits 1 here, whereas compare uses 2 for the same case.
        return ExitRefused;
    }
    if (!contents.notes.isEmpty())
        PrintMessage(contents.notes.join(QLatin1Char('\n')));

    // The texts the windows would show in this language, the first language of the list keeping
    // their built-in ones.
    const ReportTexts texts = ReportTexts::forLanguage(ALL->LanguageIndex, LanguageFilePath(ALL->LanguageName));
    TMemTable header, body;
    DefineHeaderFields(header);
    DefineBodyFields(body);
    // Both tables are defined before they are filled, and the export works from the filled tables.
    FillReportTables(header, body, ALL->ProductTitle, contents.image, texts, *Language);
    QString problem;
    if (!ExportReportPdf(o.pdf, header, body, *Language, &problem)) {
        PrintMessage(problem);
        return ExitRefused;
    }
    return ExitDone;
}
