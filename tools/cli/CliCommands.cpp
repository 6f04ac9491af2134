/*
 * Implements the new, dump, info, export-csv and import-csv commands of the command-line tool and
 * their usage text. Each command parses its own options with parse, then in the same order makes a
 * TfMaindb, applies the chosen language and builds a startup codeplug in the shared Document. Only
 * after that does it open, import or save a data file. Results go to standard output, messages
 * through PrintMessage, and each command returns one of ExitDone, ExitRefused or ExitUsage.
 */
#include "CliCommands.h"

#include "CliLanguage.h"
#include "CliOutput.h"

#include "core/app/Globals.h"
#include "core/app/SysInfo.h"
#include "core/app/TfMaindb.h"
#include "core/base/FileLocations.h"
#include "core/base/TALL.h"
#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/Codeplug.h"
#include "core/codeplug/ModelBandNames.h"
#include "core/i18n/FileWriteMessage.h"
#include "core/i18n/LanguageTexts.h"
#include "core/i18n/TLanguage.h"
#include "core/interchange/ChannelCsv.h"
#include "core/interchange/ChannelImport.h"
#include "core/interchange/CodeplugJson.h"
#include "core/interchange/DataFile.h"
#include "core/values/TEnMsg.h"
#include "core/values/TFrqList.h"
#include "core/values/TFun.h"
#include "core/values/TMacList.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/base/Utilities.h"

#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

namespace {

void out(const QString &text)
{
    // No newline is added. Callers end their texts with one.
    std::fputs(text.toUtf8().constData(), stdout);
}

// Options of the form "--name value" and "-o value"; everything else is positional.
struct Options
{
    // Arguments that are neither options nor option values, in the order given.
    QStringList positional;
    // Keyed by the option as typed. A repeated option keeps its last value, since QMap::insert
    // replaces.
    QMap<QString, QString> values;
    QStringList flags;
    // Non-empty when parsing stopped early. The remaining arguments are then not read.
    QString problem;
};

// An option listed in withValue takes the next argument whatever it is: "-o --json" gives -o the
// value "--json". A lone "-" counts as positional. Because parsing stops at the first unknown
// option, "--bogus --help" is a usage error rather than help.
Options parse(const QStringList &args, const QStringList &withValue, const QStringList &switches)
{
    Options o;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (withValue.contains(a)) {
            if (i + 1 >= args.size()) {
                o.problem = QStringLiteral("option %1 needs a value").arg(a);
                return o;
            }
            o.values.insert(a, args[++i]);
        } else if (switches.contains(a)) {
            o.flags.append(a);
        } else if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            o.problem = QStringLiteral("unknown option %1").arg(a);
            return o;
        } else {
            o.positional.append(a);
        }
    }
    return o;
}

// The model, band and empty codeplug the program holds right after start-up.
void makeStartupCodeplug(const TMacType *model, const QString &band)
{
    Document->setModel(model, band);
    // Every channel slot of the band is emptied, using the band's own channel count.
    Document->clearChannels(Document->modelBand().ChannelCount);
    // Marked unchanged so the startup codeplug counts as unedited.
    Document->setModified(false);
}

// The startup codeplug of the model and band named by --model and --band, the first model and
// its default band when they are not given. False (told on standard error with the accepted
// values) for a model or band that does not exist: a usage error.
bool startWithChosenModel(const Options &o)
{
    const TMacType *model = MacList->ModelAt(0);
    if (o.values.contains(QStringLiteral("--model"))) {
        const QString m = o.values.value(QStringLiteral("--model"));
        model = FindModelNamed(*MacList, m);
        if (!model) {
            PrintMessage(QStringLiteral("unknown model '%1'; the models are: %2").arg(m, AcceptedModelNames(*MacList)));
            return false;
        }
    }
    // The band is looked up among the bands of the model chosen above. An empty result means no
    // band matched.
    QString band = model->DefaultBand;
    if (o.values.contains(QStringLiteral("--band"))) {
        const QString wanted = o.values.value(QStringLiteral("--band"));
        band = FindBandNamed(*model, *FrqList, wanted);
        if (band.isEmpty()) {
            PrintMessage(QStringLiteral("the %1 has no band '%2'; its bands (code) are: %3")
                             .arg(model->Name, wanted, AcceptedBandNames(*model, *FrqList)));
            return false;
        }
    }
    makeStartupCodeplug(model, band);
    return true;
}

