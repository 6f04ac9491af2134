#include "CliRadio.h"

#include "CliCommands.h"
#include "CliLanguage.h"
#include "CliOutput.h"

#include "app/Globals.h"
#include "app/ShowMessage.h"
#include "app/TALL.h"
#include "app/TfMaindb.h"
#include "codeplug/ChannelTable.h"
#include "codeplug/Codeplug.h"
#include "codeplug/CodeplugCheck.h"
#include "codeplug/DataFile.h"
#include "codeplug/TFun.h"
#include "codeplug/TMacList.h"
#include "i18n/TLanguage.h"
#include "radio/PortNames.h"
#include "radio/RadioLink.h"
#include "radio/RadioRead.h"
#include "radio/SerialRadioPort.h"
#include "radio/TransferControl.h"
#include "radio/TransferMessages.h"
#include "radio/WritePlan.h"

#include <cstdio>
#include <functional>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

struct RadioOptions
{
    QString port;
    QString output;
    QString input;
    bool force = false;
    bool normalize = false;
    bool verify = true;
    bool help = false;
    QString problem;
};

RadioOptions parseRadio(const QStringList &args, bool wantsOutput, bool wantsInput)
{
    RadioOptions o;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QLatin1String("--port") || (wantsOutput && a == QLatin1String("-o"))) {
            if (i + 1 >= args.size()) {
                o.problem = QStringLiteral("option %1 needs a value").arg(a);
                return o;
            }
            (a == QLatin1String("-o") ? o.output : o.port) = args[++i];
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
    if (port.contains(QLatin1Char('/')) || port.contains(QLatin1Char('\\')))
        return AddRunPortMapping(*Ports, port);
    return port.toUpper();
}

} // namespace

void LoadStartupCodeplug()
{
    const TMacType *model = MacList->ModelAt(0);
    Document->setModel(model, model->DefaultBand);
    Document->clearChannels(Document->modelBand().ChannelCount);
    Document->setModified(false);
}

namespace {

bool standardErrorIsTerminal()
{
#ifdef Q_OS_UNIX
    return ::isatty(STDERR_FILENO) == 1;
#else
    return false;
#endif
}

// The link's questions as the messages print them: "Modforce" is answered Yes only when
// forced; Retry is never chosen. Progress is one line that updates on a terminal, and a line
// at each quarter otherwise.
class CliTransfer : public TransferListener
{
public:
    explicit CliTransfer(bool force) : m_force(force) {}

    bool writeToOtherModel(const QString &radioCode) override
    {
        ShowMessage(Language->Confirmation, ModelQuestion(radioCode, *MacList, Document->modelBand(), *Language), MsgInformation);
        return m_force;
    }
    bool retryAfterSilence() override
    {
        return ShowMessage(Language->Confirmation, Language->ComError, MsgRetryCancel) == ResultRetry;
    }
    void progress(int position, int maximum) override
    {
        if (maximum <= 0 || position == m_last)
            return;
        m_last = position;
        if (m_terminal) {
            std::fprintf(stderr, "\r%s %d/%d", m_what, position, maximum);
            m_open = position < maximum;
            if (!m_open)
                std::fputc('\n', stderr);
        } else {
            const int quarter = position * 4 / maximum;
            if (quarter != m_quarter)
                std::fprintf(stderr, "%s %d/%d\n", m_what, position, maximum);
            m_quarter = quarter;
        }
        std::fflush(stderr);
    }
    void stage(TransferStage stage) override
    {
        if (stage == TransferStage::Verifying)
            name("verify");
    }

    // Ends an unfinished progress line before a message.
    void endLine()
    {
        if (m_open)
            std::fputc('\n', stderr);
        m_open = false;
    }
    void name(const char *what)
    {
        m_what = what;
        m_last = -1;
        m_quarter = -1;
    }

private:
    bool m_force;
    bool m_terminal = standardErrorIsTerminal();
    bool m_open = false;
    int m_quarter = -1;
    int m_last = -1;
    const char *m_what = "";
};

// Runs one transfer on the port named on the command line, here and without threads: opens the
// port, runs it, closes the port and tells how it ended unless it was done.
TransferOutcome runTransfer(bool force, const char *what, bool discard,
                            const std::function<TransferOutcome(RadioLink &)> &transfer)
{
    CliTransfer listener(force);
    listener.name(what);
    TransferControl control;
    SerialRadioPort port;
    RadioLink link(port, control, listener, TransferCatalogue(*MacList));
    const int number = PortNumberOf(ALL->PortName);
    TransferOutcome outcome = link.open(number > 0 ? PortDevicePath(*Ports, number) : QString(), discard);
    if (outcome.end == TransferEnd::Done)
        outcome = transfer(link);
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
        "  write FILE --port PORT [--force] [--normalize] [--no-verify]\n"
        "      Write a data file to the radio on PORT; --force writes even when the radio reports\n"
        "      another model of the same channel count or an unknown one. A file holding values\n"
        "      the radio cannot take is refused (see check); --normalize brings function settings\n"
        "      into range first (frequencies and tones are never changed). Every written record\n"
        "      is then read back and compared with what was sent, unless --no-verify is given.\n");
}

int RunPorts(const QStringList &args)
{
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
        std::printf("%-7s %-20s %s\n", qPrintable(p.name), qPrintable(p.device), state);
    }
    if (ports.isEmpty())
        std::fputs("no serial ports found\n", stderr);
    if (missingPermission)
        std::fputs("Ports marked \"no permission\" need membership of the group that owns the device\n"
                   "(usually dialout): sudo usermod -aG dialout $USER, then log in again.\n",
                   stderr);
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
    TfMaindb db;
    if (!UseCliLanguage())
        return ExitUsage;
    LoadStartupCodeplug();
    ALL->PortName = portNameFor(o.port);
    const TransferOutcome outcome = runTransfer(false, "read", true, [](RadioLink &link) { return link.read(); });
    if (outcome.end != TransferEnd::Done) {
        PrintMessage(QStringLiteral("the radio was not read"));
        return ExitRefused;
    }
    const CodeplugImage image = DecodeRadioRead(*outcome.model, outcome.records, *FrqList);
    if (image.defaultBandUsed)
        ShowMessage(Language->Confirmation, DefaultBandNote(image, *Language), MsgInformation);
    ShowMessage(Language->Confirmation, Language->ReadOk, MsgInformation);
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
    TfMaindb db;
    if (!UseCliLanguage())
        return ExitUsage;
    LoadStartupCodeplug();
    if (!OpenDataFile(o.input))
        return ExitRefused;
    QList<CodeplugProblem> problems = CheckCodeplug(*Document);
    const CheckTexts texts = CurrentCheckTexts();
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
    const WriteJob job = WriteJobOf(*Document, *FrqList, *Language, o.verify);
    const TransferOutcome outcome =
        runTransfer(o.force, "write", false, [&job](RadioLink &link) { return link.write(job); });
    if (outcome.end != TransferEnd::Done) {
        PrintMessage(QStringLiteral("the radio was not written"));
        return ExitRefused;
    }
    QStringList differences;
    ShowMessage(Language->Confirmation, WriteResultMessage(outcome, job, ALL->PortName, *Ports, *Language, &differences), MsgInformation);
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
