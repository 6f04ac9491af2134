/*
 * Runs a radio transfer on the user-interface thread. It owns the port, four LinkTimers and the
 * worker threads. A handshake sends STX and then "PROGRAM". An ACK leads to a second STX and an
 * 8-byte identity, which goes to CheckModel. Received bytes fill the shared RxBuffer until
 * RxExpected reaches zero, and the link state then decides the next step. During a transfer that
 * step wakes the worker, whose queued calls carry an attempt number, and calls from an older
 * attempt are ignored. Port and timer events pass through onEvent. While a pause or message box
 * runs a nested loop, or another handler runs, those events are held and replayed in order.
 */
#include "radio/TransferLink.h"

#include "app/Globals.h"
#include "app/ShowMessage.h"
#include "app/TALL.h"
#include "app/Utilities.h"
#include "i18n/TLanguage.h"
#include "radio/ComPort.h"
#include "radio/PortNames.h"
#include "radio/PreciseSleep.h"
#include "radio/SerialComPort.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {
constexpr int HandshakeTimeout = 500;
// As long as the write's reply time-out: the radio answers an acknowledge at once or not at all.
constexpr int AcknowledgeTimeout = 1000;
constexpr int CloseDelay = 300;
constexpr int OpenPause = 50;
constexpr int WakeUpPause = 200;
constexpr int CharacterPause = 2;
constexpr int AnswerPause = 5;
constexpr int SilencePause = 2500;
constexpr int PreciseTail = 5;
constexpr quint8 STX = 0x02;
constexpr quint8 ACK = 0x06;
} // namespace

TransferLink::TransferLink(ComPort *port, int tryTimeInterval, int pauseAfterAnswer, bool pauseBeforeWake,
                           QObject *parent)
    : QObject(parent),
      HeadTime(HandshakeTimeout, this),
      TryTime(tryTimeInterval, this),
      AckTime(AcknowledgeTimeout, this),
      CloseTime(CloseDelay, this),
      m_port(port ? port : new SerialComPort(this)),
      m_shared(std::make_shared<LinkShared>()),
      m_pauseAfterAnswer(pauseAfterAnswer),
      m_pauseBeforeWake(pauseBeforeWake)
{
    // A default SerialComPort is used when none is given. A port without a parent is reparented
    // here.
    if (!m_port->parent())
        m_port->setParent(this);
    // m_triggerHeld folds a burst of dataAvailable signals into one handler. That handler reads
    // waitingCount when it runs, not when the signal fired.
    connect(m_port, &ComPort::dataAvailable, this, [this](qint64) {
        if (m_triggerHeld)
            return;
        m_triggerHeld = true;
        onEvent([this] {
            m_triggerHeld = false;
            myPortTrigger(m_port->waitingCount());
        });
    });
    connect(m_port, &ComPort::lineError, this, [this] { onEvent([this] { myPortTriggerLineError(); }); });
    connect(m_port, &ComPort::bytesSent, this, [this](qint64) { m_portUnsent = m_port->unsentCount(); });
    // Each expiry carries the timer's generation. onTimer runs the handler only if that generation
    // is still current when the held event finally runs.
    connect(&HeadTime, &LinkTimer::expired, this,
            [this](quint64 g) { onTimer(HeadTime, g, [this] { HeadTimeTimer(); }); });
    connect(&TryTime, &LinkTimer::expired, this,
            [this](quint64 g) { onTimer(TryTime, g, [this] { TryTimeTimer(); }); });
    connect(&AckTime, &LinkTimer::expired, this,
            [this](quint64 g) { onTimer(AckTime, g, [this] { AckTimeTimer(); }); });
    connect(&CloseTime, &LinkTimer::expired, this,
            [this](quint64 g) { onTimer(CloseTime, g, [this] { CloseTimeTimer(); }); });
}

TransferLink::~TransferLink()
{
    FormClose();
    reapWorkers(true);
}

void TransferLink::btnCancelClick()
{
    if (!MayCancel())
        return;
    emit closeRequested();
}

