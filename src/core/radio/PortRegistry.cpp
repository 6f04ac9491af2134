/*
 * Keeps a run's port mappings behind one mutex: the configured set, this run's additions, the
 * simulated port numbers and the real port chosen before simulation.
 */
#include "core/radio/PortRegistry.h"

#include <QMutexLocker>

void PortRegistry::setConfigured(const PortOverrides &overrides)
{
    QMutexLocker lock(&m_mutex);
    m_configured = overrides;
}

PortOverrides PortRegistry::all() const
{
    QMutexLocker lock(&m_mutex);
    PortOverrides all = m_configured;
    // In the returned copy, a run mapping replaces a configured one with the same number; the two
    // stored sets stay separate.
    for (auto it = m_run.cbegin(); it != m_run.cend(); ++it)
        all.insert(it.key(), it.value());
    return all;
}

void PortRegistry::addRun(int number, const QString &devicePath)
{
    QMutexLocker lock(&m_mutex);
    m_run.insert(number, devicePath);
}

void PortRegistry::markSimulated(int number, const std::optional<QString> &portBefore)
{
    QMutexLocker lock(&m_mutex);
    // Without a previous port the note stays as it was, so a chain of simulated ports keeps the
    // first real one.
    if (portBefore)
        m_portBeforeSimulation = *portBefore;
    m_simulated.insert(number);
}

bool PortRegistry::isSimulated(int number) const
{
    QMutexLocker lock(&m_mutex);
    return m_simulated.contains(number);
}

QString PortRegistry::portBeforeSimulation() const
{
    QMutexLocker lock(&m_mutex);
    return m_portBeforeSimulation;
}
