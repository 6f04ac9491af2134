/*
 * Checks how COM names turn into numbers and numbers into device paths, and how the shared Ports
 * mapping is configured, probed and changed. PortNumberOf and the fixed rule are tested directly.
 * The PortList fixture's tests cover simulated radios mapped to high numbers, a file without
 * permissions, run-only mappings for a simulated port, and the [Ports] section that SysInfo.Ini
 * supplies at start-up. Tests that set configured overrides clear them again at the end.
 */
#include "core/radio/PortNames.h"
#include "core/radio/SerialRadioPort.h"
#include "RadioTestSupport.h"

#include "core/app/Globals.h"
#include "core/base/TALL.h"
#include "support/CoreFixture.h"

#include <QFile>
#include <QSerialPort>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

TEST(PortNames, NumberIsReadFromTheFourthCharacterOn)
{
    const struct
    {
        const char *name;
        int number;
    } cases[] = {{"COM3", 3}, {"COM12", 12}, {"Com7", 7}, {"COM256", 256}, {"", -1}, {"COM", -1},
                 {"COMx", -1}, {"COM-1", -1}, {"COM0", -1}, {"COM1 ", -1}};
    // The prefix matches in any letter case, and the number must be all digits and at least 1, so
    // an empty number, a sign, zero or a trailing space gives -1.
    for (const auto &c : cases)
        EXPECT_EQ(PortNumberOf(QString::fromLatin1(c.name)), c.number) << c.name;
}

#ifdef Q_OS_LINUX
TEST(PortNames, FixedRuleMapsNumbersToDevicesAndOverridesWin)
{
    const PortOverrides overrides = ParsePortOverrides({{QStringLiteral("com200"), QStringLiteral("/dev/rfcomm0")},
                                                        {QStringLiteral("COM3"), QStringLiteral("/dev/ttyX")},
                                                        {QStringLiteral("Port9"), QStringLiteral("/dev/ignored")},
                                                        {QStringLiteral("COM5"), QString()}});
    // Keys match in any case; Port9 is not a COM name and COM5 has no device, so only com200 and
    // COM3 remain.
    EXPECT_EQ(overrides.size(), 2);
    const struct
    {
        int number;
        const char *device;
    } cases[] = {{1, "/dev/ttyS0"},     {32, "/dev/ttyS31"},   {33, "/dev/ttyUSB0"}, {64, "/dev/ttyUSB31"},
                 {65, "/dev/ttyACM0"},  {96, "/dev/ttyACM31"}, {97, ""},             {200, "/dev/rfcomm0"},
                 {3, "/dev/ttyX"},      {5, "/dev/ttyS4"},     {0, ""}};
    // Under the fixed rule 1–32 give ttyS0–31, 33–64 give ttyUSB0–31 and 65–96 give ttyACM0–31, so
    // 33 gives ttyUSB0, while 0 and 97 give nothing. COM3's override wins, and COM5 keeps the
    // rule's ttyS4 because its empty override was dropped.
    for (const auto &c : cases)
        EXPECT_EQ(PortDevicePath(c.number, overrides), QString::fromLatin1(c.device)) << c.number;
}
#endif

class PortList : public CoreFixture
{
};

TEST_F(PortList, OffersMappedPortsThatOpenExclusivelyInNumberOrder)
{
    SimulatedRadio first;
    SimulatedRadio second;
    SimulatedRadio held;
    ASSERT_TRUE(first.started() && second.started() && held.started());
    Ports->setConfigured({{212, first.device()}, {203, second.device()}, {230, held.device()}, {240, QStringLiteral("/dev/none-such")}});
    SerialRadioPort other;
    QString problem;
    ASSERT_TRUE(other.open(held.device(), &problem)) << qPrintable(problem);

    QStringList list;
    // COM203 must come before COM212, COM230 is held by the SerialRadioPort opened above, and
    // COM240 has no device behind it.
    ListSerialPorts(&list, Ports->all());
    const qsizetype a = list.indexOf(QStringLiteral("COM203"));
    const qsizetype b = list.indexOf(QStringLiteral("COM212"));
    EXPECT_GE(a, 0);
    EXPECT_GT(b, a);
    EXPECT_FALSE(list.contains(QStringLiteral("COM230"))) << "a port held by another program is not offered";
    EXPECT_FALSE(list.contains(QStringLiteral("COM240")));
    // A null output list is also accepted; nothing else about this call is checked.
    ListSerialPorts(nullptr, Ports->all());

    bool sawHeld = false;
    for (const PortProbe &p : ProbeSerialPorts(Ports->all()))
        if (p.number == 230) {
            sawHeld = true;
            EXPECT_EQ(p.state, PortState::InUse);
            EXPECT_EQ(p.device, held.device());
        }
    EXPECT_TRUE(sawHeld);
    other.close();
    Ports->setConfigured({});
}

