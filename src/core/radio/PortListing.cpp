#include "core/radio/PortListing.h"

#include "core/radio/PortNames.h"

#include <QThread>

// A QThread rather than a plain one: opening a port sets up socket notifiers, which need the
// event dispatcher a QThread brings.
PortListing::PortListing(const PortOverrides &overrides)
    : m_thread(QThread::create([this, overrides] { ListSerialPorts(&m_ports, overrides); }))
{
    m_thread->start();
}

PortListing::~PortListing()
{
    m_thread->wait();
}

QStringList PortListing::ports()
{
    m_thread->wait();
    return m_ports;
}
