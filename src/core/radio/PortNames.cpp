/*
 * Maps port names of the form COM plus a number to device paths, and checks which of those devices
 * can be opened. A number is first looked up in the mappings given (configured and this run's),
 * then in the platform's fixed rule. Run mappings, for a simulated radio or a device from the
 * command line, take numbers from 97 up, and the registry remembers the real port they displaced.
 * Probing walks every number from 1 to HighestPortNumber, and listing keeps only the ports that
 * opened.
 */
#include "core/radio/PortNames.h"

#include "core/base/IniFile.h"
#include "core/base/PlatformCalls.h"
#include "core/base/TALL.h"
#include "core/radio/PortRegistry.h"

#include <QFileInfo>
#include <QSerialPort>

int PortNumberOf(const QString &portName)
{
    // Only what follows the first three characters is read. "COM12" gives 12; "COM" and "COM1a"
    // give -1.
    const QString digits = portName.mid(3);
    if (digits.isEmpty())
        return -1;
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    bool ok = false;
    const int n = digits.toInt(&ok);
    // Rejects 0, and numbers too large for an int, so "COM0" gives -1.
    return ok && n > 0 ? n : -1;
}

QString PortNameOf(int number)
{
    return QStringLiteral("COM") + QString::number(number);
}

PortOverrides ParsePortOverrides(const QMap<QString, QString> &section)
{
    PortOverrides result;
    for (auto it = section.cbegin(); it != section.cend(); ++it) {
        // Keys are trimmed and compared without regard to case, so " com3 " maps port 3.
        if (!it.key().trimmed().startsWith(QLatin1String("COM"), Qt::CaseInsensitive))
            continue;
        const int n = PortNumberOf(it.key().trimmed());
        const QString device = it.value().trimmed();
        if (n > 0 && !device.isEmpty())
            result.insert(n, device);
    }
    return result;
}

PortOverrides ReadPortOverrides(const QString &sysInfoPath)
{
    const IniFile ini(sysInfoPath);
    if (!ini.wasRead())
        return {};
    const QString section = QStringLiteral("Ports");
    QMap<QString, QString> entries;
    // Only the keys PortNameOf gives for 1 to HighestPortNumber are looked up, so an entry
    // numbered above that range is never read.
    for (int n = 1; n <= HighestPortNumber; ++n) {
        const QString key = PortNameOf(n);
        if (ini.contains(section, key))
            entries.insert(key, ini.readString(section, key, QString()));
    }
    return ParsePortOverrides(entries);
}

QString PortDevicePath(int number, const PortOverrides &overrides)
{
    if (number <= 0)
        return QString();
    // A mapping wins over the fixed rule for any number.
    const auto it = overrides.constFind(number);
    if (it != overrides.cend())
        return it.value();
#if defined(Q_OS_WIN)
    return PortNameOf(number);
#elif defined(Q_OS_LINUX)
    // For example, 1 gives /dev/ttyS0, 33 gives /dev/ttyUSB0 and 96 gives /dev/ttyACM31. From 97
    // up, a number has a device only through a mapping.
    if (number <= 32)
        return QStringLiteral("/dev/ttyS%1").arg(number - 1);
    if (number <= 64)
        return QStringLiteral("/dev/ttyUSB%1").arg(number - 33);
    if (number <= 96)
        return QStringLiteral("/dev/ttyACM%1").arg(number - 65);
    return QString();
#else
    // On other platforms a number has a device only through a mapping.
    return QString();
#endif
}

QString PortDevicePath(const PortRegistry &ports, int number)
{
    return PortDevicePath(number, ports.all());
}

QString AddRunPortMapping(PortRegistry &ports, const QString &devicePath)
{
    const PortOverrides taken = ports.all();
    // A device that is already mapped keeps its existing port name, so mapping it again takes no
    // second number.
    for (auto it = taken.cbegin(); it != taken.cend(); ++it)
        if (it.value() == devicePath)
            return PortNameOf(it.key());
    // Above the numbers of the fixed rule, so that no real port is hidden.
    int n = 97;
    // Takes the first number from 97 up that is neither mapped nor given a device by the fixed
    // rule. The search stops at HighestPortNumber.
    while (n < HighestPortNumber && (taken.contains(n) || !PortDevicePath(n, taken).isEmpty()))
        ++n;
    ports.addRun(n, devicePath);
    return PortNameOf(n);
}

QString UseSimulatedPort(PortRegistry &ports, TALL &all, const QString &devicePath)
{
    // Checked before PortName changes. Only a real previous port is noted as the one to return to,
    // so moving from one simulated port to another keeps the first real port.
    const bool fromRealPort = !IsSimulatedPort(ports, all.PortName);
    const QString name = AddRunPortMapping(ports, devicePath);
    ports.markSimulated(PortNumberOf(name), fromRealPort ? std::optional<QString>(all.PortName) : std::nullopt);
    all.PortName = name;
    return name;
}

void ForgetSimulatedPort(const PortRegistry &ports, TALL &all)
{
    if (!IsSimulatedPort(ports, all.PortName))
        return;
    // Returns to the port noted when simulation began, which is an empty name if no real port had
    // been chosen.
    all.PortName = ports.portBeforeSimulation();
}

bool IsSimulatedPort(const PortRegistry &ports, const QString &portName)
{
    const int n = PortNumberOf(portName);
    return n > 0 && ports.isSimulated(n);
}

PortState ProbePort(const QString &device, QString *problem)
{
    // On Windows a COMn name is not a file path, so a missing file rules out only an empty name.
    // Elsewhere the device file must exist.
    if (device.isEmpty() || !QFileInfo::exists(device)) {
#ifdef Q_OS_WIN
        if (device.isEmpty())
            return PortState::Absent;
#else
        return PortState::Absent;
#endif
    }
    // Checked before opening, so that a permission problem is told apart from a port held by
    // another program.
    if (DeviceAccessDenied(device)) {
        if (problem)
            *problem = QStringLiteral("permission denied");
        return PortState::NoPermission;
    }
    QSerialPort port;
    port.setPortName(device);
    // Every other failure to open is reported as InUse, with the port's own error text. On
    // Windows, device-not-found counts as Absent instead.
    if (!port.open(QIODevice::ReadWrite)) {
        const QSerialPort::SerialPortError e = port.error();
        if (problem)
            *problem = port.errorString();
#ifdef Q_OS_WIN
        if (e == QSerialPort::DeviceNotFoundError)
            return PortState::Absent;
#endif
        Q_UNUSED(e);
        return PortState::InUse;
    }
    // The probe only tests whether the open succeeds; the port is closed again at once.
    port.close();
    return PortState::Free;
}

QList<PortProbe> ProbeSerialPorts(const PortOverrides &overrides)
{
    QList<PortProbe> found;
    for (int n = 1; n <= HighestPortNumber; ++n) {
        PortProbe p;
        p.number = n;
        p.name = PortNameOf(n);
        p.device = PortDevicePath(n, overrides);
        p.state = ProbePort(p.device, &p.problem);
        // Absent numbers are dropped, so the result has gaps but stays in number order.
        if (p.state != PortState::Absent)
            found.append(p);
    }
    return found;
}

void ListSerialPorts(QStringList *list, const PortOverrides &overrides)
{
    if (!list)
        return;
    // Ports that are in use or lack permission are left out; only ports that opened are named.
    for (const PortProbe &p : ProbeSerialPorts(overrides))
        if (p.state == PortState::Free)
            list->append(p.name);
}
