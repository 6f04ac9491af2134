/*
 * Wraps a shared serial port so that each transfer acts on it only between its own open and close.
 * Every call and every passed-on event checks active(): the view's own open must have succeeded,
 * and the port object must still exist, since the QPointer becomes null when the port is
 * destroyed.
 */
#include "radio/PortView.h"

PortView::PortView(ComPort *port, QObject *parent) : ComPort(parent), m_port(port)
{
    connect(port, &ComPort::dataAvailable, this, [this](qint64 waiting) {
        if (active())
            emit dataAvailable(waiting);
    });
    connect(port, &ComPort::lineError, this, [this] {
        if (active())
            emit lineError();
    });
    connect(port, &ComPort::bytesSent, this, [this](qint64 count) {
        if (active())
            emit bytesSent(count);
    });
}

bool PortView::open(const QString &device, QString *problem)
{
    if (!m_port) {
        if (problem)
            *problem = QStringLiteral("the port is gone");
        return false;
    }
    // m_open follows the result, so a failed open leaves the view inactive.
    m_open = m_port->open(device, problem);
    return m_open;
}

void PortView::close()
{
    if (!active())
        return;
    // Line-error watching is switched off before the shared port is closed.
    m_open = false;
    m_port->watchLineErrors(false);
    m_port->close();
}

bool PortView::isOpen() const
{
    return active() && m_port->isOpen();
}

void PortView::discardInput()
{
    if (active())
        m_port->discardInput();
}

void PortView::discardOutput()
{
    if (active())
        m_port->discardOutput();
}

void PortView::send(const QByteArray &bytes)
{
    if (active())
        m_port->send(bytes);
}

qint64 PortView::unsentCount() const
{
    // An inactive view reports nothing unsent, nothing waiting and nothing taken.
    return active() ? m_port->unsentCount() : 0;
}

qint64 PortView::waitingCount() const
{
    return active() ? m_port->waitingCount() : 0;
}

QByteArray PortView::take(qint64 count)
{
    return active() ? m_port->take(count) : QByteArray();
}

void PortView::watchLineErrors(bool on)
{
    if (active())
        m_port->watchLineErrors(on);
}
