// The command-line tool's radio commands against the simulated radio.

#include "RadioCodeplug.h"
#include "RadioTestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "support/CoreFixture.h"

#include <gtest/gtest.h>

namespace {

struct CliRun
{
    int exitCode = -1;
    QString errors;
    QString output;
};

CliRun cli(const QStringList &args)
{
    QProcess p;
    p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/zq410-cli"), args);
    p.waitForFinished(30000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError()),
            QString::fromUtf8(p.readAllStandardOutput())};
}

class CliRadio : public CoreFixture
{
};

TEST_F(CliRadio, ReadThenWriteBackOverADevicePath)
{
    QTemporaryDir dir;
    SimulatedRadio radio({}, TestCodeplug().memory().bytes);
    ASSERT_TRUE(radio.started());
    const QString file = dir.filePath(QStringLiteral("radio.dat"));
    const CliRun read = cli({QStringLiteral("read"), QStringLiteral("--port"), radio.device(), QStringLiteral("-o"), file});
    ASSERT_EQ(read.exitCode, 0) << read.errors.toStdString();
    EXPECT_TRUE(read.errors.contains(QStringLiteral("read 22/22"))) << "progress on standard error";
    EXPECT_EQ(QFile(file).size(), 992);

    const CliRun dump = cli({QStringLiteral("dump"), file});
    EXPECT_TRUE(dump.output.contains(QStringLiteral("400 - 420MHz"))) << dump.output.toStdString();

    const CliRun write = cli({QStringLiteral("write"), file, QStringLiteral("--port"), radio.device()});
    EXPECT_EQ(write.exitCode, 0) << write.errors.toStdString();
}

// A blank radio reads as the model that answered, with its default band, and says so on
// standard error; a file whose identity names the other model's band is written with the
// model's default band, said the same way.
TEST_F(CliRadio, DefaultBandInsteadOfAForeignOneIsNotedOnStandardError)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("blank.dat"));
    SimulatedRadio blank({}, RadioMemory().bytes);
    ASSERT_TRUE(blank.started());
    const CliRun read = cli({QStringLiteral("read"), QStringLiteral("--port"), blank.device(), QStringLiteral("-o"), file});
    ASSERT_EQ(read.exitCode, 0) << read.errors.toStdString();
    EXPECT_TRUE(read.errors.contains(QStringLiteral("ZQ-410(UHF)")) && read.errors.contains(QStringLiteral("450 - 470MHz")))
        << read.errors.toStdString();
    const CliRun dump = cli({QStringLiteral("dump"), file});
    ASSERT_EQ(dump.exitCode, 0) << dump.errors.toStdString();
    EXPECT_TRUE(dump.output.contains(QStringLiteral("5917")) && dump.output.contains(QStringLiteral("450 - 470MHz")))
        << dump.output.toStdString();
    EXPECT_TRUE(dump.errors.isEmpty()) << "the saved file needs no note: " << dump.errors.toStdString();

    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    ASSERT_EQ(bytes.size(), 992);
    bytes[0x3D2] = char(0xF0); // 150 - 174MHz, a VHF band
    f.seek(0);
    f.write(bytes);
    f.close();
    SimulatedRadio radio;
    ASSERT_TRUE(radio.started());
    const CliRun write = cli({QStringLiteral("write"), file, QStringLiteral("--port"), radio.device()});
    ASSERT_EQ(write.exitCode, 0) << write.errors.toStdString();
    EXPECT_TRUE(write.errors.contains(QStringLiteral("450 - 470MHz"))) << write.errors.toStdString();
    radio.stop();
    EXPECT_EQ(quint8(radio.image().at(0x3D2)), 0xF4) << "the radio gets the model's default band";
}

TEST_F(CliRadio, OtherModelIsWrittenOnlyWhenForced)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("new.dat"));
    ASSERT_EQ(cli({QStringLiteral("new"), QStringLiteral("-o"), file}).exitCode, 0);
    SimulatedRadio radio({QStringLiteral("--code"), QStringLiteral("5918")});
    ASSERT_TRUE(radio.started());
    const QStringList args {QStringLiteral("write"), file, QStringLiteral("--port"), radio.device()};
    EXPECT_EQ(cli(args).exitCode, 1);
    EXPECT_EQ(cli(args + QStringList {QStringLiteral("--force")}).exitCode, 0);
}

struct SilentCase
{
    bool write;
    const char *silentAfter; // commands answered before the radio falls silent
};

class CliSilentRadio : public CliRadio, public ::testing::WithParamInterface<SilentCase>
{
};

// A radio that falls silent at an acknowledge exchange ends the command with a failure, well
// before a user would give up on it.
TEST_P(CliSilentRadio, AtAnAcknowledgeFailsWithinItsBound)
{
    const SilentCase c = GetParam();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("radio.dat"));
    if (c.write)
        ASSERT_EQ(cli({QStringLiteral("new"), QStringLiteral("-o"), file}).exitCode, 0);
    SimulatedRadio radio({QStringLiteral("--silent-after"), QString::fromLatin1(c.silentAfter)});
    ASSERT_TRUE(radio.started());
    const QStringList args = c.write ? QStringList {QStringLiteral("write"), file, QStringLiteral("--port"), radio.device()}
                                     : QStringList {QStringLiteral("read"), QStringLiteral("--port"), radio.device(),
                                                    QStringLiteral("-o"), file};
    QElapsedTimer clock;
    clock.start();
    const CliRun run = cli(args);
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_EQ(run.exitCode, 1) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(c.write ? QStringLiteral("was not written") : QStringLiteral("was not read")))
        << run.errors.toStdString();
    if (!c.write)
        EXPECT_FALSE(QFile::exists(file));
    radio.stop();
    EXPECT_EQ(radio.log().last(), QStringLiteral("06")) << "the unanswered frame was an acknowledge";
}

INSTANTIATE_TEST_SUITE_P(Acknowledges, CliSilentRadio,
                         ::testing::Values(SilentCase {false, "2"}, SilentCase {false, "4"}, SilentCase {true, "2"}),
                         [](const auto &info) {
                             return std::string(info.param.write ? "Write" : "Read") + info.param.silentAfter;
                         });

TEST_F(CliRadio, PortThatCannotBeOpenedOrUsageErrorsFail)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("out.dat"));
    const CliRun bad = cli({QStringLiteral("read"), QStringLiteral("--port"), QStringLiteral("COMx"), QStringLiteral("-o"), file});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(cli({QStringLiteral("read"), QStringLiteral("-o"), file}).exitCode, 2);
    EXPECT_EQ(cli({QStringLiteral("write"), QStringLiteral("--port"), QStringLiteral("COM1")}).exitCode, 2);
    const CliRun ports = cli({QStringLiteral("ports")});
    EXPECT_EQ(ports.exitCode, 0);
}

} // namespace
