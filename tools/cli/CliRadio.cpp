/*
 * Implements the ports, read and write commands, and the radio read used by compare. Each command
 * parses its options, builds the data module and sets the language. Read and write also load the
 * startup codeplug and store the port in ALL->PortName. runTransfer reads ALL->PortName, opens the
 * port, runs one read or write on the link and closes the port. It shows the end message whenever
 * the outcome has text. A read is decoded into the shared Document and saved. A write first opens
 * the file into Document, checks it (optionally normalizing the function settings), builds a write
 * job and sends it. It fails when verification could not run or the data read back differs. The
 * --repeat rows are handed to RunReadRow and RunWriteRow.
 */
#include "CliRadio.h"

#include "CliCommands.h"
#include "CliLanguage.h"
#include "CliOutput.h"
#include "CliRow.h"
#include "CliTransfer.h"

#include "core/app/Globals.h"
#include "core/app/TfMaindb.h"
#include "core/base/ShowMessage.h"
#include "core/base/TALL.h"
#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/Codeplug.h"
#include "core/codeplug/CodeplugCheck.h"
#include "core/i18n/TLanguage.h"
#include "core/interchange/DataFile.h"
#include "core/radio/PortNames.h"
#include "core/radio/RadioLink.h"
#include "core/radio/RadioRead.h"
#include "core/radio/SerialRadioPort.h"
#include "core/radio/TransferControl.h"
#include "core/radio/TransferMessages.h"
#include "core/radio/WritePlan.h"
#include "core/values/TFun.h"
#include "core/values/TMacList.h"

#include <cstdio>
#include <functional>

namespace {

// Holds the parsed options. The port is required by both commands, output only by read, and input
// only by write. Verification is on unless --no-verify is given.
struct RadioOptions
{
    QString port;
    QString output;
    QString input;
    bool force = false;
    bool normalize = false;
    bool verify = true;
    bool help = false;
    bool repeat = false;
    bool label = false;
    QString log;
    QString problem;
};

// wantsOutput enables -o; wantsInput enables a FILE argument, --log, --label, --force, --normalize
// and --verify. Both commands accept --repeat and --help.
RadioOptions parseRadio(const QStringList &args, bool wantsOutput, bool wantsInput)
{
    RadioOptions o;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        const bool takesValue = a == QLatin1String("--port") || (wantsOutput && a == QLatin1String("-o"))
                                || (wantsInput && a == QLatin1String("--log"));
        if (takesValue) {
            if (i + 1 >= args.size()) {
                o.problem = QStringLiteral("option %1 needs a value").arg(a);
                return o;
            }
            (a == QLatin1String("-o") ? o.output : a == QLatin1String("--log") ? o.log : o.port) = args[++i];
        } else if (a == QLatin1String("--repeat")) {
            o.repeat = true;
        } else if (a == QLatin1String("--label") && wantsInput) {
            o.label = true;
        } else if (a == QLatin1String("--force") && wantsInput) {
            o.force = true;
        } else if (a == QLatin1String("--normalize") && wantsInput) {
            o.normalize = true;
        } else if (a == QLatin1String("--verify") && wantsInput) {
            o.verify = true;
        } else if (a == QLatin1String("--no-verify") && wantsInput) {
            o.verify = false;
        } else if (a == QLatin1String("--help")) {
            o.help = true;
        } else if (a.startsWith(QLatin1Char('-'))) {
            o.problem = QStringLiteral("unknown option %1").arg(a);
            return o;
        } else if (wantsInput && o.input.isEmpty()) {
            o.input = a;
        } else {
            o.problem = QStringLiteral("unexpected argument %1").arg(a);
            return o;
        }
    }
    return o;
}

// A COM name stands as it is (in upper case); a device path gets a port of its own for the run.
QString portNameFor(const QString &port)
{
    // For example, "com3" becomes "COM3", while "/dev/ttyUSB0" is registered through
    // AddRunPortMapping and its returned name is used.
    if (port.contains(QLatin1Char('/')) || port.contains(QLatin1Char('\\')))
        return AddRunPortMapping(*Ports, port);
    return port.toUpper();
}

} // namespace

// Resets Document to the first model at its default band, with that band's channel count of empty
// channels, marked unmodified. It needs the data module to exist.
void LoadStartupCodeplug()
{
    const TMacType *model = MacList->ModelAt(0);
    Document->setModel(model, model->DefaultBand);
    Document->clearChannels(Document->modelBand().ChannelCount);
    Document->setModified(false);
}

namespace {

// Runs one transfer on the port named on the command line, here and without threads: opens the
// port, runs it, closes the port and tells how it ended unless it was done.
TransferOutcome runTransfer(bool force, const char *what, bool discard,
                            const std::function<TransferOutcome(RadioLink &)> &transfer)
{
    // The force flag goes to the listener, and discard goes to open.
    CliTransfer listener(force);
    listener.name(what);
    TransferControl control;
    SerialRadioPort port;
    RadioLink link(port, control, listener, TransferCatalogue(*MacList));
    const int number = PortNumberOf(ALL->PortName);
    // A port name without a number opens an empty path.
    TransferOutcome outcome = link.open(number > 0 ? PortDevicePath(*Ports, number) : QString(), discard);
    if (outcome.end == TransferEnd::Done)
        outcome = transfer(link);
    // The port is closed and the progress line ended whatever the outcome was.
    link.close();
    listener.endLine();
    const QString text = TransferEndMessage(outcome, ALL->PortName, *Ports, *Language);
    if (!text.isEmpty())
        ShowMessage(Language->Confirmation, text, MsgInformation);
    return outcome;
}

} // namespace

