// The receive path of the transfer engine on arbitrary answers: a read runs in process against
// a port that answers every frame the program sends with the next chunk of the input. A chunk
// is a control byte and up to 63 bytes: bits 0-5 the length, bit 6 hands the bytes over in two
// data-available events, bit 7 raises a line error first. The attempt starts where the radio
// has been woken, so the first chunk is the answer to the wake-up.
#include "FuzzSupport.h"

#include "radio/ComPort.h"
#include "radio/LinkShared.h"
#include "radio/ReadTransfer.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

class ScriptedPort : public ComPort
{
public:
    explicit ScriptedPort(const QByteArray &script) : m_script(script) {}

    bool open(const QString &, QString *) override
    {
        m_open = true;
        return true;
    }
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    void discardInput() override { m_in.clear(); }
    void discardOutput() override {}
    void send(const QByteArray &) override
    {
        m_lastActivity.start();
        QTimer::singleShot(0, this, [this] { deliverNext(); });
    }
    qint64 unsentCount() const override { return 0; }
    qint64 waitingCount() const override { return m_in.size(); }
    QByteArray take(qint64 count) override
    {
        const QByteArray bytes = m_in.left(count);
        m_in.remove(0, bytes.size());
        return bytes;
    }
    void watchLineErrors(bool on) override { m_watching = on; }

    void deliverNext()
    {
        m_lastActivity.start();
        if (!m_open || m_position >= m_script.size())
            return;
        const quint8 control = quint8(m_script.at(m_position++));
        const QByteArray chunk = m_script.mid(m_position, control & 0x3F);
        m_position += chunk.size();
        if ((control & 0x80) && m_watching)
            emit lineError();
        if ((control & 0x40) && chunk.size() >= 2) {
            m_in += chunk.left(chunk.size() / 2);
            emit dataAvailable(m_in.size());
            m_in += chunk.mid(chunk.size() / 2);
        } else {
            m_in += chunk;
        }
        emit dataAvailable(m_in.size());
    }

    qint64 idleMs() const { return m_lastActivity.elapsed(); }

private:
    QByteArray m_script;
    qsizetype m_position = 0;
    QByteArray m_in;
    bool m_open = false;
    bool m_watching = false;
    QElapsedTimer m_lastActivity;
};

class WokenRead : public ReadTransfer
{
public:
    using ReadTransfer::ReadTransfer;

    // The state a click on Ok leaves once the wake-up has gone out.
    void startWoken()
    {
        AutoRetry = true;
        port()->open(QString(), nullptr);
        BeginAttempt();
        shared().ErrorReported = false;
        m_rxIndex = 0;
        HeadTime.arm();
        WatchLineErrors(true);
        m_linkState = Handshake;
        shared().RxExpected = 1;
    }
};

}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    StartFuzzing(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    auto *port = new ScriptedPort(InputBytes(data, size));
    WokenRead link(port);
    QEventLoop loop;
    QObject::connect(&link, &TransferLink::stopped, &loop, &QEventLoop::quit);
    QObject::connect(&link, &TransferLink::closeRequested, &loop, &QEventLoop::quit);

    // Once the answers have run out nothing more happens but time-outs; the run ends when the
    // program has sent nothing for a while (longer while a restart after a line error is due).
    bool restartSeen = false;
    QElapsedTimer total;
    total.start();
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, &loop, [&] {
        restartSeen = restartSeen || link.ReTime.isActive();
        if (link.RxIndex() < 0 || link.RxIndex() > LinkShared::LastStored + 1)
            FuzzFail(QStringLiteral("the receive index stands at %1").arg(link.RxIndex()));
        if (port->idleMs() > (restartSeen ? 700 : 150) || total.elapsed() > 20000) {
            link.FormClose();
            loop.quit();
        }
    });
    watchdog.start(10);

    link.startWoken();
    port->deliverNext();
    loop.exec();
    link.FormClose();
    return 0;
}