// --place numbered, order or order:FIRST.
bool parsePlacement(const QString &text, ImportChoices &choices)
{
    if (text == QLatin1String("numbered")) {
        choices.placement = ImportPlacement::Numbered;
        return true;
    }
    // Example: "order:12" sets InOrder with first 12, "order:x" returns false, and "numbered"
    // leaves first untouched.
    if (text != QLatin1String("order") && !text.startsWith(QLatin1String("order:")))
        return false;
    choices.placement = ImportPlacement::InOrder;
    // Plain "order" keeps choices.first as it was. RunImportCsv checks its range once the channel
    // count is known.
    if (text == QLatin1String("order"))
        return true;
    bool ok = false;
    // Six is the length of "order:".
    choices.first = text.mid(6).toInt(&ok);
    return ok;
}

// The channel texts of the current language, then of both shipped languages.
QVector<ChannelTexts> channelLanguages()
{
    // The current language may equal one of the shipped two, in which case it appears twice.
    return {ChannelTextsOfLanguageFile(LanguageFilePath(ALL->LanguageName)),
            ChannelTextsOfLanguageFile(LanguageFilePath(QStringLiteral("English"))),
            ChannelTextsOfLanguageFile(LanguageFilePath(QStringLiteral("Chinese")))};
}

QList<std::pair<const char *, qint32>> settingsOf(const TFun &f)
{
    QList<std::pair<const char *, qint32>> settings;
    for (const FunFieldRange &r : FunFieldRanges())
        settings.append({r.name, f.*r.field});
    return settings;
}

// Parallel to kChannelTitles. Index 0 is the channel number and indexes 1 on follow the columns
// ColRx to ColBusyLockout, so a dump row must never have more cells than these arrays.
const char *const kChannelKeys[] = {"number", "rx", "tx", "decode", "encode", "power", "width",
                                    "scanAdd", "beatShift", "busyLockout"};
const char *const kChannelTitles[] = {"No.", "RX", "TX", "Decode", "Encode", "Power", "W/N",
                                      "Scan Add", "Beat Shift", "Busy Lockout"};

QString quoted(const QString &s)
{
    // The quotes make leading and trailing blanks of a message line visible.
    return QLatin1Char('"') + s + QLatin1Char('"');
}

} // namespace

QString CliCommandsUsage()
{
    return QStringLiteral(
        "Usage: zq410-cli COMMAND [OPTIONS]\n"
        "\n"
        "Commands:\n"
        "  new [--model NAME|CODE] [--band TEXT] -o FILE\n"
        "      Write the data file of a new codeplug (the first model and its default band\n"
        "      unless given). The model by name, short name or code (ZQ-410(VHF), vhf, 5918),\n"
        "      the band as info lists it, without blanks or MHz, or by its code (150-174, 240).\n"
        "  new --from-json IN.json -o FILE\n"
        "      Write the data file of the codeplug in IN.json, which has the form dump --json\n"
        "      prints; a wrong value is refused naming its JSON path.\n"
        "  dump FILE [--json]\n"
        "      Show the model, band, save date, channels in use, function settings and\n"
        "      embedded message of a data file.\n"
        "  info\n"
        "      List the radio models, their limits, bands and band codes.\n"
        "  export-csv FILE -o OUT.csv\n"
        "      Write the channels in use of a data file as CSV of the common multi-radio\n"
        "      programmer.\n"
        "  import-csv IN.csv (-o OUT.dat | --dry-run) [--model NAME|CODE] [--band TEXT]\n"
        "             [--into FILE] [--place numbered|order[:FIRST]] [--replace]\n"
        "      Write a data file with the channels of such a CSV, on a new codeplug or on the\n"
        "      one in FILE. A summary line, then what was adjusted and every row skipped, go\n"
        "      to standard error; --dry-run prints them and writes nothing. --place numbered\n"
        "      (the default) puts each row at its Location, a file counting from 0 starting\n"
        "      at channel 1; order:FIRST puts the rows one after another from channel FIRST\n"
        "      (1 when not given). A row outside the model's limits is skipped, never moved.\n"
        "      Without --band a new codeplug gets the model's band that holds the most\n"
        "      channels. --replace empties the channels the file does not set. Exit 1 when\n"
        "      a row was skipped; nothing is written when no channel can be imported.\n");
}