QString CliRadioUsage()
{
    return QStringLiteral(
        "  ports\n"
        "      List the serial ports with their devices and whether they can be opened now.\n"
        "  read --port PORT -o FILE\n"
        "      Read the radio on PORT (COMn or a device path) and save its codeplug as a data file.\n"
        "  read --port PORT --repeat -o 'radio-{n}.dat'\n"
        "      Read a row of radios into numbered data files, {n} standing for the number. Before\n"
        "      each radio a line is read from standard input: an empty line reads the radio, q\n"
        "      ends the row. A file that exists is never overwritten: the numbering goes on past it.\n"
        "  write FILE --port PORT [--force] [--normalize] [--no-verify]\n"
        "      Write a data file to the radio on PORT; --force writes even when the radio reports\n"
        "      another model of the same channel count or an unknown one. A file holding values\n"
        "      the radio cannot take is refused (see check); --normalize brings function settings\n"
        "      into range first (frequencies and tones are never changed). Every written record\n"
        "      is then read back and compared with what was sent, unless --no-verify is given.\n"
        "  write FILE --port PORT --repeat [--no-verify] [--force] [--log LOG.csv] [--label]\n"
        "      Write the data file to a row of radios, one after another on PORT. Before each\n"
        "      radio a line is read from standard input: an empty line writes the radio (with\n"
        "      --label the line is its label, such as an asset tag), q ends the row. --force\n"
        "      writes radios that report another or an unknown model; without it they are not\n"
        "      written and the row goes on. Each radio is reported on a line of standard output\n"
        "      and, with --log, appended to the CSV log as it finishes; a log that cannot be\n"
        "      written ends the row. A failed radio does not stop the row. Exit 0 when every radio\n"
        "      was written (and verified), 1 when one failed.\n");
}

int RunPorts(const QStringList &args)
{
    // Any argument prints usage: "ports --help" goes to standard output and exits 0, while "ports
    // x" goes to standard error and exits 2.
    if (!args.isEmpty()) {
        std::fputs(qPrintable(CliRadioUsage()), args.contains(QStringLiteral("--help")) ? stdout : stderr);
        return args.contains(QStringLiteral("--help")) ? ExitDone : ExitUsage;
    }
    TfMaindb db;
    if (!UseCliLanguage())
        return ExitUsage;
    const QList<PortProbe> ports = ProbeSerialPorts(Ports->all());
    bool missingPermission = false;
    for (const PortProbe &p : ports) {
        const char *state = "free";
        if (p.state == PortState::InUse)
            state = "in use";
        else if (p.state == PortState::NoPermission) {
            state = "no permission";
            missingPermission = true;
        }
        // The name and device are left-aligned in columns of 7 and 20 characters.
        std::printf("%-7s %-20s %s\n", qPrintable(p.name), qPrintable(p.device), state);
    }
    if (ports.isEmpty())
        std::fputs("no serial ports found\n", stderr);
    if (missingPermission)
        std::fputs("Ports marked \"no permission\" need membership of the group that owns the device\n"
                   "(usually dialout): sudo usermod -aG dialout $USER, then log in again.\n",
                   stderr);
    // The listing exits 0 even when no ports were found or some lacked permission.
    return ExitDone;
}

int RunRead(const QStringList &args)
{
    const RadioOptions o = parseRadio(args, true, false);
    if (o.help) {
        std::fputs(qPrintable(CliRadioUsage()), stdout);
        return ExitDone;
    }
    if (!o.problem.isEmpty() || o.port.isEmpty() || o.output.isEmpty()) {
        PrintMessage(o.problem.isEmpty() ? QStringLiteral("read needs --port PORT and -o FILE") : o.problem);
        return ExitUsage;
    }
    // Without {n}, every radio in the row would have the same file name, so the pattern is
    // required.
    if (o.repeat && !o.output.contains(QLatin1String("{n}"))) {
        PrintMessage(QStringLiteral("read --repeat needs {n} in the file name, for the radio's number"));
        return ExitUsage;
    }
    TfMaindb db;
    if (!UseCliLanguage())
        return ExitUsage;
    // A reset Document is in place before the read result is applied to it.
    LoadStartupCodeplug();
    // Stored before runTransfer or RunReadRow, because both read the port from ALL->PortName.
    ALL->PortName = portNameFor(o.port);
    if (o.repeat)
        return RunReadRow(o.output);
    // A read always runs with force false and discard true.
    const TransferOutcome outcome = runTransfer(false, "read", true, [](RadioLink &link) { return link.read(); });
    if (outcome.end != TransferEnd::Done) {
        PrintMessage(QStringLiteral("the radio was not read"));
        return ExitRefused;
    }
    const CodeplugImage image = DecodeRadioRead(*outcome.model, outcome.records, *FrqList);
    if (image.defaultBandUsed)
        ShowMessage(Language->Confirmation, DefaultBandNote(image, *Language), MsgInformation);
    ShowMessage(Language->Confirmation, Language->ReadOk, MsgInformation);
    // The decoded image replaces Document's contents, and the saved file is written from Document.
    ApplyRead(*Document, &image);
    if (!SaveDataFile(o.output))
        return ExitRefused;
    return ExitDone;
}