// m_closing is set first, so every Pause, handler and worker call started from here on gives up.
// The event loops of pauses already running are quit so that their callers can return.
void TransferLink::FormClose()
{
    m_closing = true;
    AbandonWorker();
    HeadTime.stop();
    TryTime.stop();
    AckTime.stop();
    CloseTime.stop();
    m_held.clear();
    for (QEventLoop *loop : std::as_const(m_pauses))
        loop->quit();
    m_port->watchLineErrors(false);
    m_port->close();
}

bool TransferLink::workerRunning() const
{
    return m_worker && m_worker->isRunning();
}

// Fails, and reports the failure once per attempt, when the configured port name yields no number
// above 0, no device path, or a port that will not open. The 50 ms pause after closing also fails
// if the link is closing.
bool TransferLink::OpenLink(bool discard)
{
    m_port->close();
    if (!Pause(OpenPause))
        return false;
    const int number = PortNumberOf(ALL->PortName);
    const QString device = PortDevicePath(number);
    QString problem;
    bool opened = number > 0 && !device.isEmpty() && m_port->open(device, &problem);
    if (opened && discard) {
        m_port->discardInput();
        m_port->discardOutput();
    }
    if (!opened) {
        if (!m_shared->ErrorReported) {
            m_shared->ErrorReported = true;
            Ask(Language->LPortError, MsgInformation);
        }
        return false;
    }
    return true;
}

// Sends STX, waits 200 ms, then sends "PROGRAM" one character at a time, 2 ms apart. It stops
// silently if a pause is cut short by closing. One answer byte is expected.
void TransferLink::StartHandshake()
{
    m_linkState = Handshake;
    m_shared->RxExpected = 1;
    SendBytes(QByteArray(1, char(STX)));
    if (!Pause(WakeUpPause))
        return;
    const QByteArray program("PROGRAM");
    for (int i = 0; i < program.size(); ++i) {
        if (i > 0 && !Pause(CharacterPause))
            return;
        SendBytes(program.mid(i, 1));
    }
}

void TransferLink::myPortTrigger(qint64 waiting)
{
    if (m_closing || waiting <= 0)
        return;
    LinkShared &s = *m_shared;
    const QByteArray bytes = m_port->take(waiting);
    for (char b : bytes) {
        // Bytes beyond LastStored are taken from the port but dropped, and they do not reduce
        // RxExpected.
        if (m_rxIndex <= LinkShared::LastStored) {
            s.RxBuffer[m_rxIndex] = quint8(b);
            --s.RxExpected;
            ++m_rxIndex;
        }
    }
    if (s.RxExpected > 0)
        return;
    // The next answer starts again at RxBuffer[0].
    m_rxIndex = 0;
    switch (m_linkState) {
    case Transfer:
        AckTime.stop();
        if (m_pauseBeforeWake && !Pause(AnswerPause))
            return;
        WakeWorker();
        break;
    case Handshake:
        // ACK is accepted in either of the first two bytes. The link then expects the 8-byte
        // identity and sends a second STX, with HeadTime re-armed for it.
        if (s.RxBuffer[0] == ACK || s.RxBuffer[1] == ACK) {
            m_linkState = Identify;
            s.RxExpected = 8;
            HeadTime.stop();
            if (!Pause(AnswerPause))
                return;
            SendBytes(QByteArray(1, char(STX)));
            HeadTime.arm();
        }
        break;
    case Identify: {
        HeadTime.stop();
        if (s.LineErrorSeen) {
            // The attempt failed on the line before its worker started; it goes no further.
            m_linkState = Ended;
            break;
        }
        TryTime.stop();
        const QString identity = BytesToText(reinterpret_cast<const char *>(s.RxBuffer), 8);
        CheckModel(identity);
        break;
    }
    default:
        break;
    }
}

// Waits 2.5 s of silence before asking Retry or Cancel. The pause and the message box both run
// nested loops, so m_closing is checked again after them.
void TransferLink::HeadTimeTimer()
{
    HeadTime.stop();
    if (m_shared->ErrorReported)
        return;
    if (!Pause(SilencePause))
        return;
    m_shared->ErrorReported = true;
    const int answer = Ask(Language->ComError, MsgRetryCancel);
    if (m_closing)
        return;
    SetOkEnabled(true);
    if (answer == ResultRetry) {
        btnOkClick();
    } else {
        WatchLineErrors(false);
        emit stopped();
    }
}