QString CliExitCodes()
{
    return QStringLiteral("\nEvery command takes --language NAME: its messages in that language (English unless\n"
                          "given), NAME being a language file's name in any case or its locale (chinese, zh).\n"
                          "\nExit codes: 0 done, 1 input refused, 2 usage error.\n");
}

QString CliUsage()
{
    // Every command's --help prints this full text rather than text for the command alone.
    return CliCommandsUsage() + CliExitCodes();
}

int RunNew(const QStringList &args)
{
    const Options o = parse(args,
                            {QStringLiteral("--model"), QStringLiteral("--band"), QStringLiteral("-o"),
                             QStringLiteral("--from-json")},
                            {QStringLiteral("--help")});
    if (o.flags.contains(QLatin1String("--help"))) {
        out(CliUsage());
        return ExitDone;
    }
    // A parse problem is reported as it stands. Otherwise one message covers both a missing -o and
    // extra positional arguments.
    if (!o.problem.isEmpty() || !o.positional.isEmpty() || !o.values.contains(QStringLiteral("-o"))) {
        PrintMessage(o.problem.isEmpty() ? QStringLiteral("new needs -o FILE and takes no other arguments")
                                         : o.problem);
        return ExitUsage;
    }
    const bool fromJson = o.values.contains(QStringLiteral("--from-json"));
    if (fromJson && (o.values.contains(QStringLiteral("--model")) || o.values.contains(QStringLiteral("--band")))) {
        PrintMessage(QStringLiteral("new --from-json takes the model and band from its file, so it goes without "
                                    "--model and --band"));
        return ExitUsage;
    }
    TfMaindb db;
    if (!UseCliLanguage())
        return ExitUsage;
    if (fromJson) {
        const QString path = o.values.value(QStringLiteral("--from-json"));
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            PrintMessage(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
            return ExitRefused;
        }
        // The channel texts of up to three languages are passed along with the current one.
        const JsonCodeplug json = CodeplugFromJson(file.readAll(), *MacList, channelLanguages(), *Language);
        if (!json.ok) {
            PrintMessage(QStringLiteral("%1: %2").arg(path, json.problem));
            return ExitRefused;
        }
        // Adjustments are reported but do not refuse the file.
        for (const QString &line : json.adjustments)
            PrintMessage(QStringLiteral("%1: %2").arg(path, line));
        // The startup codeplug of the JSON's model and band is built first, so the image is
        // applied over an empty codeplug of the right size.
        makeStartupCodeplug(json.image.model, json.image.bandText);
        ApplyDataFileImage(*Document, json.image);
    } else if (!startWithChosenModel(o)) {
        return ExitUsage;
    }
    if (!SaveDataFile(o.values.value(QStringLiteral("-o"))))
        return ExitRefused;
    return ExitDone;
}

