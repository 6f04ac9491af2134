/*
 * Checks that PortListing, built from overrides that map port numbers to devices, answers ports()
 * with the free mapped ports in number order, the same list that ListSerialPorts gives on the
 * test's own thread. Pseudo-terminals serve as the devices, and one of them is held open with
 * QSerialPort. A second test destroys a listing that was never asked and then checks that its
 * device opens.
 */
#include "core/radio/PortListing.h"
#include "core/radio/PortNames.h"

#include <QSerialPort>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

// A pseudo-terminal standing in for a serial device.
class Terminal
{
public:
    Terminal()
        : m_fd(posix_openpt(O_RDWR | O_NOCTTY))
    {
        // ptsname only gives a usable path after grantpt and unlockpt have succeeded; on any
        // failure the device name stays empty, which each test asserts against.
        if (m_fd >= 0 && grantpt(m_fd) == 0 && unlockpt(m_fd) == 0)
            m_device = QString::fromLocal8Bit(ptsname(m_fd));
    }
    ~Terminal()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    QString device() const { return m_device; }

private:
    int m_fd;
    QString m_device;
};

// The ports of the mappings given, whatever the port registry holds; the machine's own ports are
// left out, since other tests may be probing them at the same moment.
QStringList mappedPorts(const QStringList &ports)
{
    QStringList mapped;
    // The overrides in these tests use numbers from 203 upward, so keeping 200 and above leaves
    // just them.
    for (const QString &p : ports)
        if (PortNumberOf(p) >= 200)
            mapped << p;
    return mapped;
}

TEST(PortListing, ListsTheFreePortsOfTheMappingsItStartedWith)
{
    Terminal first;
    Terminal second;
    Terminal held;
    ASSERT_FALSE(first.device().isEmpty() || second.device().isEmpty() || held.device().isEmpty());
    QSerialPort other;
    other.setPortName(held.device());
    ASSERT_TRUE(other.open(QIODevice::ReadWrite)) << qPrintable(other.errorString());
    const PortOverrides overrides = {{212, first.device()}, {203, second.device()}, {230, held.device()},
                                     {240, QStringLiteral("/dev/none-such")}};

    PortListing listing(overrides);
    const QStringList listed = listing.ports();
    // 203 comes first although it is mapped after 212; 230 is held open by the QSerialPort above
    // and 240 names no device.
    EXPECT_EQ(mappedPorts(listed), QStringList({QStringLiteral("COM203"), QStringLiteral("COM212")}))
        << "in number order, without the port held by another program or the missing device";
    QStringList probedHere;
    ListSerialPorts(&probedHere, overrides);
    EXPECT_EQ(mappedPorts(listed), mappedPorts(probedHere)) << "the same as a listing on this thread";
    EXPECT_EQ(listing.ports(), listed) << "asked again, the same list";
}

TEST(PortListing, EndsBeforeItGoesWhenNobodyAsked)
{
    Terminal port;
    ASSERT_FALSE(port.device().isEmpty());
    {
        PortListing listing({{250, port.device()}});
    }
    QSerialPort after;
    after.setPortName(port.device());
    EXPECT_TRUE(after.open(QIODevice::ReadWrite)) << "the probe has let go of the port: " << qPrintable(after.errorString());
}

} // namespace
