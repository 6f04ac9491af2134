// What a pseudo-terminal cannot do: line errors and a port that never drains, raised by an
// in-process port in front of the same simulated radio; and a radio that falls silent at a
// chosen command, counted exactly.

#include "RadioCodeplug.h"
#include "RadioTestSupport.h"

#include "app/Globals.h"
#include "app/TALL.h"
#include "i18n/TLanguage.h"
#include "radio/ReadBackTransfer.h"
#include "radio/ReadTransfer.h"
#include "radio/WriteTransfer.h"
#include "support/CoreFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstring>
#include <memory>

namespace {

const QString WakeUp = QStringLiteral("02 50 52 4F 47 52 41 4D");

enum class TransferKind { Read, Write, ReadBack };

class LineErrors : public CoreFixture
{
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        ALL->PortName = QStringLiteral("COM1");
    }

    InProcessPort *radioPort(const RadioSim::Options &options = {})
    {
        auto *port = new InProcessPort(options);
        const QByteArray bytes = TestCodeplug::Programmed().memory().bytes;
        std::memcpy(port->radio().memory().data(), bytes.constData(), size_t(bytes.size()));
        return port;
    }

    // A transfer of this kind on the port; the read-back expects what a write of the codeplug
    // in memory sends.
    static std::unique_ptr<TransferLink> transfer(TransferKind kind, InProcessPort *port)
    {
        if (kind == TransferKind::Read)
            return std::make_unique<ReadTransfer>(port);
        if (kind == TransferKind::Write)
            return std::make_unique<WriteTransfer>(port);
        auto readBack = std::make_unique<ReadBackTransfer>(port);
        WritePlan plan;
        EXPECT_TRUE(EncodeWritePlan(plan));
        readBack->Expect(plan);
        return readBack;
    }

    // Raises a line error after these frames (counted over the whole dialog).
    static void lineErrorsAt(InProcessPort *port, QList<int> frames)
    {
        port->onFrame = [port, frames](int n) {
            if (frames.contains(n))
                port->raiseLineError();
        };
    }
};

TEST_F(LineErrors, FirstLineErrorOfAReadRestartsSilently)
{
    InProcessPort *port = radioPort();
    lineErrorsAt(port, {10});
    ReadTransfer link(port);
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(RunAttempt(link));
    EXPECT_TRUE(link.ReadDone);
    EXPECT_EQ(messages.texts(), QStringList {Language->ReadOk});
    EXPECT_EQ(port->log().count(WakeUp), 2);
    EXPECT_GE(clock.elapsed(), 500 + 500) << "the restart waits 500 ms, then acts as the click";
}

TEST_F(LineErrors, LaterLineErrorOfAReadReportsComErrorAndChangesNothing)
{
    InProcessPort *port = radioPort();
    // The second attempt starts over with the wake-up; hit it in its records too.
    lineErrorsAt(port, {10, 20 + 12});
    const MemorySnapshot before = MemorySnapshot::take();
    ReadTransfer link(port);
    ASSERT_TRUE(RunAttempt(link));
    EXPECT_FALSE(link.ReadDone);
    EXPECT_FALSE(ApplyRead(link.CompletedRead()));
    EXPECT_EQ(messages.texts(), QStringList {Language->ComError});
    EXPECT_EQ(port->log().count(WakeUp), 2);
    EXPECT_EQ(MemorySnapshot::take(), before);
}

TEST_F(LineErrors, WriteReportsALineErrorAtOnceWithoutRestart)
{
    // In the handshake, and among the records.
    for (int frame : {1, 10}) {
        messages.clear();
        InProcessPort *port = radioPort();
        lineErrorsAt(port, {frame});
        TestCodeplug::Programmed().load();
        WriteTransfer link(port);
        ASSERT_TRUE(RunAttempt(link)) << frame;
        EXPECT_FALSE(link.WriteDone);
        ASSERT_EQ(messages.count(), 1) << frame;
        EXPECT_EQ(messages.asked().first().text, Language->ComError);
        EXPECT_EQ(messages.asked().first().type, int(MsgInformation));
        EXPECT_EQ(port->log().count(WakeUp), 1);
        EXPECT_LE(port->log().size(), frame + 1) << "the worker stops at the failed step";
        EXPECT_TRUE(link.okEnabled());
    }
}

TEST_F(LineErrors, NoLineErrorIsRaisedOutsideAnAttempt)
{
    InProcessPort *port = radioPort();
    ReadTransfer link(port);
    link.FormShow();
    port->raiseLineError();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 700)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(port->log().isEmpty()) << "no restart without an attempt";
    link.FormClose();
}

struct SilenceCase
{
    TransferKind kind;
    long silentAfter; // commands answered before the radio falls silent
};

std::string caseName(TransferKind kind, long number)
{
    const char *names[] = {"Read", "Write", "ReadBack"};
    return names[int(kind)] + std::to_string(number);
}

class SilentRadio : public LineErrors, public ::testing::WithParamInterface<SilenceCase>
{
};

