/*
 * Runs the serial protocol of a read, a write and a write's read-back over a RadioPort. run
 * repeats attempts and turns the event that ended each one into an outcome or a retry. attempt
 * does the wake-up and identity handshake and an acknowledge. It then reads or writes each record
 * as two 8-byte halves, and ends with the end command. Every wait goes through pause or the port's
 * receive with the transfer control, so a cancel or a hold is seen at each step. Progress and
 * stages go to the listener, and m_autoRetry, set by open, allows one silent restart of a read.
 */
#include "core/radio/RadioLink.h"

#include "core/radio/TransferControl.h"
#include "core/values/TMacType.h"

#include <algorithm>

namespace {
// Pauses in milliseconds, all run through pause() so that a cancel cuts them short. EndChecks
// times EndCheckInterval bounds the wait for the end byte to leave the port at 5 s.
constexpr int ReadClickPause = 500;
constexpr int WriteClickPause = 450;
constexpr int OpenPause = 50;
constexpr int AttemptPause = 50;
constexpr int WakeUpPause = 200;
constexpr int CharacterPause = 2;
constexpr int AnswerPause = 5;
constexpr int PauseAfterWrite = 28;
constexpr int SilencePause = 2500;
constexpr int RetryPause = 1000;
constexpr int RestartPause = 500;
constexpr int EndCheckInterval = 50;
constexpr int EndChecks = 100;

// Time-outs: HeadTime, TryTime of the read and of the write, and the acknowledge's bound.
constexpr int HeadTime = 500;
constexpr int ReadTryTime = 100;
constexpr int WriteTryTime = 1000;
constexpr int AckTime = 1000;

constexpr char STX = 0x02;
constexpr char ACK = 0x06;
constexpr char EndCommand = 'E';
constexpr char ReadCommand = 'R';
// Each frame carries half a record, 8 data bytes, so one 16-byte record takes two frames.
constexpr int HalfLength = 8;
constexpr int IdentityLength = 8;
// A read answer is 12 bytes: the first 4 are skipped and the next 8 are the data.
constexpr int ReadAnswerLength = 12;
constexpr int ReadAnswerSkip = 4;

// Builds the 4-byte frame head: command, address high byte, address low byte and length 8. For
// example, 'R' at 0x0123 gives 'R', 0x01, 0x23, 0x08.
QByteArray halfFrame(char command, int address)
{
    QByteArray frame;
    frame.append(command).append(char((address >> 8) & 0xFF)).append(char(address & 0xFF)).append(char(HalfLength));
    return frame;
}

// Handshake steps are where silence, or a read's repeated line error, is retried after the long
// silence pause.
bool isHandshake(TransferStep step)
{
    return step == TransferStep::WakeUp || step == TransferStep::Identity;
}
} // namespace

struct RadioLink::Attempt
{
    Kind kind;
    const WriteJob *job = nullptr;
    TransferOutcome outcome;
    // What ended the failed step; Data when the attempt ended on its own (done or refused).
    LineEvent event = LineEvent::Data;

    // Records where and why the attempt failed and returns false, so callers can return it
    // directly. outcome.end is left as it is.
    bool failed(TransferStep step, LineEvent e, int address = -1)
    {
        outcome.step = step;
        outcome.address = address;
        event = e;
        return false;
    }
};

RadioLink::RadioLink(RadioPort &port, TransferControl &control, TransferListener &listener,
                     QVector<const TMacType *> catalogue)
    : m_port(port), m_control(control), m_listener(listener), m_catalogue(std::move(catalogue))
{
}

// Closes first and waits 50 ms before reopening. A cancel during that wait returns a default-made
// outcome. Reopening also allows one more silent restart of a read.
TransferOutcome RadioLink::open(const QString &device, bool discard)
{
    TransferOutcome outcome;
    m_port.close();
    if (!pause(OpenPause))
        return outcome;
    m_autoRetry = true;
    if (device.isEmpty() || !m_port.open(device, &outcome.problem)) {
        outcome.end = TransferEnd::PortUnusable;
        return outcome;
    }
    if (discard)
        m_port.discard();
    outcome.end = TransferEnd::Done;
    return outcome;
}

void RadioLink::close()
{
    m_port.close();
}

TransferOutcome RadioLink::read()
{
    return run(Kind::Read, nullptr);
}

