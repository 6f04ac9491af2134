#pragma once

#include "core/radio/RadioPort.h"

#include <memory>

class QSerialPort;

// The machine's serial port on QSerialPort, used without an event loop from the thread that
// created it. A device that refuses DTR and RTS (a pseudo-terminal, some adapters) still
// counts as open. On Linux the driver's counters of overrun, parity and framing errors and
// breaks are read between short waits; where the driver keeps none, there are no line errors.
class SerialRadioPort : public RadioPort
{
public:
    SerialRadioPort();
    ~SerialRadioPort() override;

    bool open(const QString &device, QString *problem) override;
    void close() override;
    bool isOpen() const override;
    void discard() override;
    void discardInput() override;
    bool send(const QByteArray &bytes) override;
    qint64 unsent() override;
    void watchLineErrors() override;
    LineEvent receive(QByteArray &into, LinkClock::time_point deadline, TransferControl &control) override;

private:
    bool lineErrorSeen();
    bool lost() const;

    std::unique_ptr<QSerialPort> m_port;
    quint64 m_lineErrors = 0;
    bool m_countsLineErrors = false;
};
