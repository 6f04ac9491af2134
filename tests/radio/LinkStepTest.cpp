// Every step of the link against the simulated radio in scripted time: the frames, the pauses
// and the time-outs as the radio sees them, and what each fault at each step ends in.

#include "RadioCodeplug.h"
#include "RadioTestSupport.h"

#include "core/app/Globals.h"
#include "core/codeplug/CodeplugCheck.h"
#include "core/base/TALL.h"
#include "core/codec/MemoryMap.h"
#include "core/codeplug/Codeplug.h"
#include "core/i18n/TLanguage.h"
#include "core/radio/TransferControl.h"
#include "core/radio/TransferMessages.h"
#include "core/radio/WritePlan.h"
#include "core/values/TMacList.h"
#include "support/CoreFixture.h"

namespace {

// The wake-up frame as the bench log records it. Counting it in a log tells how many attempts
// began from the start of the dialog.
const QString WakeUp = QStringLiteral("02 50 52 4F 47 52 41 4D");

// Frames of a 16-channel model: the handshake (wake-up, identity, acknowledge), then per read
// record R, 06, R, 06; per written record W, W; then E.
constexpr int HandshakeFrames = 3;
// With 24 records this is 3 + 96 + 1 = 100 frames. Record k (from 0) occupies frames 4 + 4k to 7 +
// 4k, so the last record ends at frame 99 and the E is frame 100.
constexpr int ReadFrames = HandshakeFrames + 4 * 24 + 1;
// With 24 records this is 3 + 48 + 1 = 52 frames, so a verify's own wake-up is frame 53.
constexpr int WriteFrames = HandshakeFrames + 2 * 24 + 1;

// Builds a list holding `times` copies of `pause`, used to describe runs of equal pauses.
QList<qint64> repeat(qint64 pause, int times)
{
    return QList<qint64>(times, pause);
}

// Open, the click, the wake-up and its letters, before the identity query and before the worker.
QList<qint64> handshakePauses(qint64 click)
{
    // Yields 10 pauses: the click, 200 ms, six 2 ms gaps and two 5 ms pauses. The port-opening
    // pause is not included; callers prepend it. The write drops the click with mid(1) and puts
    // its own pauses in front.
    return QList<qint64> {click, 200} + repeat(2, 6) + QList<qint64> {5, 5};
}

// Loads the programmed codeplug before every test, so every WriteJobOf(*Document, ...) below
// encodes that codeplug, and a read can be compared with it.
class LinkSteps : public CoreFixture
{
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        TestCodeplug::Programmed().load();
    }

    // Builds default simulator options and lets a lambda change some of them. This keeps the
    // option tweaks of table-driven cases inside their aggregate initializers.
    static RadioSim::Options options(std::function<void(RadioSim::Options &)> change = {})
    {
        RadioSim::Options o;
        if (change)
            change(o);
        return o;
    }

    static QByteArray programmed() { return TestCodeplug::Programmed().memory().bytes; }

    // The records of the programmed radio in the order of a read.
    static QVector<Record> programmedRecords()
    {
        // Lays the programmed bytes out as radio memory, walks the read map of model "5917" in its
        // order, and collects the record at each address. The result is what a complete read of
        // the programmed radio must return.
        RadioMemory memory;
        memory.bytes = programmed();
        QVector<Record> records;
        const MemoryMap map(*MacList->FindByCode(QStringLiteral("5917")));
        for (const MapRecord &place : map.Read())
            records << memory.at(place.address);
        return records;
    }
};

TEST_F(LinkSteps, ReadSendsTheProtocolsFramesWithItsPausesAndReturnsTheRecords)
{
    // Scripted time means every pause is recorded exactly rather than waited for, so the lists of
    // pauses can be compared for equality.
    RadioBench bench(RadioBench::Time::Scripted, options(), programmed());
    BenchLink l(bench);
    const TransferOutcome outcome = l.read();
    ASSERT_EQ(outcome.end, TransferEnd::Done);
    EXPECT_EQ(outcome.model, MacList->FindByCode(QStringLiteral("5917")));
    EXPECT_EQ(outcome.records, programmedRecords());
    // The pauses are 50 ms to open the port, the handshake with a 500 ms click, and then 1 + 4 *
    // 24 = 97 pauses of 5 ms.
    EXPECT_EQ(bench.log(), ExpectedReadFrames());
    // 5 ms after every answer of the read protocol: the first acknowledge and four a record.
    EXPECT_EQ(bench.pauses(), (QList<qint64> {50} + handshakePauses(500) + repeat(5, 1 + 4 * 24)));
    // The expected bar positions are 0, then 1 to 22, then 22 twice for records 23 and 24. That is
    // 25 positions with a maximum of 22, although there are 24 records.
    QList<int> positions {0};
    for (int p = 1; p <= 24; ++p)
        positions << std::min(p, 22);
    EXPECT_EQ(l.listener.positions, positions) << "the bar is full two records early and never beyond";
    EXPECT_EQ(l.listener.maximum, 22);
    EXPECT_TRUE(messages.texts().isEmpty()) << "the link itself shows nothing";
}

