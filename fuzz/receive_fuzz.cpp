// The receive side of the link on arbitrary answers: a read runs against a port that answers
// every frame the program sends with the next chunk of the input, in scripted time. A chunk is
// a control byte and up to 63 bytes: bits 0-5 the length, bit 6 hands the bytes over in two
// pieces, bit 7 raises a line error first. The first chunk answers the wake-up.
#include "FuzzSupport.h"

#include "core/app/Globals.h"
#include "core/codec/MemoryMap.h"
#include "core/radio/RadioLink.h"
#include "core/radio/RadioRead.h"
#include "core/radio/TransferControl.h"
#include "core/radio/TransferMessages.h"
#include "core/values/TFrqList.h"
#include "core/values/TMacList.h"
#include "core/values/TMacType.h"

#include <chrono>

namespace {

class ScriptedPort : public RadioPort
{
public:
    explicit ScriptedPort(const QByteArray &script) : m_script(script) {}

    bool open(const QString &, QString *) override { return m_open = true; }
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    void discard() override { m_in.clear(); }
    void discardInput() override { m_in.clear(); }
    bool send(const QByteArray &) override
    {
        m_answerDue = true;
        return true;
    }
    qint64 unsent() override { return 0; }
    void watchLineErrors() override {}
    LineEvent receive(QByteArray &into, LinkClock::time_point deadline, TransferControl &) override
    {
        if (m_answerDue)
            takeChunk();
        if (m_lineError) {
            m_lineError = false;
            return LineEvent::LineError;
        }
        if (!m_in.isEmpty()) {
            into += m_in;
            m_in.clear();
            m_in.swap(m_later);
            return LineEvent::Data;
        }
        m_now = std::max(m_now, deadline);
        return LineEvent::Silence;
    }
    LinkClock::time_point now() override { return m_now; }
    bool sleepUntil(LinkClock::time_point deadline, TransferControl &) override
    {
        m_now = std::max(m_now, deadline);
        return true;
    }

    LinkClock::duration elapsed() const { return m_now - LinkClock::time_point(); }

private:
    void takeChunk()
    {
        m_answerDue = false;
        if (m_position >= m_script.size())
            return;
        const quint8 control = quint8(m_script.at(m_position++));
        const QByteArray chunk = m_script.mid(m_position, control & 0x3F);
        m_position += chunk.size();
        m_lineError = control & 0x80;
        if ((control & 0x40) && chunk.size() >= 2) {
            m_in = chunk.left(chunk.size() / 2);
            m_later = chunk.mid(chunk.size() / 2);
        } else {
            m_in = chunk;
        }
    }

    QByteArray m_script;
    qsizetype m_position = 0;
    QByteArray m_in;
    QByteArray m_later;
    bool m_open = false;
    bool m_answerDue = false;
    bool m_lineError = false;
    LinkClock::time_point m_now;
};

// Answers Cancel to every Retry, No to every other question.
class Refusing : public TransferListener
{
public:
    bool writeToOtherModel(const QString &) override { return false; }
    bool retryAfterSilence() override { return false; }
    void progress(int position, int maximum) override
    {
        if (position < 0 || position > maximum)
            FuzzFail(QStringLiteral("progress %1 of %2").arg(position).arg(maximum));
    }
    void stage(TransferStage) override {}
};

}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    StartFuzzing(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ScriptedPort port(InputBytes(data, size));
    TransferControl control;
    Refusing listener;
    RadioLink link(port, control, listener, TransferCatalogue(*MacList));
    link.open(QStringLiteral("fuzz"), true);
    const TransferOutcome outcome = link.read();
    // Every attempt uses up at least one chunk or ends the read: the read ends, and soon.
    const auto hours = std::chrono::duration_cast<std::chrono::hours>(port.elapsed()).count();
    if (hours > 1)
        FuzzFail(QStringLiteral("the read went on for %1 hours of line time").arg(hours));
    if (outcome.end == TransferEnd::Done) {
        if (!outcome.model || outcome.records.size() != MemoryMap(*outcome.model).Read().size())
            FuzzFail(QStringLiteral("a completed read has %1 records").arg(outcome.records.size()));
        const CodeplugImage image = DecodeRadioRead(*outcome.model, outcome.records, *FrqList);
        if (image.channels.size() != outcome.model->ChannelCount)
            FuzzFail(QStringLiteral("a completed read decodes into %1 channels").arg(image.channels.size()));
    } else if (!outcome.records.isEmpty()) {
        FuzzFail(QStringLiteral("a failed read returned records"));
    }
    return 0;
}