TransferOutcome RadioLink::write(const WriteJob &job)
{
    TransferOutcome outcome = run(Kind::Write, &job);
    // Without verification, or when the write did not end Done, the stage goes back to Idle at
    // once.
    if (outcome.end != TransferEnd::Done || !job.verify) {
        m_listener.stage(TransferStage::Idle);
        return outcome;
    }
    m_listener.stage(TransferStage::Verifying);
    // The read-back follows at once, as a click on Ok in a read dialog would start it.
    TransferOutcome readBack = run(Kind::ReadBack, &job);
    m_listener.stage(TransferStage::Idle);
    // The write's own outcome is kept; only the read-back's end and records are added to it.
    outcome.verifyEnd = readBack.end;
    outcome.records = std::move(readBack.records);
    return outcome;
}

TransferOutcome RadioLink::run(Kind kind, const WriteJob *job)
{
    // Returned whenever a pause is cancelled; its fields keep their defaults.
    TransferOutcome cancelled;
    bool click = true;
    for (;;) {
        // click stands for the pause after the user's click. It comes before every attempt except
        // a write's retry after a time-out.
        if (click && !pause(kind == Kind::Write ? WriteClickPause : ReadClickPause))
            return cancelled;
        if (kind == Kind::Write) {
            // Having no encoded records means the codeplug could not be encoded, so the write is
            // refused before the port is touched.
            if (!job->records) {
                TransferOutcome refused;
                refused.end = TransferEnd::Unencodable;
                return refused;
            }
            m_port.discard();
            if (!pause(AttemptPause))
                return cancelled;
        }
        // A fresh Attempt each time, so nothing from a failed one carries over.
        Attempt a {kind, job, {}};
        attempt(a);
        // A write that did not finish drops back to Idle, since attempt set the Writing stage
        // after the handshake.
        if (kind == Kind::Write && a.outcome.end != TransferEnd::Done)
            m_listener.stage(TransferStage::Idle);
        const bool handshake = isHandshake(a.outcome.step);
        switch (a.event) {
        case LineEvent::Data:
            return a.outcome;
        case LineEvent::Cancelled:
            // Where it was stopped tells whether the radio was partly written.
            a.outcome.end = TransferEnd::Cancelled;
            return a.outcome;
        case LineEvent::Lost:
            a.outcome.end = TransferEnd::PortLost;
            return a.outcome;
        case LineEvent::LineError:
            // m_autoRetry is cleared here and set again only by open, so there is at most one
            // silent restart per opened port.
            if (kind == Kind::Read && m_autoRetry) {
                // The first line error of a read dialog restarts it without a word.
                m_autoRetry = false;
                m_port.discard();
                if (!pause(RestartPause))
                    return cancelled;
                click = true;
                continue;
            }
            // A line error in a write, in a read-back, or in a read after its handshake fails the
            // transfer.
            if (kind != Kind::Read || !handshake) {
                a.outcome.end = TransferEnd::Failed;
                return a.outcome;
            }
            // A later one in a read's handshake is reported as the reply time-out it arms.
            [[fallthrough]];
        case LineEvent::Silence:
            // Silence in the handshake waits 2.5 s before asking the listener, then retries with
            // the click pause. A line error that falls through skips this branch.
            if (handshake && a.event == LineEvent::Silence) {
                if (!pause(SilencePause))
                    return cancelled;
                if (!m_listener.retryAfterSilence()) {
                    a.outcome.end = TransferEnd::NotAnswered;
                    return a.outcome;
                }
                click = true;
                continue;
            }
            // In every other case the listener is asked first. After that comes a 1 s wait, a
            // progress bar reset to 0, and a retry; a write retries without the click pause.
            if (!m_listener.retryAfterSilence()) {
                a.outcome.end = TransferEnd::NotAnswered;
                return a.outcome;
            }
            if (!pause(RetryPause))
                return cancelled;
            m_listener.progress(0, m_progressMaximum);
            click = kind != Kind::Write;
            continue;
        }
    }
}

void RadioLink::attempt(Attempt &a)
{
    m_port.watchLineErrors();
    if (!handshake(a))
        return;
    if (a.kind == Kind::Write)
        m_listener.stage(TransferStage::Writing);
    // An acknowledge follows the handshake in every kind of transfer.
    if (!acknowledge(a))
        return;
    bool done = false;
    if (a.kind == Kind::Read) {
        // A read takes its record list from the map of the model the identity named; checkModel
        // has set outcome.model by then.
        const MemoryMap map(*a.outcome.model);
        done = readRecords(a, map.Read(), map.ReadProgressMaximum());
    } else if (a.kind == Kind::Write) {
        done = writeRecords(a, *a.job->records, a.job->progressMaximum);
    } else {
        // A read-back reads exactly the places that were written, in the order written, with one
        // progress step each.
        const QVector<MapRecord> places(a.job->records->cbegin(), a.job->records->cend());
        done = readRecords(a, places, int(places.size()));
    }
    if (!done)
        return;
    // Only a finished attempt sends the end command.
    sendEnd();
    a.outcome.end = TransferEnd::Done;
}