TEST_F(LinkSteps, WriteSendsEveryRecordWithThePausesOfTheProtocol)
{
    // The bench starts without the programmed memory, so the records compared afterwards can only
    // have got there by the write.
    RadioBench bench(RadioBench::Time::Scripted);
    BenchLink l(bench);
    const WriteJob job = WriteJobOf(*Document, *FrqList, *Language, false);
    ASSERT_TRUE(job.records.has_value());
    const TransferOutcome outcome = l.write(job);
    ASSERT_EQ(outcome.end, TransferEnd::Done);
    EXPECT_FALSE(outcome.verifyEnd.has_value());
    EXPECT_EQ(Headers(bench.log()), ExpectedWriteHeaders());
    // 48 pauses of 28 ms, one after each half of the 24 records. The write's handshake takes 200
    // ms after the wake-up without the read's click, because the 450 ms click comes before the
    // attempt's 50 ms.
    EXPECT_EQ(bench.pauses(), (QList<qint64> {50, 450, 50} + handshakePauses(200).mid(1) + repeat(28, 48)))
        << "450 ms for the click, 50 ms for the attempt, 28 ms after every half";
    RadioMemory memory;
    memory.bytes = bench.memory();
    const RadioMemory expected = TestCodeplug::Programmed().memory();
    for (const WrittenRecord &r : *job.records) {
        // Spare records are left out of the comparison; only the other record kinds must match the
        // programmed memory at their address.
        if (r.kind != MapRecord::Kind::Spare) {
            EXPECT_EQ(memory.at(r.address), expected.at(r.address)) << std::hex << r.address;
        }
    }
    // A plain write passes through Writing and back to Idle only; a verifying write also passes
    // through Verifying (see the last test).
    EXPECT_EQ(l.listener.stages, (QList<TransferStage> {TransferStage::Writing, TransferStage::Idle}));
    EXPECT_EQ(l.listener.maximum, 22);
}

enum class Kind { Read, Write, Verify };
enum class Fault { Silence, LineError, Vanish, WrongAck };

// One row of the fault table. It names the fault, where it happens, and what the outcome, the log
// and the questions must then show.
struct StepCase
{
    const char *name;
    Kind kind;
    Fault fault;
    // Frames are counted over the whole dialog from 1, so for a verify they continue after the
    // write's WriteFrames.
    int frame; // the frame whose answer the fault takes the place of
    TransferEnd end;
    TransferStep step;
    int address;  // of the failed record, or -1
    // Under scripted time the wait after the unanswered frame is compared for equality with this
    // bound.
    int boundMs;  // how long the silence was waited out (0: not measured)
    // How many Retry/Cancel questions the attempt asks; each is checked to be "ComError" with
    // MsgRetryCancel.
    int retryAsked;
};

class FaultAtAStep : public LinkSteps, public ::testing::WithParamInterface<StepCase>
{
};

