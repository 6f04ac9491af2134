// The session on a thread of its own, against the in-process radio in real time: what reaches
// the owner and when, and that Cancel and hold take effect at once.

#include "RadioCodeplug.h"
#include "RadioTestSupport.h"

#include "core/app/Globals.h"
#include "core/base/TALL.h"
#include "core/radio/RadioSession.h"
#include "core/radio/TransferMessages.h"
#include "support/CoreFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <optional>

namespace {

// Each test starts with the programmed test codeplug loaded, so writes are built from it and
// benches can be given its memory.
class Session : public CoreFixture
{
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        TestCodeplug::Programmed().load();
    }

    // Opens the port and waits for the open to be reported.
    static bool open(RadioSession &session, std::optional<TransferOutcome> &last)
    {
        // Connected before open() so the open's own report is caught; last keeps the latest
        // outcome.
        QObject::connect(&session, &RadioSession::finished, [&last](const TransferOutcome &o) { last = o; });
        session.open(QStringLiteral("bench"), true);
        // qWaitFor runs the event loop, so signals queued from the session's thread are delivered;
        // this gives false after 5 s, or if the open did not end Done.
        return QTest::qWaitFor([&] { return last.has_value(); }, 5000) && last->end == TransferEnd::Done;
    }
};

TEST_F(Session, QuestionsAreAskedOnTheOwnersThreadAndTheOutcomeComesBackThere)
{
    RadioSim::Options o;
    // Radio code 5918 is not the codeplug's model, so the write must ask askWriteToOtherModel
    // before it goes on.
    o.modelCode = "5918";
    RadioBench bench(RadioBench::Time::Real, o);
    RadioSession session(TransferCatalogue(*MacList), bench.factory());
    bool askedHere = false;
    QString askedCode;
    session.askWriteToOtherModel = [&](const QString &code) {
        // Notes whether the question ran on the application's main thread.
        askedHere = QThread::currentThread() == QCoreApplication::instance()->thread();
        askedCode = code;
        return true;
    };
    QList<int> positions;
    bool progressHere = true;
    QObject::connect(&session, &RadioSession::progressChanged, [&](int position, int) {
        // Stays true only if every progress signal arrived on the main thread.
        progressHere = progressHere && QThread::currentThread() == QCoreApplication::instance()->thread();
        positions << position;
    });
    std::optional<TransferOutcome> last;
    ASSERT_TRUE(open(session, last));
    EXPECT_TRUE(bench.portOpen());
    // Cleared so that the wait below sees only the write's outcome, not the open's.
    last.reset();
    session.write(WriteJobOf(*Document, *FrqList, *Language, true));
    ASSERT_TRUE(QTest::qWaitFor([&] { return last.has_value(); }, 15000));
    EXPECT_EQ(last->end, TransferEnd::Done);
    EXPECT_EQ(last->verifyEnd, TransferEnd::Done);
    EXPECT_TRUE(askedHere);
    EXPECT_EQ(askedCode, QStringLiteral("5918"));
    EXPECT_TRUE(progressHere);
    EXPECT_EQ(positions.last(), 24) << "the verify's bar, full";
    session.stop();
    EXPECT_FALSE(bench.portOpen()) << "the port closes with the session";
}

// Whatever the session waits for, stop() ends it at once and nothing is reported after it.
TEST_F(Session, StopEndsAnyWaitAtOnce)
{
    // silentAfter is the number of frames the radio answers before it falls silent; stopAfterMs
    // places the stop inside the wait the case names.
    const struct
    {
        const char *what;
        long silentAfter;
        int stopAfterMs; // after the last frame the radio saw
    } cases[] = {
        {"the pause after a silent handshake", 0, 800},
        {"the wait for an acknowledge", 2, 300},
        {"the wait for a record", 3, 50},
    };
    for (const auto &c : cases) {
        RadioSim::Options o;
        o.silentAfter = c.silentAfter;
        RadioBench bench(RadioBench::Time::Real, o, TestCodeplug::Programmed().memory().bytes);
        // Held by pointer so each pass builds a fresh session against its own bench.
        auto session = std::make_unique<RadioSession>(TransferCatalogue(*MacList), bench.factory());
        std::optional<TransferOutcome> last;
        ASSERT_TRUE(open(*session, last)) << c.what;
        last.reset();
        session->read();
        // Once the radio has logged more than silentAfter frames, the session has sent the frame
        // that goes unanswered and is waiting.
        ASSERT_TRUE(QTest::qWaitFor([&] { return bench.log().size() > c.silentAfter; }, 5000)) << c.what;
        QTest::qWait(c.stopAfterMs);
        QElapsedTimer clock;
        clock.start();
        session->stop();
        // Far below the pause or time-out it was waiting in (2.5 s, 1 s), with room for a loaded
        // machine and the sanitizers.
        EXPECT_LT(clock.elapsed(), 600) << c.what;
        // The frame count is taken after stop(); 100 ms later there must be no new frame, no
        // outcome and no message.
        const qsizetype frames = bench.log().size();
        QTest::qWait(100);
        EXPECT_FALSE(last.has_value()) << c.what;
        EXPECT_EQ(bench.log().size(), frames) << c.what;
        EXPECT_FALSE(bench.portOpen()) << c.what;
        // The fixture's record of shown messages must stay empty: stop() reports nothing to the
        // user.
        EXPECT_TRUE(messages.texts().isEmpty()) << c.what;
    }
}

TEST_F(Session, HoldKeepsTheNextFrameBackUntilReleased)
{
    RadioBench bench(RadioBench::Time::Real, {}, TestCodeplug::Programmed().memory().bytes);
    RadioSession session(TransferCatalogue(*MacList), bench.factory());
    std::optional<TransferOutcome> last;
    ASSERT_TRUE(open(session, last));
    last.reset();
    session.write(WriteJobOf(*Document, *FrqList, *Language, false));
    // Ten logged frames put the write among its records, where hold has frames to keep back.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bench.log().size() >= 10; }, 5000));
    EXPECT_EQ(session.stage(), TransferStage::Writing);
    session.hold(true);
    const qsizetype held = bench.log().size();
    QTest::qWait(300);
    // One frame may already be under way when hold is set, so one extra frame is allowed.
    EXPECT_LE(bench.log().size(), held + 1) << "at most the frame under way";
    EXPECT_FALSE(last.has_value());
    session.hold(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return last.has_value(); }, 10000));
    EXPECT_EQ(last->end, TransferEnd::Done);
    // Once the write has finished, the session is back at Idle.
    EXPECT_EQ(session.stage(), TransferStage::Idle);
}

} // namespace
