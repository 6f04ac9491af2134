/*
 * Test helpers for the radio tests. SimulatedRadio runs the simulator as a separate process and
 * reads its device, log and memory image from a temporary directory. RadioBench keeps an
 * in-process RadioSim in shared State, which every BenchPort it hands out drives under one mutex,
 * either in real time or on a scripted clock that jumps ahead to the simulator's next event; bench
 * setters arm line errors, a vanishing port, a stray byte, a cancel at a chosen pause, or output
 * that never drains. BenchLink and SerialLink open a link and then read or write; ScriptedListener
 * answers the link's questions through ShowMessage and records progress; RowLogLines parses a row
 * log written as CSV.
 */
#include "RadioTestSupport.h"

#include "core/app/Globals.h"
#include "core/base/ShowMessage.h"
#include "core/base/TALL.h"
#include "core/codeplug/Codeplug.h"
#include "core/i18n/TLanguage.h"
#include "core/radio/SerialRadioPort.h"
#include "core/radio/TransferControl.h"
#include "core/radio/TransferMessages.h"
#include "core/radio/WritePlan.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>

// The image file is written only when image is non-empty, but the simulator is given its path
// either way; the first line the process prints is taken as the device, and if the start fails,
// m_device is left unset.
SimulatedRadio::SimulatedRadio(const QStringList &options, const QByteArray &image)
{
    QStringList args = options;
    const QString imagePath = m_dir.filePath(QStringLiteral("radio.img"));
    if (!image.isEmpty()) {
        QFile f(imagePath);
        if (f.open(QIODevice::WriteOnly))
            f.write(image);
    }
    args << QStringLiteral("--image") << imagePath << QStringLiteral("--log") << m_dir.filePath(QStringLiteral("log.txt"));
    m_process.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/zq410-radiosim"));
    m_process.setArguments(args);
    m_process.start();
    if (!m_process.waitForStarted(5000))
        return;
    // The empty body waits until a whole line is available, or until 5 s pass with no output.
    while (!m_process.canReadLine() && m_process.waitForReadyRead(5000)) {
    }
    m_device = QString::fromLocal8Bit(m_process.readLine()).trimmed();
}

SimulatedRadio::~SimulatedRadio()
{
    stop();
}

// Asks the process to end, and kills it if it has not finished within 5 s.
void SimulatedRadio::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(5000))
        m_process.kill();
    m_process.waitForFinished(1000);
}

// Kills the process at once, without the terminate that stop() tries first.
void SimulatedRadio::pull()
{
    m_process.kill();
    m_process.waitForFinished(3000);
}

// Sends a newline and expects a line starting with "radio " back; a timeout or any other answer
// gives false.
bool SimulatedRadio::nextRadio()
{
    m_process.write("\n");
    m_process.waitForBytesWritten(5000);
    while (!m_process.canReadLine() && m_process.waitForReadyRead(5000)) {
    }
    return QString::fromLocal8Bit(m_process.readLine()).startsWith(QLatin1String("radio "));
}