// Every acknowledge exchange is bounded like a reply: the attempt ends in "ComError" with
// Retry and Cancel instead of waiting for the user.
TEST_P(SilentRadio, AtAnAcknowledgeEndsInComErrorWithRetryAndCancel)
{
    const SilenceCase c = GetParam();
    RadioSim::Options options;
    options.silentAfter = c.silentAfter;
    InProcessPort *port = radioPort(options);
    TestCodeplug::Programmed().load();
    const MemorySnapshot before = MemorySnapshot::take();
    QElapsedTimer clock;
    clock.start();
    qint64 unansweredAt = -1;
    port->onFrame = [&](int n) {
        if (n == c.silentAfter + 1)
            unansweredAt = clock.elapsed();
    };
    std::unique_ptr<TransferLink> link = transfer(c.kind, port);
    ASSERT_TRUE(RunAttempt(*link, 10000)) << "the wait has a bound";
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.asked().first().text, Language->ComError);
    EXPECT_EQ(messages.asked().first().type, int(MsgRetryCancel));
    ASSERT_GE(unansweredAt, 0);
    EXPECT_GE(clock.elapsed() - unansweredAt, 990) << "an acknowledge is given as long as a write's reply";
    const QStringList log = port->log();
    ASSERT_EQ(log.size(), c.silentAfter + 1) << "nothing after the unanswered frame";
    EXPECT_EQ(log.last(), QStringLiteral("06"));
    EXPECT_TRUE(link->okEnabled());
    if (const auto *read = qobject_cast<ReadTransfer *>(link.get()))
        EXPECT_FALSE(ApplyRead(read->CompletedRead()));
    EXPECT_EQ(MemorySnapshot::take(), before);
}

INSTANTIATE_TEST_SUITE_P(Acknowledges, SilentRadio,
                         ::testing::Values(SilenceCase {TransferKind::Read, 2}, SilenceCase {TransferKind::Read, 4},
                                           SilenceCase {TransferKind::Write, 2}, SilenceCase {TransferKind::ReadBack, 2},
                                           SilenceCase {TransferKind::ReadBack, 4}),
                         [](const auto &info) { return caseName(info.param.kind, info.param.silentAfter); });

TEST_F(LineErrors, CancelEndsTheWaitForAnAcknowledgeAtOnce)
{
    RadioSim::Options silentAfterIdentity;
    silentAfterIdentity.silentAfter = 2;
    InProcessPort *port = radioPort(silentAfterIdentity);
    auto link = std::make_unique<ReadTransfer>(port);
    ReadTransfer *read = link.get();
    port->onFrame = [read](int n) {
        if (n == 3)
            QTimer::singleShot(100, read, [read] { read->btnCancelClick(); });
    };
    ASSERT_TRUE(RunAttempt(*link, 10000));
    EXPECT_EQ(port->log().size(), 3);
    EXPECT_FALSE(link->workerRunning());
    QElapsedTimer clock;
    clock.start();
    link.reset();
    EXPECT_LT(clock.elapsed(), 500);
    EXPECT_TRUE(messages.texts().isEmpty());
}

// The write and the read-back report a line error at once; in the handshake of a silent radio
// that ends the attempt, which the quiet handshake time-out would not.
TEST_F(LineErrors, LineErrorInASilentHandshakeEndsTheAttemptOfAWriteOrReadBack)
{
    for (TransferKind kind : {TransferKind::Write, TransferKind::ReadBack}) {
        SCOPED_TRACE(caseName(kind, 0));
        messages.clear();
        RadioSim::Options silent;
        silent.silentAfter = 0;
        InProcessPort *port = radioPort(silent);
        lineErrorsAt(port, {1});
        TestCodeplug::Programmed().load();
        std::unique_ptr<TransferLink> link = transfer(kind, port);
        ASSERT_TRUE(RunAttempt(*link, 6000)) << "the handshake's time-out does not leave it hanging";
        EXPECT_EQ(messages.texts(), QStringList {Language->ComError});
        EXPECT_TRUE(link->okEnabled());
        EXPECT_EQ(port->log().size(), 1);
    }
}

// A port whose output never drains: the end of the transfer gives up after its checks.
class StuckOutputPort : public InProcessPort
{
public:
    using InProcessPort::InProcessPort;
    qint64 unsentCount() const override { return 1; }
};

TEST_F(LineErrors, OutputThatNeverDrainsIsGivenUpAfterItsChecks)
{
    auto *port = new StuckOutputPort;
    const QByteArray bytes = TestCodeplug::Programmed().memory().bytes;
    std::memcpy(port->radio().memory().data(), bytes.constData(), size_t(bytes.size()));
    ReadTransfer link(port);
    QElapsedTimer clock;
    qint64 endSentAt = -1;
    port->onFrame = [&](int) {
        if (port->log().last() == QStringLiteral("45"))
            endSentAt = clock.elapsed();
    };
    clock.start();
    ASSERT_TRUE(RunAttempt(link, 20000));
    EXPECT_TRUE(link.ReadDone);
    EXPECT_EQ(messages.texts(), QStringList {Language->ReadOk});
    ASSERT_GE(endSentAt, 0);
    EXPECT_GE(clock.elapsed() - endSentAt, 100 * 50 - 100) << "100 checks, 50 ms apart";
}

} // namespace
