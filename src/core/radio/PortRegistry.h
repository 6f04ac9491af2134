#pragma once

#include <QMap>
#include <QMutex>
#include <QSet>
#include <QString>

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

    // Marks a port as leading to a simulated radio; portBefore is the port chosen before it,
    // kept only when it was not simulated itself.
    void markSimulated(int number, const QString &portBefore);
    bool isSimulated(int number) const;
    QString portBeforeSimulation() const;

private:
    mutable QMutex m_mutex;
    PortOverrides m_configured;
    PortOverrides m_run;
    QSet<int> m_simulated;
    QString m_portBeforeSimulation;
};
