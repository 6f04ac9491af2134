#pragma once

#include <QString>
#include <QtGlobal>

#include <chrono>

// The operating system's own calls the program makes beyond Qt. This is the one place that
// includes system headers; where a system lacks a call, a plain fallback stands in.

// The device exists but this user may not both read and write it.
bool DeviceAccessDenied(const QString &device);

// Timers of the calling thread fire on time instead of up to the system's default slack late.
void TightenThreadTimerSlack();

// Sleeps until the steady clock reaches until.
void SleepUntil(std::chrono::steady_clock::time_point until);

// The count of framing, overrun, parity and break errors the serial driver has seen on the open
// port with this native handle; false where the driver or the system does not tell.
bool ReadSerialLineErrorCount(qintptr handle, quint64 &count);

// Hands what was written to the open file with this native handle to the disk; false when the
// system reports that it could not.
bool FlushFileToDisk(int handle);
