/*
 * Runs one attempt's body on its own thread. Each exchange hands its frame to TransferLink on the
 * user-interface thread as a queued call tagged with this worker's attempt number, then blocks on
 * m_wake until the receive or line-error handler releases it. Received bytes and the error flags
 * are read from the shared LinkShared. OrderStop sets m_stop and releases m_wake, so a blocked
 * worker returns false at once. After that, post and run queue nothing more.
 */
#include "radio/TSendThread.h"

#include "radio/PreciseSleep.h"
#include "radio/TransferLink.h"

#include <QMetaObject>

#include <algorithm>
#include <chrono>
#include <exception>

namespace {
constexpr quint8 ACK = 0x06;
constexpr char EndCommand = 'E';
constexpr char ReadCommand = 'R';
// Each 16-byte record travels as two frames of eight data bytes.
constexpr int HalfLength = 8;
// A read answer is a 4-byte header followed by the eight data bytes, which are copied from offset
// 4.
constexpr int ReadAnswerLength = 12;
// With EndCheckInterval, this bounds the wait in SendEnd to about 100 × 50 ms = 5 s.
constexpr int EndChecks = 100;
constexpr int EndCheckInterval = 50;

// The frame is the command, the address's high byte, its low byte and the length 8. For example,
// 'R' at 0x0018 gives 'R' 00 18 08.
QByteArray halfHeader(char command, qint32 address)
{
    QByteArray frame;
    frame.append(command);
    frame.append(char((address >> 8) & 0xFF));
    frame.append(char(address & 0xFF));
    frame.append(char(HalfLength));
    return frame;
}
} // namespace

TSendThread::TSendThread(TransferLink *link, std::shared_ptr<LinkShared> shared, quint64 attempt, Body body,
                         int pauseAfterAnswer)
    : m_link(link), m_shared(std::move(shared)), m_attempt(attempt), m_body(std::move(body)),
      m_pauseAfterAnswer(pauseAfterAnswer)
{
}

// The stop order releases a blocked worker so that wait() can return before the members it uses
// are destroyed.
TSendThread::~TSendThread()
{
    OrderStop();
    wait();
}

// An exception from the body counts as Failed. When a stop was ordered, nothing is reported.
// Otherwise TransferLink::workerEnded gets the result on its own thread and compares the attempt
// number with its current one.
void TSendThread::run()
{
    Result result = Failed;
    try {
        if (!stopOrdered())
            result = m_body(*this);
    } catch (const std::exception &) {
        result = Failed;
    }
    if (stopOrdered())
        return;
    TransferLink *link = m_link;
    const quint64 attempt = m_attempt;
    QMetaObject::invokeMethod(
        link, [link, attempt, result] { link->workerEnded(attempt, result); }, Qt::QueuedConnection);
}

void TSendThread::post(std::function<void(TransferLink &)> call)
{
    if (stopOrdered())
        return;
    TransferLink *link = m_link;
    const quint64 attempt = m_attempt;
    QMetaObject::invokeMethod(
        link, [link, attempt, call = std::move(call)] { link->workerCall(attempt, call); }, Qt::QueuedConnection);
}

// m_unsent is raised here and lowered by workerSend. It therefore counts frame bytes queued for
// the user-interface thread but not yet handed to the port.
bool TSendThread::send(const QByteArray &frame, WaitBound bound)
{
    if (stopOrdered())
        return false;
    // A wake-up left over from stray bytes must not stand for the answer to this frame.
    while (m_wake.tryAcquire())
        ;
    m_link->m_unsent += frame.size();
    TransferLink *link = m_link;
    const quint64 attempt = m_attempt;
    QMetaObject::invokeMethod(
        link, [link, attempt, frame, bound] { link->workerSend(attempt, frame, bound); },
        Qt::QueuedConnection);
    return true;
}

bool TSendThread::waitForAnswer()
{
    // Lets WakeWorkerWithLineError tell whether a wake will be consumed by a waiting exchange.
    m_waiting = true;
    m_wake.acquire();
    m_waiting = false;
    // A wake caused by OrderStop counts as failure.
    return !stopOrdered();
}

bool TSendThread::pause(int ms)
{
    // Milliseconds to nanoseconds in 64 bits. m_stop is passed to PreciseSleep along with the
    // length.
    return PreciseSleep(qint64(ms) * 1000000, &m_stop);
}