int RunWrite(const QStringList &args)
{
    const RadioOptions o = parseRadio(args, false, true);
    if (o.help) {
        std::fputs(qPrintable(CliRadioUsage()), stdout);
        return ExitDone;
    }
    if (!o.problem.isEmpty() || o.port.isEmpty() || o.input.isEmpty()) {
        PrintMessage(o.problem.isEmpty() ? QStringLiteral("write needs FILE and --port PORT") : o.problem);
        return ExitUsage;
    }
    // The row options are rejected without --repeat, so a single write never silently ignores
    // them.
    if (!o.repeat && (o.label || !o.log.isEmpty())) {
        PrintMessage(QStringLiteral("--log and --label belong to a row: write --repeat"));
        return ExitUsage;
    }
    TfMaindb db;
    if (!UseCliLanguage())
        return ExitUsage;
    LoadStartupCodeplug();
    // The data file replaces the startup codeplug; a refused file has already been told by
    // OpenDataFile.
    if (!OpenDataFile(o.input))
        return ExitRefused;
    QList<CodeplugProblem> problems = CheckCodeplug(*Document);
    const CheckTexts texts = CurrentCheckTexts();
    // Normalizing happens only when every problem is a setting. With one setting problem and one
    // bad frequency, the setting problem is dropped instead, and the write is refused over the
    // frequency.
    if (o.normalize && OnlySettingProblems(problems)) {
        for (const CodeplugProblem &p : std::as_const(problems))
            PrintMessage(QStringLiteral("normalised %1").arg(p.text(texts)));
        TFun fun = Document->fun();
        fun.Normalize();
        Document->setFun(fun);
        problems.clear();
    } else if (o.normalize) {
        // Refused all the same: what --normalize would not mend is what counts.
        problems.removeIf([](const CodeplugProblem &p) { return p.kind == CodeplugProblem::Kind::Setting; });
    }
    if (!problems.isEmpty()) {
        PrintMessage(QStringLiteral("%1 holds values the radio cannot take; nothing was written%2")
                .arg(o.input, OnlySettingProblems(problems) ? QStringLiteral(" (--normalize mends them)")
                                                            : QString()));
        for (const QString &line : ProblemLines(problems, texts))
            std::fprintf(stderr, "%s\n", qPrintable(line));
        return ExitRefused;
    }
    ALL->PortName = portNameFor(o.port);
    // The job is built from the checked and possibly normalized Document, and carries the verify
    // choice.
    const WriteJob job = WriteJobOf(*Document, *FrqList, *Language, o.verify);
    if (o.repeat)
        return RunWriteRow({o.input, o.verify, o.force, o.log, o.label}, job);
    const TransferOutcome outcome =
        runTransfer(o.force, "write", false, [&job](RadioLink &link) { return link.write(job); });
    if (outcome.end != TransferEnd::Done) {
        PrintMessage(QStringLiteral("the radio was not written"));
        return ExitRefused;
    }
    QStringList differences;
    // The result message also collects any read-back differences into the list.
    ShowMessage(Language->Confirmation, WriteResultMessage(outcome, job, ALL->PortName, *Ports, *Language, CurrentCheckTexts().settings, &differences), MsgInformation);
    // verifyEnd is checked only when present; an incomplete read-back exits 1.
    if (outcome.verifyEnd && *outcome.verifyEnd != TransferEnd::Done) {
        PrintMessage(QStringLiteral("the radio was written but could not be read back"));
        return ExitRefused;
    }
    if (!differences.isEmpty()) {
        PrintMessage(QStringLiteral("what was read back differs from what was written"));
        return ExitRefused;
    }
    return ExitDone;
}

// Reads the radio on the given port into an image and returns nullopt, with the reason printed,
// when the read does not finish. It builds no data module and sets no language, so the caller must
// have done both, as RunCompare does. It also leaves ALL->PortName pointing at this port.
std::optional<CodeplugImage> ReadRadioCodeplug(const QString &port)
{
    ALL->PortName = portNameFor(port);
    const TransferOutcome outcome = runTransfer(false, "read", true, [](RadioLink &link) { return link.read(); });
    if (outcome.end != TransferEnd::Done) {
        PrintMessage(QStringLiteral("the radio was not read"));
        return std::nullopt;
    }
    const CodeplugImage image = DecodeRadioRead(*outcome.model, outcome.records, *FrqList);
    if (image.defaultBandUsed)
        ShowMessage(Language->Confirmation, DefaultBandNote(image, *Language), MsgInformation);
    // Unlike RunRead, the image is neither applied to Document nor saved.
    return image;
}
