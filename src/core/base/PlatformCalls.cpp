/*
 * Wraps operating-system calls behind plain functions: Linux or other Unix builds call the system
 * directly, and other builds return a fixed answer or fall back to the standard library.
 */
#include "core/base/PlatformCalls.h"

#include <QFile>

#include <thread>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <time.h>
#endif

bool DeviceAccessDenied(const QString &device)
{
#ifdef Q_OS_UNIX
    // A missing device fails with an errno other than EACCES, so only a refusal counts, not
    // absence.
    return ::access(QFile::encodeName(device).constData(), R_OK | W_OK) != 0 && errno == EACCES;
#else
    Q_UNUSED(device);
    return false;
#endif
}

void TightenThreadTimerSlack()
{
#ifdef Q_OS_LINUX
    // The slack is a per-thread setting, so each thread sets it once, to one nanosecond.
    thread_local bool done = false;
    if (!done) {
        ::prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);
        done = true;
    }
#endif
}

void SleepUntil(std::chrono::steady_clock::time_point until)
{
#ifdef Q_OS_LINUX
    // The steady clock is CLOCK_MONOTONIC here; an absolute deadline does not drift.
    const auto since = std::chrono::duration_cast<std::chrono::nanoseconds>(until.time_since_epoch()).count();
    // Splits the nanosecond count, e.g. 2500000000 gives 2 seconds and 500000000 nanoseconds.
    timespec ts {time_t(since / 1000000000), long(since % 1000000000)};
    ::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr);
#else
    std::this_thread::sleep_until(until);
#endif
}

bool ReadSerialLineErrorCount(qintptr handle, quint64 &count)
{
#ifdef Q_OS_LINUX
    serial_icounter_struct ic {};
    if (::ioctl(int(handle), TIOCGICOUNT, &ic) != 0)
        return false;
    // Widened to 64 bits before adding, so five large counters cannot wrap the sum.
    count = quint64(unsigned(ic.frame)) + unsigned(ic.overrun) + unsigned(ic.parity) + unsigned(ic.brk)
          + unsigned(ic.buf_overrun);
    return true;
#else
    Q_UNUSED(handle);
    Q_UNUSED(count);
    return false;
#endif
}

bool FlushFileToDisk(int handle)
{
#ifdef Q_OS_UNIX
    return ::fsync(handle) == 0;
#else
    Q_UNUSED(handle);
    // Without fsync, success is reported.
    return true;
#endif
}
