// What the row adds to each radio: a row of simulated radios with the line's byte times, each
// written with verify first through a bare radio session (the write and verify alone), then
// through the Write to Several Radios window (judging the radio, its table row and counters, its
// log line appended and flushed to the disk). The time is taken from the start of a radio to
// the moment the next one can be started; swapping the radios on the simulator, the dealer's
// part, is not counted.

#include "core/app/Globals.h"
#include "core/app/TfMaindb.h"
#include "core/base/TALL.h"
#include "core/codeplug/ChannelRules.h"
#include "core/codeplug/Codeplug.h"
#include "core/radio/PortNames.h"
#include "core/radio/RadioRow.h"
#include "core/radio/RadioSession.h"
#include "core/radio/TransferMessages.h"
#include "core/values/TMacList.h"
#include "gui/radio/TfWriteSeveral.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <optional>
#include <vector>

namespace {

constexpr double GoalMs = 500;
constexpr int SimulatedPort = 201;

// A row of simulated radios, unprogrammed, behind one pseudo-terminal.
class SimulatedRow
{
public:
    SimulatedRow(int radios, const QString &image)
    {
        m_process.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/zq410-radiosim"));
        m_process.setArguments({QStringLiteral("--line-timing"), QStringLiteral("--row"), QString::number(radios),
                                QStringLiteral("--image"), image});
        m_process.start();
        if (m_process.waitForStarted(5000))
            m_device = readLine();
    }
    ~SimulatedRow()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(3000))
            m_process.kill();
    }
    QString device() const { return m_device; }
    // The dealer takes the radio off the cable and connects the next one.
    bool next()
    {
        m_process.write("\n");
        m_process.waitForBytesWritten(5000);
        return readLine().startsWith(QLatin1String("radio "));
    }

private:
    QString readLine()
    {
        while (!m_process.canReadLine() && m_process.waitForReadyRead(5000)) {
        }
        return QString::fromLocal8Bit(m_process.readLine()).trimmed();
    }

    QProcess m_process;
    QString m_device;
};

bool waitUntil(const std::function<bool()> &done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 60000)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

// Each radio written with verify through a bare session, in milliseconds; empty when one failed.
std::vector<double> writeWithSession(int radios, const QString &image)
{
    SimulatedRow row(radios, image);
    RadioSession session(TransferCatalogue(*MacList));
    session.askWriteToOtherModel = [](const QString &) { return false; };
    session.askRetryAfterSilence = [] { return false; };
    std::optional<TransferOutcome> outcome;
    QObject::connect(&session, &RadioSession::finished, [&](const TransferOutcome &o) { outcome = o; });
    session.open(row.device(), false);
    if (!waitUntil([&] { return outcome.has_value(); }) || outcome->end != TransferEnd::Done)
        return {};
    const WriteJob job = WriteJobOf(*Document, *FrqList, *Language, true);
    std::vector<double> times;
    for (int i = 0; i < radios; ++i) {
        if (i > 0 && !row.next())
            return {};
        outcome.reset();
        QElapsedTimer clock;
        clock.start();
        session.write(job);
        if (!waitUntil([&] { return outcome.has_value(); }) || outcome->end != TransferEnd::Done
            || outcome->verifyEnd != TransferEnd::Done)
            return {};
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    session.stop();
    return times;
}

// Each radio written with verify through the row window, in milliseconds; empty when one failed.
std::vector<double> writeWithRow(int radios, const QString &image, const QString &log)
{
    SimulatedRow row(radios, image);
    Ports->setConfigured({{SimulatedPort, row.device()}});
    ALL->PortName = QStringLiteral("COM%1").arg(SimulatedPort);
    ALL->VerifyAfterWrite = true;
    TfWriteSeveral window;
    window.show();
    if (!waitUntil([&] { return window.state() != TfWriteSeveral::State::Opening; })
        || window.state() != TfWriteSeveral::State::Waiting)
        return {};
    window.edLog->setText(log);
    std::vector<double> times;
    for (int i = 0; i < radios; ++i) {
        if (i > 0 && !row.next())
            return {};
        QElapsedTimer clock;
        clock.start();
        window.StartRadio();
        if (!waitUntil([&] { return window.state() != TfWriteSeveral::State::Writing; })
            || window.state() != TfWriteSeveral::State::Waiting)
            return {};
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    window.StopRow();
    Ports->setConfigured({});
    return times;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double mean(const std::vector<double> &values)
{
    return std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int radios = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    QTemporaryDir dir;
    TfMaindb db(dir.path());
    const TMacType *model = MacList->ModelAt(0);
    Document->setModel(model, model->DefaultBand);
    Document->clearChannels(Document->modelBand().ChannelCount);
    for (int n = 1; n <= Document->modelBand().ChannelCount; ++n)
        Document->setChannel(n, NewChannel(40000000 + n * 1250));

    const std::vector<double> session = writeWithSession(radios, dir.filePath(QStringLiteral("session.img")));
    if (session.empty()) {
        std::fputs("radio_row_bench: a radio written through the session failed\n", stderr);
        return 1;
    }
    const std::vector<double> row = writeWithRow(radios, dir.filePath(QStringLiteral("row.img")),
                                                 dir.filePath(QStringLiteral("row-log.csv")));
    if (row.empty()) {
        std::fputs("radio_row_bench: a radio of the row failed\n", stderr);
        return 1;
    }
    const double added = mean(row) - mean(session);
    std::printf("%d radios, write and verify: session %.1f ms a radio (median %.1f), row %.1f ms a radio (median %.1f)\n",
                radios, mean(session), median(session), mean(row), median(row));
    std::printf("the row adds %.1f ms a radio (goal at most %.0f ms)\n", added, GoalMs);
    return added <= GoalMs ? 0 : 1;
}