int RunDump(const QStringList &args)
{
    const Options o = parse(args, {}, {QStringLiteral("--json"), QStringLiteral("--help")});
    if (o.flags.contains(QLatin1String("--help"))) {
        out(CliUsage());
        return ExitDone;
    }
    if (!o.problem.isEmpty() || o.positional.size() != 1) {
        PrintMessage(o.problem.isEmpty() ? QStringLiteral("dump needs exactly one FILE") : o.problem);
        return ExitUsage;
    }
    const QString path = o.positional.first();
    TfMaindb db;
    if (!UseCliLanguage())
        return ExitUsage;
    // A startup codeplug must exist before OpenDataFile, as in export-csv and import-csv --into.
    makeStartupCodeplug(MacList->ModelAt(0), MacList->ModelAt(0)->DefaultBand);

    QString savedAt;
    {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly)) {
            CodeplugImage image;
            QString refusal;
            bool unknown = false;
            if (DecodeDataFile(f.readAll(), path, *Catalogue, *Language, image, refusal, unknown))
                savedAt = image.savedAt;
        }
    }
    if (!OpenDataFile(path))
        return ExitRefused;

    std::vector<QStringList> rows;
    // Channels are numbered from 1 to the band's count. Empty slots are left out of both the table
    // and the JSON.
    for (int k = 1; k <= Document->modelBand().ChannelCount; ++k) {
        if (!Document->channel(k))
            continue;
        QStringList row{QString::number(k)};
        for (int c = ColRx; c <= ColBusyLockout; ++c)
            row.append(Channels->shownText(k, c));
        rows.push_back(row);
    }

    if (o.flags.contains(QLatin1String("--json"))) {
        QJsonObject root;
        root.insert(QStringLiteral("model"), Document->modelBand().ModelName);
        root.insert(QStringLiteral("modelCode"), Document->modelBand().ModelCode);
        root.insert(QStringLiteral("band"), Document->modelBand().BandText);
        root.insert(QStringLiteral("saved"), savedAt);
        QJsonArray channels;
        for (const QStringList &row : rows) {
            QJsonObject ch;
            for (int i = 0; i < row.size(); ++i)
                ch.insert(QLatin1String(kChannelKeys[i]), i == 0 ? QJsonValue(row[i].toInt()) : QJsonValue(row[i]));
            channels.append(ch);
        }
        root.insert(QStringLiteral("channels"), channels);
        QJsonObject settings;
        for (const auto &[name, value] : settingsOf(*Fun))
            settings.insert(QLatin1String(name), value);
        root.insert(QStringLiteral("settings"), settings);
        root.insert(QStringLiteral("message"),
                    QJsonObject{{QStringLiteral("line1"), EnMsg->Line1}, {QStringLiteral("line2"), EnMsg->Line2}});
        out(QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented)));
        return ExitDone;
    }

    QString text;
    text += QStringLiteral("Model: %1 (code %2)\n").arg(Document->modelBand().ModelName, Document->modelBand().ModelCode);
    text += QStringLiteral("Band: %1\n").arg(Document->modelBand().BandText);
    text += QStringLiteral("Saved: %1\n").arg(savedAt);
    text += QStringLiteral("Channels in use: %1\n").arg(rows.size());
    if (!rows.empty()) {
        QList<int> widths;
        for (const char *t : kChannelTitles)
            widths.append(int(qstrlen(t)));
        // Each column is as wide as its title or its widest cell, whichever is larger. Example:
        // title "RX" (2) with cell "145.500" (7) gives 7.
        for (const QStringList &row : rows)
            for (int i = 0; i < row.size(); ++i)
                widths[i] = qMax(widths[i], int(row[i].size()));
        // Each table line starts with two blanks, since there is a leading blank and one blank
        // before each cell. Padding left after the last cell is trimmed.
        auto line = [&](const QStringList &cells) {
            QString l = QStringLiteral(" ");
            for (int i = 0; i < cells.size(); ++i)
                l += QLatin1Char(' ') + cells[i].leftJustified(widths[i]);
            while (l.endsWith(QLatin1Char(' ')))
                l.chop(1);
            return l + QLatin1Char('\n');
        };
        QStringList titles;
        for (const char *t : kChannelTitles)
            titles.append(QLatin1String(t));
        text += line(titles);
        for (const QStringList &row : rows)
            text += line(row);
    }
    text += QStringLiteral("Function settings:\n");
    for (const auto &[name, value] : settingsOf(*Fun))
        text += QStringLiteral("  %1 = %2\n").arg(QLatin1String(name)).arg(value);
    text += QStringLiteral("Embedded message:\n");
    text += QStringLiteral("  Line1 = %1\n").arg(quoted(EnMsg->Line1));
    text += QStringLiteral("  Line2 = %1\n").arg(quoted(EnMsg->Line2));
    out(text);
    return ExitDone;
}

namespace {

// Which folder each of the program's files comes from.
QString FileLocationsText()
{
    const FileLocations &files = ALL->Files;
    // Shows where the settings, language files and manual are looked for, in the platform's native
    // separators.
    QString text = QStringLiteral("\nMode: %1\n").arg(files.portable ? QStringLiteral("portable") : QStringLiteral("installed"));
    text += QStringLiteral("Program folder: %1\n").arg(QDir::toNativeSeparators(ALL->AppDir));
    text += QStringLiteral("Settings: %1\n").arg(QDir::toNativeSeparators(SysInfoFilePath(*ALL)));
    const QStringList languages = LanguageFolders(ALL->AppDir, files);
    text += QStringLiteral("Language files: %1\n").arg(QDir::toNativeSeparators(languages.join(QStringLiteral(", "))));
    text += QStringLiteral("Language file in use: %1\n").arg(QDir::toNativeSeparators(LanguageFilePath(ALL->LanguageName)));
    const QString help = FindHelpFile(ALL->AppDir, files, ALL->HelpPrefix, ALL->LanguageName);
    // FindHelpFile returns an empty path when no manual is found, which prints "(none)".
    text += QStringLiteral("Manual: %1\n").arg(help.isEmpty() ? QStringLiteral("(none)") : QDir::toNativeSeparators(help));
    return text;
}

}