TEST_F(PortList, DeviceWithoutPermissionIsToldApart)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    QTemporaryDir dir;
    const QString device = dir.filePath(QStringLiteral("ttyLocked"));
    QFile f(device);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // An existing file with every permission bit cleared must be told apart from a missing device.
    f.setPermissions(QFileDevice::Permissions());
    EXPECT_EQ(ProbePort(device), PortState::NoPermission);
}

TEST_F(PortList, RunMappingTakesANumberAboveTheFixedRuleAndSelectsTheSimulatedPort)
{
    const QString name = UseSimulatedPort(*Ports, *ALL, QStringLiteral("/dev/pts/simulated"));
    const int n = PortNumberOf(name);
    // The run mapping takes a number above 96, the last one the fixed rule covers, and no higher
    // than HighestPortNumber.
    EXPECT_GE(n, 97);
    EXPECT_LE(n, HighestPortNumber);
    EXPECT_EQ(PortDevicePath(*Ports, n), QStringLiteral("/dev/pts/simulated"));
    EXPECT_EQ(ALL->PortName, name);
    EXPECT_TRUE(IsSimulatedPort(*Ports, name));
    EXPECT_FALSE(IsSimulatedPort(*Ports, QStringLiteral("COM1")));
    // Asking again for the same device returns the name already given rather than a second number.
    EXPECT_EQ(AddRunPortMapping(*Ports, QStringLiteral("/dev/pts/simulated")), name) << "one device, one name";
}

TEST_F(PortList, SimulatedPortOptionSelectsItsPortForThisRunOnly)
{
    ALL->PortName = QStringLiteral("COM3");
    const QString name = UseSimulatedPort(*Ports, *ALL, QStringLiteral("/dev/pts/77"));
    EXPECT_EQ(ALL->PortName, name);
    EXPECT_EQ(PortDevicePath(*Ports, PortNumberOf(name)), QStringLiteral("/dev/pts/77"));
    ForgetSimulatedPort(*Ports, *ALL);
    EXPECT_EQ(ALL->PortName, QStringLiteral("COM3")) << "SysInfo.Ini keeps the port chosen before";

    // A second simulated radio after the first keeps the real port; no port before is none.
    UseSimulatedPort(*Ports, *ALL, QStringLiteral("/dev/pts/77"));
    // The second call starts from the first call's simulated name, yet forgetting still restores
    // COM3, the port chosen before any simulated one.
    UseSimulatedPort(*Ports, *ALL, QStringLiteral("/dev/pts/78"));
    ForgetSimulatedPort(*Ports, *ALL);
    EXPECT_EQ(ALL->PortName, QStringLiteral("COM3"));
    ALL->PortName.clear();
    UseSimulatedPort(*Ports, *ALL, QStringLiteral("/dev/pts/79"));
    ForgetSimulatedPort(*Ports, *ALL);
    EXPECT_TRUE(ALL->PortName.isEmpty()) << "not the real port of an earlier run";
}

} // namespace

namespace {

TEST_F(PortList, PortsSectionOfSysInfoMapsPortsAtStartUp)
{
    QFile ini(pathOf(QStringLiteral("SysInfo.Ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // COM300 and Name=x are not kept, as the count of 2 below shows; spaces around '=' and a
    // lower-case key, as in com200, are still read.
    ini.write("[SysInfo]\r\nCom=COM200\r\n[Ports]\r\ncom200 = /dev/rfcomm0\r\nCOM7=/dev/ttyX\r\nCOM300=/dev/far\r\nName=x\r\n");
    ini.close();
    // The database object is rebuilt on the same directory so that its start-up reads the file
    // just written.
    db.reset();
    db = std::make_unique<TfMaindb>(dir.path());
    EXPECT_EQ(PortDevicePath(*Ports, 200), QStringLiteral("/dev/rfcomm0"));
    EXPECT_EQ(PortDevicePath(*Ports, 7), QStringLiteral("/dev/ttyX"));
    EXPECT_EQ(ReadPortOverrides(pathOf(QStringLiteral("SysInfo.Ini"))).size(), 2);
    EXPECT_TRUE(ReadPortOverrides(pathOf(QStringLiteral("Missing.Ini"))).isEmpty());
    Ports->setConfigured({});
}

} // namespace
