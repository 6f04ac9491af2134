/*
 * Runs a row of radios through one serial link that stays open, writing or reading one radio each
 * time the user presses Enter. Each row command opens the link once and installs an InterruptWatch
 * so that Ctrl+C cancels the transfer under way. It then loops: prompt on standard error,
 * transfer, print one result line on standard output, and stop on "q", end of input, a cancel, or
 * a failed log or file write. The write row keeps its counts and per-radio results in RadioRow and
 * may append each radio to a CSV RowLog. The read row decodes each read into the document in
 * memory and saves it to the next free numbered file; both return ExitRefused when any radio
 * failed.
 */
#include "CliRow.h"

#include "CliCommands.h"
#include "CliOutput.h"
#include "CliTransfer.h"

#include "core/app/Globals.h"
#include "core/codeplug/CodeplugCheck.h"
#include "core/base/ShowMessage.h"
#include "core/base/TALL.h"
#include "core/codeplug/Codeplug.h"
#include "core/i18n/TLanguage.h"
#include "core/interchange/DataFile.h"
#include "core/radio/PortNames.h"
#include "core/radio/RadioRead.h"
#include "core/radio/RadioRow.h"
#include "core/radio/RowLog.h"
#include "core/radio/SerialRadioPort.h"
#include "core/radio/TransferControl.h"
#include "core/radio/TransferMessages.h"
#include "core/values/TMacType.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>
#include <thread>