// The simulator's log file split into lines, with empty lines dropped; this is empty while the
// file cannot be opened.
QStringList SimulatedRadio::log()
{
    QFile f(m_dir.filePath(QStringLiteral("log.txt")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QByteArray SimulatedRadio::image()
{
    QFile f(m_dir.filePath(QStringLiteral("radio.img")));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Memory starts as MemorySize bytes, each 0xFF, until records are put into it.
RadioMemory::RadioMemory() : bytes(RadioSim::MemorySize, char(0xFF)) {}

// Copies the record's 16 bytes to address through address + 15.
void RadioMemory::put(int address, const Record &record)
{
    for (int i = 0; i < 16; ++i)
        bytes[address + i] = char(record[i]);
}

Record RadioMemory::at(int address) const
{
    Record r {};
    for (int i = 0; i < 16; ++i)
        r[i] = quint8(bytes[address + i]);
    return r;
}

// State is shared by the bench and every port it makes; each access from either side takes the
// mutex.
struct RadioBench::State
{
    // scripted starts at origin, so scripted time begins at 0 µs.
    State(Time t, const RadioSim::Options &options) : time(t), sim(options), origin(LinkClock::now()), scripted(origin) {}

    // In scripted mode the clock moves only when receive or sleepUntil push it forward.
    LinkClock::time_point clock() const { return time == Time::Scripted ? scripted : LinkClock::now(); }
    // Microseconds since origin: the time base handed to RadioSim.
    int64_t micro(LinkClock::time_point t) const
    {
        return std::chrono::duration_cast<std::chrono::microseconds>(t - origin).count();
    }
    // Takes the answers due by now.
    void pump()
    {
        // A pending stray byte is added once its due time has passed, ahead of the simulator
        // output this pump collects.
        if (!late.isEmpty() && clock() >= lateDue) {
            in += late;
            late.clear();
        }
        const int64_t t = micro(clock());
        sim.advance(t);
        // takeOutput is called until it returns nothing, so every answer due by t lands in the
        // input.
        for (std::vector<uint8_t> out = sim.takeOutput(t); !out.empty(); out = sim.takeOutput(t))
            in.append(reinterpret_cast<const char *>(out.data()), qsizetype(out.size()));
    }

    mutable std::mutex mutex;
    const Time time;
    RadioSim sim;
    const LinkClock::time_point origin;
    LinkClock::time_point scripted;
    QByteArray in;
    // A stray byte that follows an answer a moment later.
    QByteArray late;
    LinkClock::time_point lateDue;
    bool open = false;
    QStringList log;
    QList<qint64> frameTimes;
    QList<int> lineErrorFrames;
    // -1 matches no frame, because frame numbers are log sizes after an append and so start at 1.
    int vanishFrame = -1;
    int strayFrame = -1;
    bool lineErrorPending = false;
    bool vanished = false;
    bool neverDrain = false;
    QList<qint64> pauses;
    QList<int> framesAtPauses;
    // Index into pauses of the sleep at which cancelControl gets cancelled; -1 means none.
    int cancelPause = -1;
    TransferControl *cancelControl = nullptr;
    std::function<void(int)> onFrame;
};

class BenchPort : public RadioPort
{
public:
    explicit BenchPort(std::shared_ptr<RadioBench::State> state) : m_s(std::move(state)) {}

    // Ignores the port name and always succeeds.
    bool open(const QString &, QString *) override
    {
        std::lock_guard lock(m_s->mutex);
        m_s->open = true;
        return true;
    }
    void close() override
    {
        std::lock_guard lock(m_s->mutex);
        m_s->open = false;
    }
    bool isOpen() const override
    {
        std::lock_guard lock(m_s->mutex);
        return m_s->open;
    }
    void discard() override { discardInput(); }
    // Pumps first, so answers already due are thrown away too rather than arriving after the
    // discard.
    void discardInput() override
    {
        std::lock_guard lock(m_s->mutex);
        m_s->pump();
        m_s->in.clear();
    }
    // Hands the bytes to the simulator stamped with the current time; each log line this adds is
    // one frame, numbered by its place in the log, and the hooks armed for that number fire here.
    // Example: with vanishAfter(3), the send that brings frame 3 still returns true, but later
    // sends return false and receive reports Lost. onFrame is copied under the lock and called
    // after the lock is released, so the callback may call bench methods.
    bool send(const QByteArray &bytes) override
    {
        QList<int> frames;
        std::function<void(int)> onFrame;
        {
            std::lock_guard lock(m_s->mutex);
            if (m_s->vanished || !m_s->open)
                return false;
            const int64_t t = m_s->micro(m_s->clock());
            m_s->sim.receive(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()), t);
            m_s->pump();
            for (const std::string &line : m_s->sim.takeLog()) {
                m_s->log.append(QString::fromStdString(line));
                m_s->frameTimes.append(t / 1000);
                const int n = int(m_s->log.size());
                frames << n;
                if (m_s->lineErrorFrames.contains(n))
                    m_s->lineErrorPending = true;
                if (n == m_s->vanishFrame)
                    m_s->vanished = true;
                if (n == m_s->strayFrame) {
                    // The stray byte falls due 1 ms after the frame that triggers it.
                    m_s->late.append(char(0x55));
                    m_s->lateDue = m_s->clock() + std::chrono::milliseconds(1);
                }
            }
            onFrame = m_s->onFrame;
        }
        if (onFrame)
            for (int n : frames)
                onFrame(n);
        return true;
    }
    qint64 unsent() override
    {
        std::lock_guard lock(m_s->mutex);
        // With neverDrain set, one byte always seems to be waiting to go out.
        return m_s->neverDrain ? 1 : 0;
    }
    void watchLineErrors() override
    {
        std::lock_guard lock(m_s->mutex);
        m_s->lineErrorPending = false;
    }
    // Cancel, vanish and a pending line error are checked before data, in that order, so a line
    // error is reported even when answers are waiting.
    LineEvent receive(QByteArray &into, LinkClock::time_point deadline, TransferControl &control) override
    {
        for (;;) {
            {
                std::lock_guard lock(m_s->mutex);
                if (control.cancelled())
                    return LineEvent::Cancelled;
                if (m_s->vanished)
                    return LineEvent::Lost;
                if (m_s->lineErrorPending) {
                    m_s->lineErrorPending = false;
                    return LineEvent::LineError;
                }
                m_s->pump();
                if (!m_s->in.isEmpty()) {
                    into += m_s->in;
                    m_s->in.clear();
                    return LineEvent::Data;
                }
                // advance returns the simulator's next event in µs, or a negative value when it
                // has none. While that event, or an earlier stray byte, falls by the deadline, the
                // clock jumps to it and the loop pumps again; otherwise the clock moves to the
                // deadline and receive reports Silence. Example: next event at 12 ms with the
                // deadline at 20 ms: the clock goes to 12 ms and the loop repeats; with no event
                // and no stray byte, it goes to 20 ms and returns Silence.
                if (m_s->time == RadioBench::Time::Scripted) {
                    const int64_t next = m_s->sim.advance(m_s->micro(m_s->scripted));
                    auto due = m_s->origin + std::chrono::microseconds(next);
                    if (!m_s->late.isEmpty() && (next < 0 || m_s->lateDue < due))
                        due = m_s->lateDue;
                    if ((next >= 0 || !m_s->late.isEmpty()) && due <= deadline) {
                        m_s->scripted = std::max(m_s->scripted, due);
                        continue;
                    }
                    m_s->scripted = std::max(m_s->scripted, deadline);
                    return LineEvent::Silence;
                }
            }
            // In real time the port polls every 1 ms until the deadline, and a cancel during the
            // sleep ends the wait.
            const auto now = LinkClock::now();
            if (now >= deadline)
                return LineEvent::Silence;
            if (!control.sleepUntil(std::min(deadline, now + std::chrono::milliseconds(1))))
                return LineEvent::Cancelled;
        }
    }
    LinkClock::time_point now() override
    {
        std::lock_guard lock(m_s->mutex);
        return m_s->clock();
    }
    // Records each pause's length in ms on the bench clock, and the number of frames sent before
    // it. The pause whose 0-based index equals cancelPause cancels cancelControl outside the lock;
    // a scripted sleep then returns at once, false only if control was cancelled.
    bool sleepUntil(LinkClock::time_point deadline, TransferControl &control) override
    {
        TransferControl *cancel = nullptr;
        {
            std::lock_guard lock(m_s->mutex);
            const auto from = m_s->clock();
            m_s->pauses.append(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - from).count());
            m_s->framesAtPauses.append(int(m_s->log.size()));
            if (m_s->pauses.size() - 1 == m_s->cancelPause)
                cancel = m_s->cancelControl;
            if (m_s->time == RadioBench::Time::Scripted)
                m_s->scripted = std::max(m_s->scripted, deadline);
        }
        if (cancel)
            cancel->cancel();
        if (m_s->time == RadioBench::Time::Scripted)
            return !control.cancelled();
        return control.sleepUntil(deadline);
    }

private:
    std::shared_ptr<RadioBench::State> m_s;
};

RadioBench::RadioBench(Time time, const RadioSim::Options &options, const QByteArray &memory)
    : m_state(std::make_shared<State>(time, options))
{
    // Memory is copied in only when its size is exactly MemorySize; otherwise the simulator keeps
    // its own.
    if (memory.size() == RadioSim::MemorySize)
        std::copy(memory.cbegin(), memory.cend(), m_state->sim.memory().begin());
}

std::unique_ptr<RadioPort> RadioBench::port()
{
    return std::make_unique<BenchPort>(m_state);
}

// The factory holds the state by shared_ptr, so ports it makes later share the bench's state and
// keep it alive.
RadioSession::PortFactory RadioBench::factory()
{
    std::shared_ptr<State> state = m_state;
    return [state] { return std::unique_ptr<RadioPort>(std::make_unique<BenchPort>(state)); };
}

void RadioBench::setOnFrame(std::function<void(int)> call)
{
    std::lock_guard lock(m_state->mutex);
    m_state->onFrame = std::move(call);
}

void RadioBench::lineErrorAfter(QList<int> frames)
{
    std::lock_guard lock(m_state->mutex);
    m_state->lineErrorFrames = std::move(frames);
}

void RadioBench::vanishAfter(int frame)
{
    std::lock_guard lock(m_state->mutex);
    m_state->vanishFrame = frame;
}

void RadioBench::strayAfter(int frame)
{
    std::lock_guard lock(m_state->mutex);
    m_state->strayFrame = frame;
}

void RadioBench::cancelAtPause(int index, TransferControl *control)
{
    std::lock_guard lock(m_state->mutex);
    m_state->cancelPause = index;
    m_state->cancelControl = control;
}

void RadioBench::neverDrain()
{
    std::lock_guard lock(m_state->mutex);
    m_state->neverDrain = true;
}

QStringList RadioBench::log() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->log;
}

QByteArray RadioBench::memory() const
{
    std::lock_guard lock(m_state->mutex);
    auto &m = m_state->sim.memory();
    return QByteArray(reinterpret_cast<const char *>(m.data()), qsizetype(m.size()));
}

bool RadioBench::portOpen() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->open;
}