// Returns true only when the expected number of bytes arrived, the optional pause after the answer
// completed, and no line error occurred in this exchange or earlier in the attempt. LineErrorSeen
// stays set for the whole attempt, because each attempt gets a new LinkShared.
bool TSendThread::SendAndWait(const QByteArray &frame, int expected)
{
    if (stopOrdered())
        return false;
    m_shared->RxExpected = expected;
    m_shared->LineErrorFlag = false;
    if (!send(frame, WaitBound::Reply) || !waitForAnswer())
        return false;
    // The answer arrived in time, so the reply timer armed by workerSend is stopped, by a queued
    // call.
    StopTryTime();
    if (m_pauseAfterAnswer > 0 && !pause(m_pauseAfterAnswer))
        return false;
    return !m_shared->LineErrorFlag && !m_shared->LineErrorSeen;
}

// Sends a single ACK byte under the acknowledge timer and succeeds only when the one byte received
// back is also ACK and no line error was flagged.
bool TSendThread::ExchangeAck()
{
    if (stopOrdered())
        return false;
    m_shared->RxExpected = 1;
    m_shared->LineErrorFlag = false;
    if (!send(QByteArray(1, char(ACK)), WaitBound::Acknowledge) || !waitForAnswer())
        return false;
    return m_shared->RxBuffer[0] == ACK && !m_shared->LineErrorFlag && !m_shared->LineErrorSeen;
}

// Each half is read and then acknowledged before the next. Progress advances once per record,
// after both halves.
bool TSendThread::ReadRecord(int address, Record &buffer)
{
    for (int half = 0; half < 2; ++half) {
        if (!SendAndWait(halfHeader(ReadCommand, address + half * HalfLength), ReadAnswerLength))
            return false;
        std::copy_n(m_shared->RxBuffer + 4, HalfLength, buffer.begin() + half * HalfLength);
        if (!ExchangeAck())
            return false;
    }
    advanceProgress();
    return true;
}

// Each frame carries its header plus that half's eight bytes. Only the arrival of a 1-byte answer
// and the line-error flags decide success.
bool TSendThread::WriteRecord(int address, const Record &buffer, char command)
{
    for (int half = 0; half < 2; ++half) {
        QByteArray frame = halfHeader(command, address + half * HalfLength);
        frame.append(reinterpret_cast<const char *>(buffer.data()) + half * HalfLength, HalfLength);
        if (!SendAndWait(frame, 1))
            return false;
    }
    advanceProgress();
    return true;
}

// Always returns true. No timer is armed for 'E'. The worker then polls the link's unsentForWorker
// until it reaches zero, stopping early after 100 checks or when a pause fails.
bool TSendThread::SendEnd()
{
    m_shared->RxExpected = 1;
    m_shared->LineErrorFlag = false;
    if (!send(QByteArray(1, EndCommand), WaitBound::None))
        return true;
    for (int check = 0; check < EndChecks && m_link->unsentForWorker() > 0; ++check)
        if (!pause(EndCheckInterval))
            break;
    return true;
}

void TSendThread::SetProgressMax(int maximum)
{
    post([maximum](TransferLink &l) { l.SetProgressMax(maximum); });
}

void TSendThread::SetProgress(int position)
{
    post([position](TransferLink &l) { l.SetProgress(position); });
}

// The current progress is read on the user-interface thread when the call runs, so queued
// increments add up correctly.
void TSendThread::advanceProgress()
{
    post([](TransferLink &l) { l.SetProgress(l.progress() + 1); });
}

void TSendThread::SetOkEnabled(bool enabled)
{
    post([enabled](TransferLink &l) { l.SetOkEnabled(enabled); });
}

void TSendThread::StopTryTime()
{
    post([](TransferLink &l) { l.TryTime.stop(); });
}

// Releases only when no permit is waiting, so several wakes before one wait collapse into a single
// wake.
void TSendThread::Wake()
{
    if (m_wake.available() == 0)
        m_wake.release();
}

// The flag is set before the release, so a worker woken here always sees the stop.
void TSendThread::OrderStop()
{
    m_stop = true;
    if (m_wake.available() == 0)
        m_wake.release();
}