namespace {

// Set from the signal handler and read by the watch thread and by nextLine. Nothing in this file
// resets it, so once it is set, every later prompt ends at once.
std::atomic<bool> interrupted {false};

// Does nothing but the atomic store; the C linkage suits its use as a handler for signal and
// sigaction.
extern "C" void onInterrupt(int)
{
    interrupted = true;
}

// Ctrl+C during a row: the transfer under way is stopped (and its radio reported as stopped),
// a wait for the next line ends, and the row ends with its summary. A thread of its own turns
// the signal into a Cancel, which a signal handler may not give itself.
class InterruptWatch
{
public:
    // The thread starts in the initializer list, before the handlers are installed. It polls the
    // flag every 20 ms and cancels the control at most once before returning. m_done is declared
    // before m_thread, so it is constructed before the thread first reads it.
    explicit InterruptWatch(TransferControl &control)
        : m_thread([this, &control] {
              while (!m_done) {
                  if (interrupted) {
                      control.cancel();
                      return;
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
              }
          })
    {
#ifdef Q_OS_UNIX
        struct sigaction sa {};
        sa.sa_handler = onInterrupt;
        // No restart: a wait for standard input returns at once.
        sa.sa_flags = 0;
        // The previous SIGINT and SIGTERM actions are kept so that the destructor can put them
        // back.
        sigaction(SIGINT, &sa, &m_previous);
        sigaction(SIGTERM, &sa, &m_previousTerm);
#else
        // Off Unix only SIGINT is caught, and the destructor restores the default action rather
        // than an earlier handler.
        std::signal(SIGINT, onInterrupt);
#endif
    }
    // Stops the poll loop (within one 20 ms sleep) and joins the thread before the handlers are
    // restored, so no cancel can arrive after the watch is gone.
    ~InterruptWatch()
    {
        m_done = true;
        m_thread.join();
#ifdef Q_OS_UNIX
        sigaction(SIGINT, &m_previous, nullptr);
        sigaction(SIGTERM, &m_previousTerm, nullptr);
#else
        std::signal(SIGINT, SIG_DFL);
#endif
    }

private:
    std::atomic<bool> m_done {false};
    std::thread m_thread;
#ifdef Q_OS_UNIX
    struct sigaction m_previous {};
    struct sigaction m_previousTerm {};
#endif
};

// Prompts on standard error and reads the answer, one line of standard input; false when the
// row is to end ("q", the end of the input, Ctrl+C).
bool nextLine(const QString &prompt, QString &line)
{
    // The prompt goes to standard error, so standard output carries only result lines.
    std::fprintf(stderr, "%s\n", qPrintable(prompt));
    std::fflush(stderr);
    QByteArray bytes;
    for (;;) {
        // Reads one byte at a time and checks the flag after each. With SA_RESTART off, a signal
        // makes fgetc return EOF, which ends the wait.
        const int c = std::fgetc(stdin);
        if (c == EOF || interrupted)
            return false;
        if (c == '\n')
            break;
        bytes.append(char(c));
    }
    line = QString::fromLocal8Bit(bytes).trimmed();
    // An empty line continues the row; after trimming, only "q" in either case ends it.
    return line.compare(QLatin1String("q"), Qt::CaseInsensitive) != 0;
}

QString radioName(int number, const QString &label)
{
    // radioName(3, "") gives "radio 3"; radioName(3, "A7") gives "radio 3 (A7)".
    return label.isEmpty() ? QStringLiteral("radio %1").arg(number) : QStringLiteral("radio %1 (%2)").arg(number).arg(label);
}

void printLine(const QString &text)
{
    std::fputs((text + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

QString portDevice()
{
    // Only a port number above zero is turned into a device path; otherwise an empty path is
    // passed on to link.open.
    const int number = PortNumberOf(ALL->PortName);
    return number > 0 ? PortDevicePath(*Ports, number) : QString();
}

// The line a radio of the row is reported with.
QString resultLine(const RowRadio &radio)
{
    // Gives for example "radio 2 (A7): <write>, <verify>: <message>". Newlines in the message are
    // flattened so that the summary stays on one line, and each difference follows on an indented
    // line of its own.
    QString text = radioName(radio.number, radio.label) + QStringLiteral(": ") + RowWriteText(radio.write, *Language);
    const QString verify = RowVerifyText(radio.verify, *Language);
    if (!verify.isEmpty())
        text += QStringLiteral(", ") + verify;
    if (!radio.message.isEmpty())
        text += QStringLiteral(": ") + QString(radio.message).replace(QLatin1Char('\n'), QLatin1Char(' '));
    for (const QString &difference : radio.differences)
        text += QStringLiteral("\n  ") + difference;
    return text;
}

} // namespace

QString NumberedFile(const QString &pattern, int n)
{
    // Every "{n}" is replaced, so NumberedFile("r{n}.dat", 4) gives "r4.dat".
    return QString(pattern).replace(QLatin1String("{n}"), QString::number(n));
}

int RunWriteRow(const CliWriteRow &options, const WriteJob &job)
{
    RowSetup setup;
    setup.portName = ALL->PortName;
    setup.portDevice = portDevice();
    // The data file is recorded as an absolute path, whatever directory the tool was started from.
    setup.dataFile = QDir(options.dataFile).absolutePath();
    setup.verify = options.verify;
    setup.otherModels = options.force;
    RadioRow row(job, setup, TransferCatalogue(*MacList));

    // The log must take a line before the first radio is written.
    std::optional<RowLog> log;
    if (!options.log.isEmpty()) {
        // The log is opened before the link, so a log that cannot be opened refuses the row before
        // any radio is touched.
        log.emplace(options.log);
        QString problem;
        if (!log->open(*Language, &problem)) {
            PrintMessage(problem);
            PrintMessage(QStringLiteral("no radio was written"));
            return ExitRefused;
        }
    }

    // Quiet: the link's questions are not shown, because each radio is reported on its own line;
    // force alone answers the other-model question.
    CliTransfer listener(options.force, true);
    TransferControl control;
    SerialRadioPort port;
    RadioLink link(port, control, listener, TransferCatalogue(*MacList));
    const TransferOutcome opened = link.open(portDevice(), false);
    if (opened.end != TransferEnd::Done) {
        PrintMessage(TransferEndMessage(opened, ALL->PortName, *Ports, *Language));
        return ExitRefused;
    }
    // Lives until the function returns, so Ctrl+C is caught through every prompt and transfer of
    // the row.
    InterruptWatch watch(control);
    bool logFailed = false;
    QString label;
    for (;;) {
        // In the write row the number comes from RadioRow, not from existing files.
        const int n = row.nextNumber();
        const QString prompt = options.label
                                   ? QStringLiteral("Connect radio %1, type its label and press Enter (q to stop)").arg(n)
                                   : QStringLiteral("Connect radio %1 and press Enter (q to stop)").arg(n);
        if (!nextLine(prompt, label))
            break;
        listener.name("write");
        // The same encoded job is written to every radio of the row.
        const TransferOutcome outcome = link.write(row.job());
        listener.endLine();
        // The typed line becomes the label only with the label option. finish records the outcome
        // and updates the row's written, verified and failed counts.
        const RowRadio &radio = row.finish(outcome, options.label ? label : QString(), *Ports, *Language, CurrentCheckTexts().settings);
        printLine(resultLine(radio));
        QString problem;
        // A failed log append stops the row after the radio's line has been printed, and it makes
        // the exit code ExitRefused.
        if (log && !log->append(radio, row, *Language, &problem)) {
            PrintMessage(problem);
            PrintMessage(Language->RowLogFailed);
            logFailed = true;
            break;
        }
        // A stopped transfer leaves the link cancelled: the row ends with it.
        if (control.cancelled())
            break;
    }
    // The summary is printed whether the row ended by "q", end of input, Ctrl+C or a log failure.
    link.close();
    printLine(QStringLiteral("%1 written, %2 verified, %3 failed").arg(row.written()).arg(row.verified()).arg(row.failed()));
    return row.failed() > 0 || logFailed ? ExitRefused : ExitDone;
}

int RunReadRow(const QString &pattern)
{
    CliTransfer listener(false, true);
    TransferControl control;
    SerialRadioPort port;
    RadioLink link(port, control, listener, TransferCatalogue(*MacList));
    const TransferOutcome opened = link.open(portDevice(), true);
    if (opened.end != TransferEnd::Done) {
        PrintMessage(TransferEndMessage(opened, ALL->PortName, *Ports, *Language));
        return ExitRefused;
    }
    InterruptWatch watch(control);
    int read = 0;
    int failed = 0;
    // n only grows: it starts at 1 and is pushed past every existing file.
    int n = 1;
    QString line;
    for (;;) {
        // The numbering goes on past the files that exist: none is overwritten.
        while (QFile::exists(NumberedFile(pattern, n)))
            ++n;
        const QString file = NumberedFile(pattern, n);
        if (!nextLine(QStringLiteral("Connect radio %1 and press Enter (q to stop)").arg(n), line))
            break;
        listener.name("read");
        const TransferOutcome outcome = link.read();
        listener.endLine();
        if (outcome.end != TransferEnd::Done) {
            ++failed;
            // A radio that did not answer gets the plain communication error; any other end gets
            // the full message naming the port.
            const QString why = outcome.end == TransferEnd::NotAnswered ? Language->ComError
                                                                        : TransferEndMessage(outcome, ALL->PortName, *Ports, *Language);
            printLine(QStringLiteral("radio %1: not read: %2").arg(n).arg(QString(why).replace(QLatin1Char('\n'), QLatin1Char(' '))));
            // A cancel ends the row. Any other failure goes on, and because no file was written
            // the same number is offered again for the next radio.
            if (control.cancelled())
                break;
            continue;
        }
        const CodeplugImage image = DecodeRadioRead(*outcome.model, outcome.records, *FrqList);
        if (image.defaultBandUsed)
            PrintMessage(DefaultBandNote(image, *Language));
        // The read replaces the document in memory, so SaveDataFile writes this radio's codeplug;
        // each radio replaces the one before it.
        ApplyRead(*Document, &image);
        // A file that cannot be saved ends the row instead of going on to another radio.
        if (!SaveDataFile(file)) {
            ++failed;
            printLine(QStringLiteral("radio %1: read, but %2 could not be written").arg(n).arg(QDir::toNativeSeparators(file)));
            break;
        }
        ++read;
        printLine(QStringLiteral("radio %1: read into %2 (%3, %4)")
                      .arg(n)
                      .arg(QDir::toNativeSeparators(file), image.model->Name, image.bandText));
    }
    link.close();
    printLine(QStringLiteral("%1 read, %2 failed").arg(read).arg(failed));
    return failed > 0 ? ExitRefused : ExitDone;
}