QList<qint64> RadioBench::pauses() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->pauses;
}

QList<int> RadioBench::framesAtPauses() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->framesAtPauses;
}

// Milliseconds on the bench clock since origin.
qint64 RadioBench::elapsed() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->micro(m_state->clock()) / 1000;
}

qint64 RadioBench::frameTime(int frame) const
{
    std::lock_guard lock(m_state->mutex);
    // Frames count from 1; a frame that has not been logged gives -1.
    return frame >= 1 && frame <= m_state->frameTimes.size() ? m_state->frameTimes[frame - 1] : -1;
}

bool ScriptedListener::writeToOtherModel(const QString &radioCode)
{
    // Yes means write to the radio even though its model differs.
    return ShowMessage(Language->Confirmation, ModelQuestion(radioCode, *MacList, Document->modelBand(), *Language), MsgYesNo) == ResultYes;
}

bool ScriptedListener::retryAfterSilence()
{
    return ShowMessage(Language->Confirmation, Language->ComError, MsgRetryCancel) == ResultRetry;
}

void ScriptedListener::progress(int position, int max)
{
    positions << position;
    maximum = max;
}

void ScriptedListener::stage(TransferStage s)
{
    stages << s;
}

// link is given *port, so port must already be built when link is.
BenchLink::BenchLink(RadioBench &bench) : port(bench.port()), link(*port, control, listener, TransferCatalogue(*MacList)) {}

