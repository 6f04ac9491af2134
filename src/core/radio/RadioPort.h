#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

class TransferControl;

using LinkClock = std::chrono::steady_clock;

// What a wait on the line brought.
enum class LineEvent {
    Data,      // bytes arrived
    Silence,   // none before the deadline
    LineError, // an overrun, parity or framing error or a break since the last look
    Lost,      // the device went away (a USB adapter pulled out)
    Cancelled, // the transfer was cancelled meanwhile
};

// The serial line to the radio as a session uses it, from the one thread that runs the session:
// 9600 baud, 8 data bits, no parity, 2 stop bits, no flow control, DTR and RTS on. Every wait
// is bounded by a deadline and ends early on Cancel. Time is the port's own, so that a test
// port can let scripted pauses pass without spending them.
class RadioPort
{
public:
    virtual ~RadioPort() = default;

    // False with the reason when the device cannot be opened.
    virtual bool open(const QString &device, QString *problem) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Drops received bytes and bytes not yet sent.
    virtual void discard() = 0;
    virtual void discardInput() = 0;
    // Hands the bytes to the line at once; false when the device is gone.
    virtual bool send(const QByteArray &bytes) = 0;
    // Bytes handed over that have not yet left the port.
    virtual qint64 unsent() = 0;
    // Line errors counted from now on.
    virtual void watchLineErrors() = 0;
    // Waits until bytes arrive or the deadline passes; what arrived is appended to into.
    virtual LineEvent receive(QByteArray &into, LinkClock::time_point deadline, TransferControl &control) = 0;

    virtual LinkClock::time_point now() { return LinkClock::now(); }
    // Sleeps until the deadline; false when cancelled first.
    virtual bool sleepUntil(LinkClock::time_point deadline, TransferControl &control);
};