bool RadioLink::handshake(Attempt &a)
{
    // HeadTime runs from before the wake-up: its 200 ms and the seven letters count.
    auto deadline = m_port.now() + std::chrono::milliseconds(HeadTime);
    if (!m_control.waitWhileHeld())
        return a.failed(TransferStep::WakeUp, LineEvent::Cancelled);
    if (!m_port.send(QByteArray(1, STX)))
        return a.failed(TransferStep::WakeUp, LineEvent::Lost);
    const QByteArray program("PROGRAM");
    for (int i = 0; i < program.size(); ++i) {
        // 200 ms after the STX before the first letter, then 2 ms before each later one: 200 + 6 ×
        // 2 = 212 ms of the 500 ms bound.
        if (!pause(i == 0 ? WakeUpPause : CharacterPause))
            return a.failed(TransferStep::WakeUp, LineEvent::Cancelled);
        if (!m_port.send(program.mid(i, 1)))
            return a.failed(TransferStep::WakeUp, LineEvent::Lost);
    }
    // The acknowledge may follow one stray byte (an echo); any other answer is ignored.
    QByteArray answer;
    for (;;) {
        const LineEvent e = m_port.receive(answer, deadline, m_control);
        if (e != LineEvent::Data)
            return a.failed(TransferStep::WakeUp, e);
        // Accepts ACK as the first byte, or as the second after one stray byte. A longer answer
        // without either is cleared, and the wait goes on until the shared deadline.
        if (answer.at(0) == ACK || (answer.size() > 1 && answer.at(1) == ACK))
            break;
        if (answer.size() > 1)
            answer.clear();
    }
    if (!pause(AnswerPause))
        return a.failed(TransferStep::Identity, LineEvent::Cancelled);
    QByteArray identity;
    // The identity exchange sends STX and waits for 8 bytes under a fresh 500 ms bound of its own.
    if (!exchange(a, QByteArray(1, STX), IdentityLength, HeadTime, identity)) {
        a.outcome.step = TransferStep::Identity;
        return false;
    }
    // Characters 2-5 are the model code; the others are not examined.
    a.outcome.radioCode = QString::fromLatin1(identity.mid(1, 4));
    if (!checkModel(a, a.outcome.radioCode))
        return false;
    if (!pause(AnswerPause))
        return a.failed(TransferStep::Acknowledge, LineEvent::Cancelled);
    return true;
}

bool RadioLink::checkModel(Attempt &a, const QString &code)
{
    // For a read, an unknown code ends the attempt as UnknownModel with event Data, so run returns
    // it without a retry.
    const TMacType *radio = findModel(code);
    switch (a.kind) {
    case Kind::Read:
        if (!radio) {
            a.outcome.end = TransferEnd::UnknownModel;
            return false;
        }
        a.outcome.model = radio;
        return true;
    case Kind::ReadBack:
        // The identity record itself is among the records compared.
        return true;
    case Kind::Write:
        break;
    }
    // A write goes on silently when the radio's code matches the codeplug's model. A known radio
    // with a different channel count is refused outright. An unknown radio, or a known one with
    // the same channel count, is written only if the listener agrees.
    const TMacType *current = a.job->model;
    if (radio && current && radio->Code == current->Code)
        return true;
    if (radio && (!current || radio->ChannelCount != current->ChannelCount)) {
        a.outcome.end = TransferEnd::ModelRefused;
        return false;
    }
    if (!m_listener.writeToOtherModel(code)) {
        // A refusal that comes while the transfer is being cancelled counts as cancelled, not
        // declined.
        a.outcome.end = m_control.cancelled() ? TransferEnd::Cancelled : TransferEnd::ModelDeclined;
        return false;
    }
    return true;
}

bool RadioLink::readRecords(Attempt &a, const QVector<MapRecord> &places, int progressMaximum)
{
    m_progress = 0;
    m_progressMaximum = progressMaximum;
    m_listener.progress(0, progressMaximum);
    QVector<Record> records;
    QByteArray answer;
    for (const MapRecord &place : places) {
        // Each record is read as two halves, at address and address + 8, and each half is
        // acknowledged before the next.
        Record record {};
        for (int half = 0; half < 2; ++half) {
            const int address = place.address + half * HalfLength;
            if (!exchange(a, halfFrame(ReadCommand, address), ReadAnswerLength, ReadTryTime, answer)) {
                // The failing half's address is kept; the step was already set by exchange or
                // acknowledge.
                a.outcome.address = address;
                return false;
            }
            // Bytes 4 to 11 of the 12-byte answer fill this half of the record.
            std::copy_n(answer.constData() + ReadAnswerSkip, HalfLength, record.begin() + half * HalfLength);
            if (!acknowledge(a)) {
                a.outcome.address = address;
                return false;
            }
        }
        records.append(record);
        advance(progressMaximum);
    }
    // Records reach the outcome only once all have been read, so a failed read hands none over.
    a.outcome.records = std::move(records);
    return true;
}