void TransferLink::TryTimeTimer()
{
    TryTime.stop();
    ReplyTimeout();
}

void TransferLink::AckTimeTimer()
{
    AckTime.stop();
    ReplyTimeout();
}

// Does nothing once the attempt has reported an error. Otherwise the worker is abandoned before
// completion is signalled, so it can no longer touch the link.
void TransferLink::ReplyTimeout()
{
    if (m_shared->ErrorReported)
        return;
    AbandonWorker();
    Completion(false, true);
    RetryAfterReplyTimeout();
}

void TransferLink::CloseTimeTimer()
{
    CloseTime.stop();
    emit closeRequested();
}

// A fresh LinkShared gives the new attempt clean buffers and flags. An abandoned worker keeps its
// own shared pointer to the old one. Only finished threads are reaped here.
void TransferLink::BeginAttempt()
{
    AbandonWorker();
    reapWorkers(false);
    m_shared = std::make_shared<LinkShared>();
    m_unsent = 0;
}

void TransferLink::StartWorker(TSendThread::Body body)
{
    AbandonWorker();
    // The attempt number is raised for each new worker. Calls queued by any earlier worker carry
    // an older number and are ignored.
    auto worker = std::make_unique<TSendThread>(this, m_shared, ++m_attempt, std::move(body), m_pauseAfterAnswer);
    m_worker = worker.get();
    m_workers.push_back(std::move(worker));
    m_worker->start();
}

void TransferLink::WakeWorker()
{
    if (m_worker)
        m_worker->Wake();
}

// LineErrorSeen stays set for the attempt. The per-exchange flag and the wake are given only when
// the worker is blocked waiting for an answer.
void TransferLink::WakeWorkerWithLineError()
{
    m_shared->LineErrorSeen = true;
    if (m_worker && m_worker->isWaiting()) {
        m_shared->LineErrorFlag = true;
        m_worker->Wake();
    }
}

void TransferLink::ReportLineError()
{
    // Read before the wake, since it tells whether the error struck during the handshake, which
    // then ends the attempt here.
    const bool inHandshake = HeadTime.isActive();
    WakeWorkerWithLineError();
    ReportOnce(Language->ComError, MsgInformation);
    if (!m_closing && inHandshake) {
        HeadTime.stop();
        Completion(false, false);
    }
}

// The raised attempt number makes this worker's queued calls void. The thread object stays in
// m_workers until reapWorkers waits for it.
void TransferLink::AbandonWorker()
{
    AckTime.stop();
    if (!m_worker)
        return;
    m_worker->OrderStop();
    m_worker = nullptr;
    ++m_attempt;
}

void TransferLink::reapWorkers(bool all)
{
    for (auto it = m_workers.begin(); it != m_workers.end();) {
        if (all || (*it)->isFinished()) {
            if (it->get() == m_worker)
                m_worker = nullptr;
            (*it)->OrderStop();
            (*it)->wait();
            it = m_workers.erase(it);
        } else {
            ++it;
        }
    }
}

// For example, ms = 50 runs the event loop for 45 ms and then sleeps out the measured remainder
// exactly. ms = 3 only sleeps. The result is false whenever the link starts closing during the
// pause.
bool TransferLink::Pause(int ms)
{
    if (m_closing)
        return false;
    if (ms <= 0)
        return true;
    QElapsedTimer clock;
    clock.start();
    const qint64 length = qint64(ms) * 1000000;
    // The event loop's timers may be late by up to a millisecond: wait in it for all but the
    // last few milliseconds, then sleep out the rest exactly. Short pauses only sleep; they
    // are too short to be seen.
    if (ms > PreciseTail)
        eventWait(ms - PreciseTail);
    if (m_closing)
        return false;
    const qint64 rest = length - clock.nsecsElapsed();
    if (rest > 0)
        PreciseSleep(rest);
    return !m_closing;
}

// m_hold makes onEvent hold events that arrive during this nested loop. Listing the loop in
// m_pauses lets FormClose quit it. postFlush then replays the held events.
void TransferLink::eventWait(int ms)
{
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    ++m_hold;
    m_pauses.append(&loop);
    timer.start(ms);
    loop.exec();
    m_pauses.removeOne(&loop);
    --m_hold;
    postFlush();
}

