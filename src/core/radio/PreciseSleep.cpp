/*
 * Sleeps until a steady-clock deadline in slices of at most 5 ms, checking the stop flag before
 * each slice.
 */
#include "radio/PreciseSleep.h"

#include "radio/PlatformCalls.h"

#include <QtGlobal>

#include <algorithm>
#include <chrono>

bool PreciseSleep(qint64 nanoseconds, const std::atomic<bool> *stop)
{
    TightenThreadTimerSlack();
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::nanoseconds(nanoseconds);
    // In slices, so that a stop order is seen within a few milliseconds.
    constexpr auto Slice = std::chrono::milliseconds(5);
    for (;;) {
        // A stop that is already set returns false without sleeping at all.
        if (stop && stop->load())
            return false;
        const auto now = Clock::now();
        if (now >= deadline)
            return true;
        // The last slice ends exactly at the deadline; for example, 12 ms is slept as 5, 5 and 2
        // ms.
        const auto until = std::min<Clock::time_point>(deadline, now + Slice);
        SleepUntil(until);
    }
}