int RunInfo(const QStringList &args)
{
    if (args.contains(QLatin1String("--help"))) {
        out(CliUsage());
        return ExitDone;
    }
    // Any argument other than --help is a usage error.
    if (!args.isEmpty()) {
        PrintMessage(QStringLiteral("info takes no arguments"));
        return ExitUsage;
    }
    TfMaindb db;
    if (!UseCliLanguage())
        return ExitUsage;
    QString text = QStringLiteral("%1 programming software\n").arg(ALL->ProductTitle);
    text += FileLocationsText();
    for (int i = 0; i < MacList->count(); ++i) {
        const TMacType *m = MacList->ModelAt(i);
        text += QStringLiteral("\nModel %1 (code %2)\n").arg(m->Name, m->Code);
        text += QStringLiteral("  Channels: %1\n").arg(m->ChannelCount);
        text += QStringLiteral("  Frequency limits: %1 - %2 MHz\n")
                    .arg(FormatNumber(m->FreqLimitB, 1), FormatNumber(m->FreqLimitA, 1));
        text += QStringLiteral("  Default band: %1\n").arg(m->DefaultBand);
        text += QStringLiteral("  Bands (code):\n");
        for (const QString &b : m->Bands)
            text += QStringLiteral("    %1  %2\n").arg(b).arg(FrqList->CodeOf(b));
    }
    text += QStringLiteral("\nBand table (code):\n");
    for (int i = 0; i < FrqList->count(); ++i)
        text += QStringLiteral("  %1  %2 (0x%3)\n")
                    .arg(FrqList->textAt(i))
                    .arg(FrqList->codeAt(i))
                    .arg(FrqList->codeAt(i), 2, 16, QLatin1Char('0'));
    out(text);
    return ExitDone;
}

int RunExportCsv(const QStringList &args)
{
    const Options o = parse(args, {QStringLiteral("-o")}, {QStringLiteral("--help")});
    if (o.flags.contains(QLatin1String("--help"))) {
        out(CliUsage());
        return ExitDone;
    }
    if (!o.problem.isEmpty() || o.positional.size() != 1 || !o.values.contains(QStringLiteral("-o"))) {
        PrintMessage(o.problem.isEmpty() ? QStringLiteral("export-csv needs one FILE and -o OUT.csv") : o.problem);
        return ExitUsage;
    }
    TfMaindb db;
    if (!UseCliLanguage())
        return ExitUsage;
    makeStartupCodeplug(MacList->ModelAt(0), MacList->ModelAt(0)->DefaultBand);
    if (!OpenDataFile(o.positional.first()))
        return ExitRefused;
    QString problem;
    // Only the channels in use are written. WriteFileSafely fills problem with the message to
    // print when it fails.
    if (!WriteFileSafely(o.values.value(QStringLiteral("-o")), ChannelsAsCsv(Document->content().channels), *Language, &problem)) {
        PrintMessage(problem);
        return ExitRefused;
    }
    return ExitDone;
}

