#include "core/radio/SerialRadioPort.h"

#include "core/base/PlatformCalls.h"
#include "core/radio/TransferControl.h"

#include <QSerialPort>

#include <algorithm>

namespace {
// How long one wait for bytes lasts at most, so that Cancel and line errors are seen soon.
constexpr auto Slice = std::chrono::milliseconds(10);
} // namespace

SerialRadioPort::SerialRadioPort() : m_port(std::make_unique<QSerialPort>()) {}

SerialRadioPort::~SerialRadioPort()
{
    close();
}

bool SerialRadioPort::open(const QString &device, QString *problem)
{
    close();
    m_port->setPortName(device);
    m_port->setBaudRate(QSerialPort::Baud9600);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::TwoStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    if (!m_port->open(QIODevice::ReadWrite)) {
        if (problem)
            *problem = m_port->errorString();
        m_port->clearError();
        return false;
    }
    // Pseudo-terminals and some adapters have no modem lines ("Inappropriate ioctl for
    // device"); the port works without them.
    m_port->setDataTerminalReady(true);
    m_port->setRequestToSend(true);
    m_port->clearError();
    return true;
}

void SerialRadioPort::close()
{
    if (m_port->isOpen())
        m_port->close();
    m_port->clearError();
    m_countsLineErrors = false;
}

bool SerialRadioPort::isOpen() const
{
    return m_port->isOpen();
}

void SerialRadioPort::discard()
{
    if (m_port->isOpen())
        m_port->clear(QSerialPort::AllDirections);
}

void SerialRadioPort::discardInput()
{
    if (m_port->isOpen())
        m_port->clear(QSerialPort::Input);
}

bool SerialRadioPort::send(const QByteArray &bytes)
{
    if (!m_port->isOpen() || lost())
        return false;
    m_port->write(bytes);
    // Onto the line now: the pauses count from here.
    m_port->flush();
    return !lost();
}

qint64 SerialRadioPort::unsent()
{
    if (!m_port->isOpen())
        return 0;
    if (m_port->bytesToWrite() > 0)
        m_port->waitForBytesWritten(0);
    return m_port->bytesToWrite();
}

void SerialRadioPort::watchLineErrors()
{
    m_countsLineErrors = m_port->isOpen() && ReadSerialLineErrorCount(m_port->handle(), m_lineErrors);
}

bool SerialRadioPort::lineErrorSeen()
{
    quint64 count = 0;
    if (!m_countsLineErrors || !ReadSerialLineErrorCount(m_port->handle(), count) || count == m_lineErrors)
        return false;
    m_lineErrors = count;
    return true;
}

bool SerialRadioPort::lost() const
{
    // A device that went away reads as an error (EIO), or as the end of the file when the
    // other side of a terminal closed; neither passes.
    const QSerialPort::SerialPortError e = m_port->error();
    return e == QSerialPort::ResourceError || e == QSerialPort::ReadError;
}

LineEvent SerialRadioPort::receive(QByteArray &into, LinkClock::time_point deadline, TransferControl &control)
{
    for (;;) {
        if (control.cancelled())
            return LineEvent::Cancelled;
        if (!m_port->isOpen() || lost())
            return LineEvent::Lost;
        if (lineErrorSeen())
            return LineEvent::LineError;
        if (m_port->bytesAvailable() > 0) {
            into += m_port->readAll();
            return LineEvent::Data;
        }
        const auto now = LinkClock::now();
        if (now >= deadline)
            return LineEvent::Silence;
        const auto wait = std::min<LinkClock::duration>(deadline - now, Slice);
        // Whole milliseconds, rounded up, so that the deadline is not missed by a fraction.
        const int ms = int(std::chrono::ceil<std::chrono::milliseconds>(wait).count());
        m_port->waitForReadyRead(std::max(ms, 1));
    }
}
