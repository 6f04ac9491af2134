#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

// Cancel and hold for a transfer that runs on another thread. The thread that runs it sleeps
// here and looks here before every frame; Cancel from any thread ends a sleep at once.
class TransferControl
{
public:
    void cancel();
    bool cancelled() const;
    // While held, the transfer stops before its next frame (the user is asked whether to stop).
    void hold(bool on);

    // On the transfer's thread: sleeps until the deadline of the steady clock; false when
    // cancelled first.
    bool sleepUntil(std::chrono::steady_clock::time_point deadline);
    // On the transfer's thread: waits while held; false when cancelled.
    bool waitWhileHeld();

    // The answer to a question the transfer asked its owner, given from any thread.
    void answer(int value);
    // On the transfer's thread: forgets any earlier answer before a question is posted.
    void expectAnswer();
    // On the transfer's thread: waits for the answer; none when cancelled first.
    std::optional<int> awaitAnswer();

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_cancelled = false;
    bool m_held = false;
    std::optional<int> m_answer;
};
