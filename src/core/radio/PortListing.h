#pragma once

#include "core/radio/PortRegistry.h"

#include <QStringList>

#include <memory>

class QThread;

// The ports that can be opened (ListSerialPorts), listed on a thread of its own from the moment
// this is made, with the port mappings of that moment: probing waits on devices and lock files,
// and the program builds its windows meanwhile.
class PortListing
{
public:
    explicit PortListing(const PortOverrides &overrides);
    // Waits for the listing to end.
    ~PortListing();
    PortListing(const PortListing &) = delete;
    PortListing &operator=(const PortListing &) = delete;

    // The names, in number order; waits until they are listed.
    QStringList ports();

private:
    QStringList m_ports;
    std::unique_ptr<QThread> m_thread;
};