// Returns 0 without asking when this attempt has already reported.
int TransferLink::ReportOnce(const QString &text, int type)
{
    if (m_shared->ErrorReported)
        return 0;
    m_shared->ErrorReported = true;
    return Ask(text, type);
}

int TransferLink::Ask(const QString &text, int type)
{
    ++m_hold;
    const int answer = ShowMessage(Language->Confirmation, text, type);
    --m_hold;
    postFlush();
    return answer;
}

void TransferLink::SetOkEnabled(bool enabled)
{
    if (m_okEnabled == enabled)
        return;
    m_okEnabled = enabled;
    emit okEnabledChanged(enabled);
}

// The position is clamped to 0..m_progressMax, so 12 with a maximum of 10 shows 10.
void TransferLink::SetProgress(int position)
{
    m_progress = qBound(0, position, m_progressMax);
    emit progressChanged(m_progress, m_progressMax);
}

void TransferLink::SetProgressMax(int maximum)
{
    m_progressMax = qMax(0, maximum);
    m_progress = qMin(m_progress, m_progressMax);
    emit progressChanged(m_progress, m_progressMax);
}

void TransferLink::SendBytes(const QByteArray &bytes)
{
    if (m_closing)
        return;
    m_port->send(bytes);
    m_portUnsent = m_port->unsentCount();
}

void TransferLink::WatchLineErrors(bool on)
{
    m_port->watchLineErrors(on && !m_closing);
}

void TransferLink::workerSend(quint64 attempt, const QByteArray &frame, WaitBound bound)
{
    // Lowered before the checks, because TSendThread::send raised it even for frames that are now
    // dropped.
    m_unsent -= frame.size();
    if (attempt != m_attempt || !m_worker || m_closing)
        return;
    // A new frame means the worker is past any acknowledge it waited for.
    AckTime.stop();
    SendBytes(frame);
    if (bound == WaitBound::Reply)
        TryTime.arm();
    else if (bound == WaitBound::Acknowledge)
        AckTime.arm();
}

void TransferLink::workerCall(quint64 attempt, const std::function<void(TransferLink &)> &call)
{
    if (attempt != m_attempt || !m_worker || m_closing)
        return;
    call(*this);
}

// Deferred through onEvent like port events. After ReportOnce, whose message box runs a nested
// loop, m_closing is checked again.
void TransferLink::workerEnded(quint64 attempt, TSendThread::Result result)
{
    onEvent([this, attempt, result] {
        if (attempt != m_attempt || !m_worker || m_closing)
            return;
        m_worker = nullptr;
        AckTime.stop();
        if (result == TSendThread::Failed)
            ReportOnce(Language->ComError, MsgInformation);
        if (m_closing)
            return;
        Completion(result == TSendThread::Done, false);
    });
}

// A handler never runs inside another handler or a nested loop. It is queued instead and runs
// later, in arrival order.
void TransferLink::onEvent(std::function<void()> handler)
{
    if (m_closing)
        return;
    if (m_hold > 0 || m_inHandler) {
        m_held.append(std::move(handler));
        return;
    }
    m_inHandler = true;
    handler();
    m_inHandler = false;
    postFlush();
}

void TransferLink::onTimer(LinkTimer &timer, quint64 generation, std::function<void()> handler)
{
    LinkTimer *t = &timer;
    onEvent([t, generation, handler = std::move(handler)] {
        if (t->generation() == generation)
            handler();
    });
}

// m_flushPosted keeps more than one flush from being queued.
void TransferLink::postFlush()
{
    if (m_hold == 0 && !m_inHandler && !m_held.isEmpty() && !m_flushPosted && !m_closing) {
        m_flushPosted = true;
        QMetaObject::invokeMethod(this, &TransferLink::flushHeld, Qt::QueuedConnection);
    }
}

void TransferLink::flushHeld()
{
    m_flushPosted = false;
    // The loop stops if a handler starts a hold. The hold's own postFlush queues the rest when it
    // ends.
    while (!m_held.isEmpty() && m_hold == 0 && !m_inHandler && !m_closing) {
        std::function<void()> handler = m_held.takeFirst();
        m_inHandler = true;
        handler();
        m_inHandler = false;
    }
}
