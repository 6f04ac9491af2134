/*
 * Serial port on QSerialPort for the event-driven transfers. Incoming byte counts and sent counts
 * are relayed as signals, and the port is closed when the device reports a resource error. While
 * line errors are watched, a timer reads the driver's error counter every LineWatchInterval and
 * emits lineError when the count changes.
 */
#include "radio/SerialComPort.h"

#include "radio/PlatformCalls.h"

#include <QSerialPort>

namespace {
constexpr int LineWatchInterval = 10; // ms
}

// m_port has this object as its parent, so it is deleted with it.
SerialComPort::SerialComPort(QObject *parent) : ComPort(parent), m_port(new QSerialPort(this))
{
    connect(m_port, &QSerialPort::readyRead, this, [this] { emit dataAvailable(m_port->bytesAvailable()); });
    connect(m_port, &QSerialPort::bytesWritten, this, [this](qint64 n) { emit bytesSent(n); });
    connect(m_port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
        // The device went away: stop using it; the transfer's time-outs report the failure.
        if (e == QSerialPort::ResourceError && m_port->isOpen()) {
            m_lineWatch.stop();
            m_port->close();
        }
    });
    m_lineWatch.setInterval(LineWatchInterval);
    connect(&m_lineWatch, &QTimer::timeout, this, &SerialComPort::pollLineErrors);
}

SerialComPort::~SerialComPort()
{
    close();
}

bool SerialComPort::open(const QString &device, QString *problem)
{
    // Closing first stops the line watch and clears any error left by the device opened before.
    close();
    m_port->setPortName(device);
    // Fixed settings: 9600 baud, eight data bits, no parity, two stop bits and no flow control.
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
    // Clears any error the modem lines left, so the port starts without one.
    m_port->clearError();
    return true;
}

void SerialComPort::close()
{
    m_lineWatch.stop();
    if (m_port->isOpen())
        m_port->close();
    m_port->clearError();
}

bool SerialComPort::isOpen() const
{
    return m_port->isOpen();
}

void SerialComPort::discardInput()
{
    if (m_port->isOpen())
        m_port->clear(QSerialPort::Input);
}

void SerialComPort::discardOutput()
{
    if (m_port->isOpen())
        m_port->clear(QSerialPort::Output);
}

void SerialComPort::send(const QByteArray &bytes)
{
    if (!m_port->isOpen())
        return;
    m_port->write(bytes);
    // Onto the line now, not at the next turn of the event loop: the pauses count from here.
    m_port->flush();
}

// A closed port has nothing to send or read, and take then gives an empty array.
qint64 SerialComPort::unsentCount() const
{
    return m_port->isOpen() ? m_port->bytesToWrite() : 0;
}

qint64 SerialComPort::waitingCount() const
{
    return m_port->isOpen() ? m_port->bytesAvailable() : 0;
}

QByteArray SerialComPort::take(qint64 count)
{
    return m_port->isOpen() ? m_port->read(count) : QByteArray();
}

void SerialComPort::watchLineErrors(bool on)
{
    m_lineWatch.stop();
    if (!on || !m_port->isOpen())
        return;
    // The count read now is the baseline. If the driver gives none, the timer never starts and no
    // line error is reported.
    if (readLineErrorCount(m_lineErrors))
        m_lineWatch.start();
}

void SerialComPort::pollLineErrors()
{
    quint64 count = 0;
    if (!m_port->isOpen() || !readLineErrorCount(count)) {
        m_lineWatch.stop();
        return;
    }
    // Any change emits one signal, however many errors came: a count going from 3 to 5 gives one
    // lineError.
    if (count != m_lineErrors) {
        m_lineErrors = count;
        emit lineError();
    }
}

bool SerialComPort::readLineErrorCount(quint64 &count) const
{
    return ReadSerialLineErrorCount(m_port->handle(), count);
}