// One fault at one step: what the attempt ends in, what the user is asked, and that the radio
// sees nothing after the failed step.
TEST_P(FaultAtAStep, EndsTheTransferAsItShould)
{
    // Each fault kind is mapped to the simulator or bench setting that produces it at c.frame.
    const StepCase c = GetParam();
    RadioSim::Options o;
    if (c.fault == Fault::Silence)
        o.silentAfter = c.frame - 1;
    if (c.fault == Fault::WrongAck)
        o.badAck = (c.frame - HandshakeFrames) / 2 + 1; // acknowledges are every other frame from the 3rd
    RadioBench bench(RadioBench::Time::Scripted, o, programmed());
    if (c.fault == Fault::LineError)
        bench.lineErrorAfter({c.frame});
    if (c.fault == Fault::Vanish)
        bench.vanishAfter(c.frame);
    BenchLink l(bench);
    const MemorySnapshot before = MemorySnapshot::take();
    // A verify is a write whose job asks for a read-back, so the write's own outcome is checked
    // separately from verifyEnd.
    TransferOutcome outcome = c.kind == Kind::Read ? l.read() : l.write(WriteJobOf(*Document, *FrqList, *Language, c.kind == Kind::Verify));
    if (c.kind == Kind::Verify) {
        ASSERT_EQ(outcome.end, TransferEnd::Done) << "the write itself went through";
        ASSERT_TRUE(outcome.verifyEnd.has_value());
        EXPECT_EQ(*outcome.verifyEnd, c.end);
        // Only the first two lines of the result message are compared: a successful write followed
        // by the note that the verify was not done.
        EXPECT_EQ(WriteResultMessage(outcome, WriteJobOf(*Document, *FrqList, *Language, true), ALL->PortName, *Ports, *Language, CurrentCheckTexts().settings).section(QLatin1Char('\n'), 0, 1),
                  Language->WriteOk + QLatin1Char('\n') + Language->VerifyNotDone);
    } else {
        EXPECT_EQ(outcome.end, c.end);
        EXPECT_EQ(outcome.step, c.step);
        EXPECT_EQ(outcome.address, c.address);
        // A failed read must hand back no records; records come only with Done.
        EXPECT_TRUE(outcome.records.isEmpty() || outcome.end == TransferEnd::Done);
    }
    EXPECT_EQ(messages.count(), c.retryAsked);
    for (const auto &asked : messages.asked()) {
        EXPECT_EQ(asked.text, Language->ComError);
        EXPECT_EQ(asked.type, int(MsgRetryCancel));
    }
    const QStringList log = bench.log();
    // The faulted frame is the last one the radio ever sees.
    EXPECT_EQ(log.size(), c.frame) << "nothing after the failed step";
    // A verify shows two wake-ups, the write's and the read-back's. More than that would mean the
    // fault caused a restart.
    EXPECT_EQ(log.count(WakeUp), c.kind == Kind::Verify ? 2 : 1) << "no restart";
    if (c.boundMs > 0) {
        // The time from sending the faulted frame to the end of the attempt. In the table this is
        // 1000 ms for an acknowledge and for a written record, and 100 ms for a read record.
        EXPECT_EQ(bench.elapsed() - bench.frameTime(c.frame), c.boundMs) << "the step's time-out";
    }
    // A handshake that gets no answer ends with a 2500 ms pause before the question is asked.
    if (c.fault == Fault::Silence && (c.step == TransferStep::WakeUp || c.step == TransferStep::Identity)) {
        EXPECT_EQ(bench.pauses().last(), 2500) << "2.5 s before the question after a silent handshake";
    }
    // No fault at any step may change the application's memory.
    EXPECT_EQ(MemorySnapshot::take(), before);
}

// The verify's frames start at V + 1; for example, V + 4 is the read-back's first record request.
constexpr int V = WriteFrames; // frames before the verify's wake-up