bool RadioLink::writeRecords(Attempt &a, const QVector<WrittenRecord> &records, int progressMaximum)
{
    m_progress = 0;
    m_progressMaximum = progressMaximum;
    m_listener.progress(0, progressMaximum);
    QByteArray answer;
    for (const WrittenRecord &record : records) {
        for (int half = 0; half < 2; ++half) {
            const int address = record.address + half * HalfLength;
            QByteArray frame = halfFrame(record.command, address);
            // A write frame is the 4-byte head followed by the half's 8 data bytes, 12 bytes in
            // all.
            frame.append(reinterpret_cast<const char *>(record.bytes.data()) + half * HalfLength, HalfLength);
            // The one-byte answer is not examined: any byte counts as done.
            if (!exchange(a, frame, 1, WriteTryTime, answer)) {
                a.outcome.address = address;
                return false;
            }
            // 28 ms after each half before the next frame is sent.
            if (!pause(PauseAfterWrite))
                return a.failed(TransferStep::Record, LineEvent::Cancelled, address);
        }
        advance(progressMaximum);
    }
    return true;
}

bool RadioLink::exchange(Attempt &a, const QByteArray &frame, int length, int boundMs, QByteArray &answer)
{
    // The frame tells the step: a lone ACK is the acknowledge, any other lone byte (STX) is the
    // identity, and anything longer is a record.
    TransferStep step = TransferStep::Record;
    if (frame.size() == 1)
        step = frame.at(0) == ACK ? TransferStep::Acknowledge : TransferStep::Identity;
    if (!m_control.waitWhileHeld())
        return a.failed(step, LineEvent::Cancelled);
    // Bytes left over from an answer before (stray bytes) do not count towards this one.
    m_port.discardInput();
    if (!m_port.send(frame))
        return a.failed(step, LineEvent::Lost);
    // The bound starts once the frame has been handed to the port, and covers every receive until
    // the full length has arrived.
    const auto deadline = m_port.now() + std::chrono::milliseconds(boundMs);
    answer.clear();
    while (answer.size() < length) {
        const LineEvent e = m_port.receive(answer, deadline, m_control);
        if (e != LineEvent::Data)
            return a.failed(step, e);
    }
    // Bytes beyond the expected length are dropped.
    answer.truncate(length);
    // The read protocol pauses after every answer before it goes on.
    if (a.kind != Kind::Write && step != TransferStep::Identity && !pause(AnswerPause))
        return a.failed(step, LineEvent::Cancelled);
    return true;
}

bool RadioLink::acknowledge(Attempt &a)
{
    QByteArray answer;
    if (!exchange(a, QByteArray(1, ACK), 1, AckTime, answer))
        return false;
    // end is set to Failed before failed() is called, since failed() leaves end alone. Event Data
    // makes run return the outcome without a retry.
    if (answer.at(0) != ACK) {
        // Ends the attempt as it stands: "ComError", no Retry.
        a.outcome.end = TransferEnd::Failed;
        return a.failed(TransferStep::Acknowledge, LineEvent::Data);
    }
    return true;
}

void RadioLink::sendEnd()
{
    // No answer is awaited: only until the byte has left the port, checked every 50 ms.
    if (!m_control.waitWhileHeld() || !m_port.send(QByteArray(1, EndCommand)))
        return;
    // Waits at most 100 × 50 ms = 5 s for the unsent count to reach zero; a cancel ends the wait
    // early.
    for (int check = 0; check < EndChecks && m_port.unsent() > 0; ++check)
        if (!pause(EndCheckInterval))
            return;
}

bool RadioLink::pause(int ms)
{
    // Every pause uses the port's clock and the transfer control, and returns false when the
    // transfer is cancelled.
    return m_port.sleepUntil(m_port.now() + std::chrono::milliseconds(ms), m_control);
}

void RadioLink::advance(int maximum)
{
    // Progress is capped at the maximum, so extra records never push the bar past full.
    m_progress = std::min(m_progress + 1, maximum);
    m_listener.progress(m_progress, maximum);
}

const TMacType *RadioLink::findModel(const QString &code) const
{
    // Returns the first catalogue model whose code is exactly equal, or nullptr when none matches.
    for (const TMacType *model : m_catalogue)
        if (model->Code == code)
            return model;
    return nullptr;
}
