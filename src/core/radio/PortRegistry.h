#pragma once

#include <QMap>
#include <QMutex>
#include <QSet>
#include <QString>

#include <optional>

using PortOverrides = QMap<int, QString>;

// The port mappings of a run: those of SysInfo.Ini's [Ports] section and those made for this
// run only (a simulated radio, a device given on a command line), and which ports lead to a
// simulated radio. The transfer workers look ports up while the windows may change them, so
// every access is locked.
class PortRegistry
{
public:
    void setConfigured(const PortOverrides &overrides);
    // The configured mappings, with those of this run over them.
    PortOverrides all() const;
    void addRun(int number, const QString &devicePath);

    // Marks a port as leading to a simulated radio. portBefore is the port chosen before it,
    // given only when that was a real port (possibly none, an empty name); a simulated port
    // chosen before keeps the real port noted then.
    void markSimulated(int number, const std::optional<QString> &portBefore);
    bool isSimulated(int number) const;
    QString portBeforeSimulation() const;

private:
    mutable QMutex m_mutex;
    PortOverrides m_configured;
    PortOverrides m_run;
    QSet<int> m_simulated;
    QString m_portBeforeSimulation;
};
