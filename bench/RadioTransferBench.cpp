// A read and a write of a 16-channel radio against the simulated radio with the line's byte
// times emulated, from the click on Ok to the outcome on the user-interface thread, beside the
// protocol's minimum: the sum of the mandated pauses and of the byte times at 9600 baud 8N2.
// Meanwhile a timer on the user-interface thread records how late it fires: the longest stall
// of that thread during the transfers.

#include "core/app/Globals.h"
#include "core/app/TfMaindb.h"
#include "core/base/ShowMessage.h"
#include "core/base/TALL.h"
#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/Codeplug.h"
#include "core/radio/PortNames.h"
#include "core/radio/RadioSession.h"
#include "core/radio/TransferMessages.h"
#include "core/values/TMacList.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr double ByteTime = 11.0 / 9600.0 * 1000.0; // ms
constexpr int Channels16 = 16;
constexpr int Records = Channels16 + 8;
constexpr int StallTick = 5; // ms

// Handshake: 0x02 and "PROGRAM" out, 0x06 in; 0x02 out, 8 identity bytes in; then the
// worker's first acknowledge exchange, 1 byte each way; 0x45 at the end.
constexpr int HandshakeBytes = 1 + 7 + 1 + 1 + 8 + 1 + 1;
// 200 ms after 0x02, six 2 ms gaps, 5 ms before the identity query and before the records.
constexpr double HandshakePauses = 200 + 6 * 2 + 5 + 5;

double readMinimum()
{
    const int bytes = HandshakeBytes + Records * 2 * (4 + 12 + 1 + 1) + 1;
    // 5 ms after every answer of the read protocol: its first exchange and four a record.
    const double pauses = 500 + HandshakePauses + 5 * (1 + 4 * Records);
    return pauses + bytes * ByteTime;
}

double writeMinimum()
{
    const int bytes = HandshakeBytes + Records * 2 * (12 + 1) + 1;
    const double pauses = 450 + 50 + HandshakePauses + 28 * 2 * Records;
    return pauses + bytes * ByteTime;
}

QString startRadio(QProcess &radio, const QString &image)
{
    radio.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/zq410-radiosim"));
    radio.setArguments({QStringLiteral("--line-timing"), QStringLiteral("--image"), image});
    radio.start();
    if (!radio.waitForStarted(5000))
        return QString();
    while (!radio.canReadLine() && radio.waitForReadyRead(5000)) {
    }
    return QString::fromLocal8Bit(radio.readLine()).trimmed();
}

// Records the worst lateness of a timer on this thread while it runs.
class StallWatch
{
public:
    StallWatch()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(StallTick);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const double now = m_clock.nsecsElapsed() / 1e6;
            m_worst = std::max(m_worst, now - m_last - StallTick);
            m_last = now;
        });
    }
    void start()
    {
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }
    void stop() { m_timer.stop(); }
    double worst() const { return m_worst; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    double m_last = 0;
    double m_worst = 0;
};

// Milliseconds from the start to the outcome of a transfer on the session; negative when it
// failed.
double timeTransfer(RadioSession &session, const std::function<void()> &start, StallWatch &stalls)
{
    std::optional<TransferOutcome> outcome;
    QEventLoop loop;
    const QMetaObject::Connection c = QObject::connect(&session, &RadioSession::finished, &loop, [&](const TransferOutcome &o) {
        outcome = o;
        loop.quit();
    });
    QElapsedTimer clock;
    clock.start();
    stalls.start();
    start();
    loop.exec();
    stalls.stop();
    QObject::disconnect(c);
    const double ms = clock.nsecsElapsed() / 1e6;
    return outcome && outcome->end == TransferEnd::Done ? ms : -1.0;
}

void fillChannels()
{
    for (int n = 1; n <= Document->modelBand().ChannelCount; ++n)
        Document->setChannel(n, Channel {40000000 + n * 1250, 41000000 + n * 1250, Tone::ctcss(885),
                                         Tone::dcs(0x023, false), 1, 0, 1, 1, 1});
}

void report(const char *what, std::vector<double> runs, double minimum)
{
    std::sort(runs.begin(), runs.end());
    const double median = runs[runs.size() / 2];
    std::printf("%-6s %d channels: measured %.1f ms (median of %zu, best %.1f), minimum %.1f ms, ratio %.3f\n", what,
                Channels16, median, runs.size(), runs.front(), minimum, median / minimum);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    QTemporaryDir dir;
    TfMaindb db(dir.path());
    const TMacType *model = MacList->ModelAt(0);
    Document->setModel(model, model->DefaultBand);
    Document->clearChannels(Document->modelBand().ChannelCount);
    fillChannels();

    QProcess radio;
    const QString device = startRadio(radio, dir.filePath(QStringLiteral("radio.img")));
    if (device.isEmpty()) {
        std::fputs("radio_bench: the simulated radio did not start\n", stderr);
        return 1;
    }

    RadioSession session(TransferCatalogue(*MacList));
    session.askWriteToOtherModel = [](const QString &) { return false; };
    session.askRetryAfterSilence = [] { return false; };
    StallWatch stalls;
    if (timeTransfer(session, [&] { session.open(device, true); }, stalls) < 0) {
        std::fputs("radio_bench: the port did not open\n", stderr);
        return 1;
    }
    const WriteJob job = WriteJobOf(*Document, *FrqList, *Language, false);
    std::vector<double> reads;
    std::vector<double> writes;
    for (int i = 0; i < rounds; ++i) {
        const double w = timeTransfer(session, [&] { session.write(job); }, stalls);
        const double r = timeTransfer(session, [&] { session.read(); }, stalls);
        if (w < 0 || r < 0) {
            std::fputs("radio_bench: a transfer failed\n", stderr);
            return 1;
        }
        writes.push_back(w);
        reads.push_back(r);
    }
    report("read", reads, readMinimum());
    report("write", writes, writeMinimum());
    std::printf("longest stall of the user-interface thread: %.1f ms (goal under 20 ms)\n", stalls.worst());
    session.stop();
    radio.terminate();
    radio.waitForFinished(3000);
    return 0;
}