TransferOutcome BenchLink::read()
{
    // Opens for reading and reads only if the open ended Done; otherwise the open's outcome is
    // returned, and the link is not closed here.
    const TransferOutcome opened = link.open(QStringLiteral("bench"), true);
    return opened.end == TransferEnd::Done ? link.read() : opened;
}

TransferOutcome BenchLink::write(const WriteJob &job)
{
    const TransferOutcome opened = link.open(QStringLiteral("bench"), false);
    return opened.end == TransferEnd::Done ? link.write(job) : opened;
}

SerialLink::SerialLink()
    : port(std::make_unique<SerialRadioPort>()), link(*port, control, listener, TransferCatalogue(*MacList))
{
}

// The link is closed whatever the outcome, unlike BenchLink.
TransferOutcome SerialLink::read(const QString &device)
{
    TransferOutcome outcome = link.open(device, true);
    if (outcome.end == TransferEnd::Done)
        outcome = link.read();
    link.close();
    return outcome;
}

TransferOutcome SerialLink::write(const QString &device, const WriteJob &job)
{
    TransferOutcome outcome = link.open(device, false);
    if (outcome.end == TransferEnd::Done)
        outcome = link.write(job);
    link.close();
    return outcome;
}

void ShowEnd(const TransferOutcome &outcome)
{
    const QString text = TransferEndMessage(outcome, ALL->PortName, *Ports, *Language);
    // Shows nothing when the outcome has no end message.
    if (!text.isEmpty())
        ShowMessage(Language->Confirmation, text, MsgInformation);
}

namespace {

// A quote toggles quoted and is dropped; inside quotes, a doubled quote gives one quote; a comma
// outside quotes ends a field. Example: a,"b ""c"", d" gives a and b "c", d. The last field is
// always added, so an empty line gives one empty field.
QStringList csvFields(const QString &line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted && c == QLatin1Char('"') && i + 1 < line.size() && line[i + 1] == QLatin1Char('"')) {
            field += c;
            ++i;
        } else if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (c == QLatin1Char(',') && !quoted) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    fields << field;
    return fields;
}

} // namespace

QList<QStringList> RowLogLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QList<QStringList> lines;
    // Lines are split on CRLF with empty lines dropped; an unreadable file gives an empty list.
    for (const QString &line : QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        lines << csvFields(line);
    return lines;
}

// Processes events for up to 20 ms per turn until the condition holds or ms pass, then checks the
// condition once more, so one that comes true at the last moment still counts.
bool WaitFor(const std::function<bool()> &condition, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}