int RunImportCsv(const QStringList &args)
{
    const Options o = parse(args,
                            {QStringLiteral("-o"), QStringLiteral("--model"), QStringLiteral("--band"),
                             QStringLiteral("--into"), QStringLiteral("--place")},
                            {QStringLiteral("--help"), QStringLiteral("--dry-run"), QStringLiteral("--replace")});
    if (o.flags.contains(QLatin1String("--help"))) {
        out(CliUsage());
        return ExitDone;
    }
    const bool into = o.values.contains(QStringLiteral("--into"));
    const bool dryRun = o.flags.contains(QLatin1String("--dry-run"));
    const bool chosenBand = o.values.contains(QStringLiteral("--band"));
    // A usage error occurs when there is a parse problem, not exactly one CSV, neither -o nor
    // --dry-run, or --into given together with --model or --band.
    if (!o.problem.isEmpty() || o.positional.size() != 1 || (!dryRun && !o.values.contains(QStringLiteral("-o")))
        || (into && (o.values.contains(QStringLiteral("--model")) || chosenBand))) {
        PrintMessage(o.problem.isEmpty()
                ? QStringLiteral("import-csv needs one IN.csv and -o OUT.dat or --dry-run; --into takes the model "
                                 "and band of its file, so it goes without --model and --band")
                : o.problem);
        return ExitUsage;
    }
    ImportChoices choices;
    choices.clearOthers = o.flags.contains(QLatin1String("--replace"));
    // A --place text that parsePlacement rejects is a usage error before any file is read.
    if (o.values.contains(QStringLiteral("--place")) && !parsePlacement(o.values.value(QStringLiteral("--place")), choices)) {
        PrintMessage(QStringLiteral("--place takes numbered, order or order:FIRST, not '%1'").arg(o.values.value(QStringLiteral("--place"))));
        return ExitUsage;
    }
    // The CSV is read before the database and language are loaded, so an unreadable CSV is refused
    // first.
    QFile csv(o.positional.first());
    if (!csv.open(QIODevice::ReadOnly)) {
        PrintMessage(QStringLiteral("cannot read %1: %2").arg(o.positional.first(), csv.errorString()));
        return ExitRefused;
    }
    const QByteArray data = csv.readAll();
    TfMaindb db;
    if (!UseCliLanguage())
        return ExitUsage;
    if (into) {
        makeStartupCodeplug(MacList->ModelAt(0), MacList->ModelAt(0)->DefaultBand);
        if (!OpenDataFile(o.values.value(QStringLiteral("--into"))))
            return ExitRefused;
    } else if (!startWithChosenModel(o)) {
        return ExitUsage;
    }
    // FIRST can be checked only now, against the channel count of the codeplug just built or
    // opened. Example: with 16 channels, order:0 and order:17 are refused.
    if (choices.placement == ImportPlacement::InOrder && (choices.first < 1 || choices.first > Document->modelBand().ChannelCount)) {
        PrintMessage(QStringLiteral("--place order:FIRST needs a channel from 1 to %1").arg(Document->modelBand().ChannelCount));
        return ExitUsage;
    }
    // A CSV that cannot be read as a channel list is refused in the current language.
    const CsvFile file = ReadChannelCsv(data, *Language);
    if (!file.ok) {
        PrintMessage(Language->CsvRefused.arg(file.problem));
        return ExitRefused;
    }
    const ChannelTexts texts = ChannelTextsOfLanguageFile(LanguageFilePath(ALL->LanguageName));
    ImportPlan plan = PlanImport(file, choices, Document->channels(), texts, Document->modelBand(), *Language);
    QString bandNote;
    // Only a new codeplug without --band switches to the band the plan suggests, and the plan is
    // made again for that band. With --into, a differing band is only offered in a message.
    if (!into && !chosenBand && !plan.suggestedBand.isEmpty() && plan.suggestedBand != plan.bandText) {
        // A new codeplug takes the band that suits the list.
        choices.bandText = plan.suggestedBand;
        plan = PlanImport(file, choices, Document->channels(), texts, Document->modelBand(), *Language);
        bandNote = Language->ImportBandChosen.arg(plan.bandText);
    } else if (plan.offerBand) {
        bandNote = Language->ImportBandOffer.arg(plan.bandText, plan.suggestedBand);
    }
    PrintMessage(plan.summary);
    if (!bandNote.isEmpty())
        PrintMessage(bandNote);
    for (const QString &line : std::as_const(plan.details))
        PrintMessage(line);
    // Nothing is written, even without --dry-run, when no channel can be imported.
    if (plan.imported == 0)
        return ExitRefused;
    // --dry-run stops after the report, before ApplyImport changes Document.
    if (!dryRun) {
        ApplyImport(*Document, plan);
        if (!SaveDataFile(o.values.value(QStringLiteral("-o"))))
            return ExitRefused;
    }
    // The file is written, but a skipped row still makes the exit code ExitRefused.
    return plan.skipped == 0 ? ExitDone : ExitRefused;
}
