/*
 * Lets a transfer thread sleep, hold or wait for an answer while other threads cancel it, hold it
 * or answer it. All state sits under one mutex, and every change notifies m_changed so that
 * waiters re-check their condition.
 */
#include "core/radio/TransferControl.h"

#include "core/base/PlatformCalls.h"
#include "core/radio/RadioPort.h"

namespace {
// A condition variable may wake a little late; the last stretch is slept exactly.
constexpr auto PreciseTail = std::chrono::milliseconds(2);
} // namespace

void TransferControl::cancel()
{
    {
        std::lock_guard lock(m_mutex);
        m_cancelled = true;
    }
    m_changed.notify_all();
}

bool TransferControl::cancelled() const
{
    std::lock_guard lock(m_mutex);
    return m_cancelled;
}

void TransferControl::hold(bool on)
{
    {
        std::lock_guard lock(m_mutex);
        m_held = on;
    }
    m_changed.notify_all();
}

bool TransferControl::sleepUntil(std::chrono::steady_clock::time_point deadline)
{
    {
        std::unique_lock lock(m_mutex);
        // Only a cancel ends this wait early. A change to the hold or the answer just re-tests the
        // predicate. The wait stops 2 ms short of the deadline.
        if (m_changed.wait_until(lock, deadline - PreciseTail, [this] { return m_cancelled; }))
            return false;
    }
    TightenThreadTimerSlack();
    // The last 2 ms, or whatever remains of them, are slept with SleepUntil. A cancel during that
    // stretch is only seen afterwards.
    if (std::chrono::steady_clock::now() < deadline)
        SleepUntil(deadline);
    return !cancelled();
}

bool TransferControl::waitWhileHeld()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_cancelled || !m_held; });
    return !m_cancelled;
}

void TransferControl::answer(int value)
{
    {
        std::lock_guard lock(m_mutex);
        m_answer = value;
    }
    m_changed.notify_all();
}

void TransferControl::expectAnswer()
{
    std::lock_guard lock(m_mutex);
    m_answer.reset();
}

// The answer is not cleared here. It stays until expectAnswer resets it before the next question.
std::optional<int> TransferControl::awaitAnswer()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_cancelled || m_answer.has_value(); });
    if (m_cancelled)
        return std::nullopt;
    return m_answer;
}

bool RadioPort::sleepUntil(LinkClock::time_point deadline, TransferControl &control)
{
    return control.sleepUntil(deadline);
}