// In this table a line error on a write or verify ends in Failed with no question. A wrong
// acknowledge also ends in Failed, and a vanished port ends in PortLost with no question. Silence
// always ends in NotAnswered with one Retry/Cancel question.
INSTANTIATE_TEST_SUITE_P(
    Steps, FaultAtAStep,
    ::testing::Values(
        StepCase {"ReadSilentAtWakeUp", Kind::Read, Fault::Silence, 1, TransferEnd::NotAnswered, TransferStep::WakeUp, -1, 0, 1},
        StepCase {"ReadSilentAtIdentity", Kind::Read, Fault::Silence, 2, TransferEnd::NotAnswered, TransferStep::Identity, -1, 0, 1},
        StepCase {"ReadSilentAtFirstAck", Kind::Read, Fault::Silence, 3, TransferEnd::NotAnswered, TransferStep::Acknowledge, -1, 1000, 1},
        StepCase {"ReadSilentAtRecord", Kind::Read, Fault::Silence, 4, TransferEnd::NotAnswered, TransferStep::Record, 0x0000, 100, 1},
        StepCase {"ReadSilentAtRecordAck", Kind::Read, Fault::Silence, 5, TransferEnd::NotAnswered, TransferStep::Acknowledge, 0x0000, 1000, 1},
        StepCase {"ReadSilentAtLastRecord", Kind::Read, Fault::Silence, ReadFrames - 2, TransferEnd::NotAnswered, TransferStep::Record, 0x02B8, 100, 1},
        StepCase {"WriteSilentAtWakeUp", Kind::Write, Fault::Silence, 1, TransferEnd::NotAnswered, TransferStep::WakeUp, -1, 0, 1},
        StepCase {"WriteSilentAtIdentity", Kind::Write, Fault::Silence, 2, TransferEnd::NotAnswered, TransferStep::Identity, -1, 0, 1},
        StepCase {"WriteSilentAtAck", Kind::Write, Fault::Silence, 3, TransferEnd::NotAnswered, TransferStep::Acknowledge, -1, 1000, 1},
        StepCase {"WriteSilentAtRecord", Kind::Write, Fault::Silence, 4, TransferEnd::NotAnswered, TransferStep::Record, 0x0000, 1000, 1},
        StepCase {"WriteSilentAtLastRecord", Kind::Write, Fault::Silence, WriteFrames - 1, TransferEnd::NotAnswered, TransferStep::Record, 0x02B8, 1000, 1},
        StepCase {"VerifySilentAtWakeUp", Kind::Verify, Fault::Silence, V + 1, TransferEnd::NotAnswered, TransferStep::WakeUp, -1, 0, 1},
        StepCase {"VerifySilentAtAck", Kind::Verify, Fault::Silence, V + 3, TransferEnd::NotAnswered, TransferStep::Acknowledge, -1, 1000, 1},
        StepCase {"VerifySilentAtRecord", Kind::Verify, Fault::Silence, V + 4, TransferEnd::NotAnswered, TransferStep::Record, -1, 100, 1},
        StepCase {"VerifySilentAtRecordAck", Kind::Verify, Fault::Silence, V + 5, TransferEnd::NotAnswered, TransferStep::Acknowledge, -1, 1000, 1},
        StepCase {"WriteLineErrorAtWakeUp", Kind::Write, Fault::LineError, 1, TransferEnd::Failed, TransferStep::WakeUp, -1, 0, 0},
        StepCase {"WriteLineErrorAtIdentity", Kind::Write, Fault::LineError, 2, TransferEnd::Failed, TransferStep::Identity, -1, 0, 0},
        StepCase {"WriteLineErrorAtAck", Kind::Write, Fault::LineError, 3, TransferEnd::Failed, TransferStep::Acknowledge, -1, 0, 0},
        StepCase {"WriteLineErrorAtRecord", Kind::Write, Fault::LineError, 10, TransferEnd::Failed, TransferStep::Record, 0x0030, 0, 0},
        StepCase {"VerifyLineErrorInHandshake", Kind::Verify, Fault::LineError, V + 1, TransferEnd::Failed, TransferStep::WakeUp, -1, 0, 0},
        StepCase {"VerifyLineErrorAtRecord", Kind::Verify, Fault::LineError, V + 8, TransferEnd::Failed, TransferStep::Record, -1, 0, 0},
        StepCase {"ReadWrongFirstAck", Kind::Read, Fault::WrongAck, 3, TransferEnd::Failed, TransferStep::Acknowledge, -1, 0, 0},
        StepCase {"ReadWrongRecordAck", Kind::Read, Fault::WrongAck, 5, TransferEnd::Failed, TransferStep::Acknowledge, 0x0000, 0, 0},
        StepCase {"WriteWrongAck", Kind::Write, Fault::WrongAck, 3, TransferEnd::Failed, TransferStep::Acknowledge, -1, 0, 0},
        StepCase {"ReadVanishesAtWakeUp", Kind::Read, Fault::Vanish, 1, TransferEnd::PortLost, TransferStep::WakeUp, -1, 0, 0},
        StepCase {"ReadVanishesAtIdentity", Kind::Read, Fault::Vanish, 2, TransferEnd::PortLost, TransferStep::Identity, -1, 0, 0},
        StepCase {"ReadVanishesAtAck", Kind::Read, Fault::Vanish, 3, TransferEnd::PortLost, TransferStep::Acknowledge, -1, 0, 0},
        StepCase {"ReadVanishesAtRecord", Kind::Read, Fault::Vanish, 40, TransferEnd::PortLost, TransferStep::Record, 0x0090, 0, 0},
        StepCase {"WriteVanishesAtRecord", Kind::Write, Fault::Vanish, 20, TransferEnd::PortLost, TransferStep::Record, 0x0080, 0, 0},
        StepCase {"VerifyVanishes", Kind::Verify, Fault::Vanish, V + 5, TransferEnd::PortLost, TransferStep::Acknowledge, -1, 0, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(LinkSteps, FirstLineErrorOfAReadRestartsItSilentlyALaterOneEndsIt)
{
    // The first, among the records: a restart after 500 ms, acting as the click.
    {
        RadioBench bench(RadioBench::Time::Scripted, options(), programmed());
        // The first line error comes after frame 10, while the records are being read. The whole
        // read is then repeated, and its frames start at log index 10.
        bench.lineErrorAfter({10});
        BenchLink l(bench);
        const TransferOutcome outcome = l.read();
        ASSERT_EQ(outcome.end, TransferEnd::Done);
        EXPECT_EQ(outcome.records, programmedRecords());
        EXPECT_TRUE(messages.texts().isEmpty());
        const QStringList log = bench.log();
        EXPECT_EQ(log.count(WakeUp), 2);
        EXPECT_EQ(log.mid(10), ExpectedReadFrames()) << "the whole read again from the wake-up";
        const QList<qint64> pauses = bench.pauses();
        // framesAtPauses records how many frames had been sent at each pause. The first pause
        // taken with 10 frames sent marks the restart.
        const int restart = int(bench.framesAtPauses().indexOf(10));
        ASSERT_GE(restart, 0);
        // The restart waits 500 ms, then pauses 500 ms as a click would, then 200 ms after the
        // wake-up's first byte.
        EXPECT_EQ(pauses.mid(restart, 3), (QList<qint64> {500, 500, 200}));
    }
    // A later one among the records: "ComError" without a question; a later one in the
    // handshake: Retry and Cancel as after silence.
    const struct
    {
        QList<int> frames;
        TransferEnd end;
        TransferStep step;
        int asked;
    } cases[] = {{{10, 10 + 12}, TransferEnd::Failed, TransferStep::Record, 0},
                 {{10, 11}, TransferEnd::NotAnswered, TransferStep::WakeUp, 1},
                 {{10, 12}, TransferEnd::NotAnswered, TransferStep::Identity, 1}};
    for (const auto &c : cases) {
        messages.clear();
        RadioBench bench(RadioBench::Time::Scripted, options(), programmed());
        bench.lineErrorAfter(c.frames);
        BenchLink l(bench);
        const TransferOutcome outcome = l.read();
        EXPECT_EQ(outcome.end, c.end) << c.frames.last();
        EXPECT_EQ(outcome.step, c.step) << c.frames.last();
        EXPECT_EQ(messages.count(), c.asked) << c.frames.last();
        // Each case must stop at its second faulted frame, with nothing sent after it.
        EXPECT_EQ(bench.log().size(), c.frames.last()) << "nothing after the failed step";
        // Shows the end as the dialog would. Only a Failed end adds "ComError" here, because the
        // NotAnswered cases have already asked their question.
        ShowEnd(outcome);
        if (c.end == TransferEnd::Failed) {
            EXPECT_EQ(messages.texts(), QStringList {Language->ComError});
        }
    }
}

TEST_F(LinkSteps, LineErrorBeforeAnAttemptIsNotCountedAgainstIt)
{
    RadioBench bench(RadioBench::Time::Scripted, options(), programmed());
    // After the end of the first read, while nothing runs.
    bench.lineErrorAfter({ReadFrames});
    BenchLink l(bench);
    ASSERT_EQ(l.read().end, TransferEnd::Done);
    ASSERT_EQ(l.link.read().end, TransferEnd::Done);
    // Two wake-ups over two reads means the second read was not restarted by the earlier line
    // error.
    EXPECT_EQ(bench.log().count(WakeUp), 2) << "the second read ran once, without a restart";
}

TEST_F(LinkSteps, RetryStartsAgainFromTheWakeUpAfterItsPause)
{
    const struct
    {
        const char *what;
        bool write;
        int silentAt;
        // The pauses expected from the first pause taken once silentAt frames have been sent. They
        // cover the question and the start of the new attempt.
        QList<qint64> pausesAfterQuestion;
    } cases[] = {
        {"read, silent handshake", false, 1, {2500, 500, 200}},
        {"read, unanswered record", false, 4, {1000, 500, 200}},
        {"write, silent handshake", true, 1, {2500, 450, 50, 200}},
        {"write, unanswered record", true, 4, {1000, 50, 200}},
    };
    for (const auto &c : cases) {
        messages.clear();
        // Answering Retry to the single question lets each case finish as Done on its second
        // attempt.
        messages.answer({ResultRetry});
        RadioBench bench(RadioBench::Time::Scripted, options([&](RadioSim::Options &o) { o.silentAt = c.silentAt; }),
                         programmed());
        BenchLink l(bench);
        const TransferOutcome outcome = c.write ? l.write(WriteJobOf(*Document, *FrqList, *Language, false)) : l.read();
        EXPECT_EQ(outcome.end, TransferEnd::Done) << c.what;
        EXPECT_EQ(messages.count(), 1) << c.what;
        EXPECT_EQ(bench.log().count(WakeUp), 2) << c.what;
        const QList<qint64> pauses = bench.pauses();
        const int after = int(bench.framesAtPauses().indexOf(c.silentAt));
        ASSERT_GE(after, 0) << c.what;
        // A silent handshake pauses first and then asks; an unanswered command asks and then
        // pauses; then the attempt starts as a new one does.
        EXPECT_EQ(pauses.mid(after, c.pausesAfterQuestion.size()), c.pausesAfterQuestion) << c.what;
        EXPECT_TRUE(std::search(pauses.cbegin(), pauses.cend(), c.pausesAfterQuestion.cbegin(),
                                c.pausesAfterQuestion.cend())
                    != pauses.cend())
            << c.what;
        if (c.silentAt == 4) {
            // When the first record goes unanswered, the bar shows 0 for the failed attempt and 0
            // again when the retry begins.
            EXPECT_TRUE(l.listener.positions.mid(0, 2) == (QList<int> {0, 0})) << c.what << ": the bar starts over";
        }
    }
}

TEST_F(LinkSteps, AnswersSplitEchoedOrFollowedByStrayBytesAreTakenAsTheyAre)
{
    const struct
    {
        const char *what;
        RadioSim::Options options;
        int strayAfter;
    } cases[] = {
        {"echo before the acknowledge", options([](RadioSim::Options &o) { o.echo = true; }), -1},
        {"answers in pieces of 5", options([](RadioSim::Options &o) { o.split = 5; }), -1},
        {"answers byte by byte", options([](RadioSim::Options &o) { o.split = 1; }), -1},
        {"a stray byte after the wake-up's acknowledge", options(), 1},
        {"a stray byte after the identity", options(), 2},
        {"a stray byte after a record", options(), 4},
    };
    for (const auto &c : cases) {
        RadioBench bench(RadioBench::Time::Scripted, c.options, programmed());
        // A value of -1 means no stray byte; a positive value adds one extra byte after the answer
        // to that frame.
        if (c.strayAfter > 0)
            bench.strayAfter(c.strayAfter);
        BenchLink l(bench);
        const TransferOutcome outcome = l.read();
        ASSERT_EQ(outcome.end, TransferEnd::Done) << c.what;
        EXPECT_EQ(outcome.records, programmedRecords()) << c.what;
        // However the answers arrive, the link sends exactly the frames of a normal read, with no
        // extra requests.
        EXPECT_EQ(bench.log(), ExpectedReadFrames()) << c.what;
    }
}

TEST_F(LinkSteps, CancelDuringAnyPauseEndsTheTransferAtOnce)
{
    const struct
    {
        const char *what;
        bool write;
        RadioSim::Options options;
        qint64 pause; // the first pause of this length is cancelled
        int retry;    // answer to "ComError"
    } cases[] = {
        {"read: port opening", false, options(), 50, 0},
        {"read: click", false, options(), 500, 0},
        {"read: after 0x02", false, options(), 200, 0},
        {"read: between the letters", false, options(), 2, 0},
        {"read: after an answer", false, options(), 5, 0},
        {"read: after a silent handshake", false, options([](RadioSim::Options &o) { o.silentAfter = 0; }), 2500, 0},
        {"read: before a Retry", false, options([](RadioSim::Options &o) { o.silentAt = 4; }), 1000, ResultRetry},
        {"write: click", true, options(), 450, 0},
        {"write: after a half", true, options(), 28, 0},
    };
    for (const auto &c : cases) {
        messages.clear();
        if (c.retry)
            messages.answer({c.retry});
        RadioBench bench(RadioBench::Time::Scripted, c.options, programmed());
        BenchLink l(bench);
        {
            // Where the pause falls in a run that is not cancelled.
            RadioBench dry(RadioBench::Time::Scripted, c.options, programmed());
            BenchLink d(dry);
            // The dry run gets its own scripted answers, with Retry where the case needs one.
            ScriptedMessages quiet;
            if (c.retry)
                quiet.answer({c.retry});
            if (c.write)
                d.write(WriteJobOf(*Document, *FrqList, *Language, false));
            else
                d.read();
            const int index = int(dry.pauses().indexOf(c.pause));
            ASSERT_GE(index, 0) << c.what;
            bench.cancelAtPause(index, &l.control);
        }
        const TransferOutcome outcome = c.write ? l.write(WriteJobOf(*Document, *FrqList, *Language, false)) : l.read();
        EXPECT_EQ(outcome.end, TransferEnd::Cancelled) << c.what;
        const QList<qint64> pauses = bench.pauses();
        // The cancelled pause must be the last pause taken, and the frame count must not grow
        // after it.
        EXPECT_EQ(pauses.last(), c.pause) << c.what << ": nothing paused after the cancelled pause";
        EXPECT_EQ(bench.log().size(), bench.framesAtPauses().last()) << c.what << ": nothing sent after it";
        // Only the Retry case asks a question before the cancel.
        EXPECT_EQ(messages.count(), c.retry ? 1 : 0) << c.what;
    }
}

struct ModelCase
{
    const char *radioCode;
    // The answer scripted for the model question. When it is 0, the expected end comes without the
    // question being asked.
    int answer;         // to "Modforce"; 0: not asked
    TransferEnd end;
};

class WriteModelCheck : public LinkSteps, public ::testing::WithParamInterface<ModelCase>
{
};

TEST_P(WriteModelCheck, RadiosModelDecidesWhetherToWrite)
{
    const ModelCase c = GetParam();
    // Adds a model with code "5932" to the catalogue. The last case expects ModelRefused for that
    // code without a question.
    auto model = std::make_unique<TMacType>(QStringLiteral("5932"), 32, QStringLiteral("ZQ-410(32)"));
    model->SetReservedBlocks(39);
    MacList->AddModel(std::move(model));
    // The simulated radio reports c.radioCode as its model in the handshake.
    RadioBench bench(RadioBench::Time::Scripted, options([&](RadioSim::Options &o) { o.modelCode = c.radioCode; }));
    if (c.answer)
        messages.answer({c.answer});
    BenchLink l(bench);
    const TransferOutcome outcome = l.write(WriteJobOf(*Document, *FrqList, *Language, false));
    EXPECT_EQ(outcome.end, c.end);
    if (c.answer) {
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.asked().first().type, int(MsgYesNo));
        EXPECT_EQ(messages.texts().first(), ModelQuestion(QString::fromLatin1(c.radioCode), *MacList, Document->modelBand(), *Language));
    } else {
        EXPECT_EQ(messages.count(), 0);
    }
    // A write that does not go ahead stops after the two handshake frames.
    EXPECT_EQ(bench.log().size(), c.end == TransferEnd::Done ? WriteFrames : 2) << "only the handshake unless written";
    if (c.end == TransferEnd::Done) {
        RadioMemory memory;
        memory.bytes = bench.memory();
        // Bytes 6, 5, 4 and 3 of the record at 0x3D0, read in that order as characters, must spell
        // the current model's code.
        const Record id = memory.at(0x3D0);
        EXPECT_EQ(QString(QChar(id[6])) + QChar(id[5]) + QChar(id[4]) + QChar(id[3]), QStringLiteral("5917"))
            << "the current model's code, whatever the radio reported";
    }
}

INSTANTIATE_TEST_SUITE_P(Models, WriteModelCheck,
                         ::testing::Values(ModelCase {"5917", 0, TransferEnd::Done},
                                           ModelCase {"5918", ResultYes, TransferEnd::Done},
                                           ModelCase {"5918", ResultNo, TransferEnd::ModelDeclined},
                                           ModelCase {"9999", ResultNo, TransferEnd::ModelDeclined},
                                           ModelCase {"9999", ResultYes, TransferEnd::Done},
                                           ModelCase {"5932", 0, TransferEnd::ModelRefused}));

TEST_F(LinkSteps, ReadRefusesAModelTheCatalogueDoesNotKnowAndTheReadBackDoesNotJudgeIt)
{
    // The radio reports "9999", which the read rejects after the wake-up and identity.
    RadioBench bench(RadioBench::Time::Scripted, options([](RadioSim::Options &o) { o.modelCode = "9999"; }), programmed());
    BenchLink l(bench);
    const TransferOutcome outcome = l.read();
    EXPECT_EQ(outcome.end, TransferEnd::UnknownModel);
    EXPECT_EQ(bench.log().size(), 2);
    ShowEnd(outcome);
    // An unknown model on a read is reported with "ModError".
    EXPECT_EQ(messages.texts(), QStringList {Language->ModError});

    // Forced onto the unknown radio, the verify reads it back all the same.
    messages.clear();
    // Saying Yes to the model question forces the write onto the unknown radio.
    messages.answer({ResultYes});
    const TransferOutcome written = l.write(WriteJobOf(*Document, *FrqList, *Language, true));
    ASSERT_EQ(written.end, TransferEnd::Done);
    EXPECT_EQ(written.verifyEnd, TransferEnd::Done);
    // The read-back still returns all 24 records of the radio.
    EXPECT_EQ(written.records.size(), 24);
}

TEST_F(LinkSteps, ChannelThatCannotBeEncodedEndsTheWriteBeforeAnythingIsSent)
{
    RadioBench bench(RadioBench::Time::Scripted);
    BenchLink l(bench);
    WriteJob job = WriteJobOf(*Document, *FrqList, *Language, false);
    // Dropping the records stands for a job whose channels could not all be encoded.
    job.records.reset();
    const TransferOutcome outcome = l.write(job);
    EXPECT_EQ(outcome.end, TransferEnd::Unencodable);
    EXPECT_TRUE(bench.log().isEmpty());
    // The port-opening and click pauses are still taken before the write ends as Unencodable, and
    // no frame is sent.
    EXPECT_EQ(bench.pauses(), (QList<qint64> {50, 450})) << "after the click's pause, as before";
    ShowEnd(outcome);
    EXPECT_EQ(messages.texts(), QStringList {Language->ComError});
}

TEST_F(LinkSteps, OutputThatNeverDrainsIsGivenUpAfterItsChecks)
{
    RadioBench bench(RadioBench::Time::Scripted, options(), programmed());
    bench.neverDrain();
    BenchLink l(bench);
    ASSERT_EQ(l.read().end, TransferEnd::Done);
    const QList<qint64> pauses = bench.pauses();
    // After the E the read waits for the output to drain: 100 checks 50 ms apart. It then gives up
    // and still ends as Done.
    EXPECT_EQ(pauses.mid(pauses.size() - 100), repeat(50, 100)) << "100 checks, 50 ms apart";
    EXPECT_EQ(bench.framesAtPauses().mid(pauses.size() - 100), QList<int>(100, ReadFrames)) << "after the E";
}

TEST_F(LinkSteps, WriteAndVerifyReadsBackWhatItWroteRightAfterTheWrite)
{
    RadioBench bench(RadioBench::Time::Scripted, options([](RadioSim::Options &o) {
                         // The radio XORs the byte at 0x10 with 0x30 when storing it. The
                         // read-back therefore finds one record different from what was written.
                         o.corruptAddress = 0x10;
                         o.corruptXor = 0x30;
                     }));
    BenchLink l(bench);
    const WriteJob job = WriteJobOf(*Document, *FrqList, *Language, true);
    const TransferOutcome outcome = l.write(job);
    ASSERT_EQ(outcome.end, TransferEnd::Done);
    // The verify itself completes as Done; the difference shows only in the result message.
    ASSERT_EQ(outcome.verifyEnd, TransferEnd::Done);
    const QStringList log = bench.log();
    EXPECT_EQ(Headers(log.mid(0, WriteFrames)), ExpectedWriteHeaders());
    EXPECT_EQ(log.mid(WriteFrames), ExpectedReadFrames()) << "the read-back reads what a read reads";
    const int verifyStart = int(bench.framesAtPauses().indexOf(WriteFrames));
    // The read-back starts with a 500 ms pause, as a click does in the read dialog, then 200 ms.
    EXPECT_EQ(bench.pauses().mid(verifyStart, 2), (QList<qint64> {500, 200})) << "as a click in the read dialog";
    EXPECT_EQ(l.listener.stages,
              (QList<TransferStage> {TransferStage::Writing, TransferStage::Verifying, TransferStage::Idle}));
    QStringList differences;
    // Passing the list makes WriteResultMessage fill in one text per difference. Here there must
    // be exactly one, and it must begin with the channel 1 text of VerifyChannel.
    WriteResultMessage(outcome, job, ALL->PortName, *Ports, *Language, CurrentCheckTexts().settings, &differences);
    EXPECT_EQ(differences.size(), 1);
    EXPECT_TRUE(differences.first().startsWith(Language->VerifyChannel.arg(1))) << differences.first().toStdString();
}

} // namespace
