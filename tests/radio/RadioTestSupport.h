#pragma once

#include "core/codec/TBWriteRead.h"
#include "core/radio/RadioLink.h"
#include "core/radio/RadioSession.h"
#include "RadioSim.h"
#include "support/QStringPrinting.h"

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <mutex>
#include <ostream>

// The simulated radio as a process on a pseudo-terminal, with a memory image and a log of
// the command frames it received.
class SimulatedRadio
{
public:
    explicit SimulatedRadio(const QStringList &options = {}, const QByteArray &image = QByteArray());
    ~SimulatedRadio();

    bool started() const { return !m_device.isEmpty(); }
    QString device() const { return m_device; }
    // Stops the radio, which then saves its memory and has logged every frame.
    void stop();
    // The cable is pulled: the radio and its terminal vanish at once.
    void pull();
    // The dealer connects the next radio of the row (--then, --row): true once the simulator
    // has it on the line.
    bool nextRadio();
    QStringList log();
    QByteArray image();

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_device;
};

// A 1 KiB radio memory: unprogrammed, with records placed at their addresses.
struct RadioMemory
{
    RadioMemory();
    void put(int address, const Record &record);
    Record at(int address) const;
    QByteArray bytes;
};

// The simulated radio in process behind ports the test controls. In scripted time every pause
// and time-out passes at once and is only counted; in real time the radio answers by the clock,
// for sessions that run on a thread of their own. Faults are tied to the frame the radio has
// just seen (counted from 1 over the radio's life): a line error, the device vanishing, a
// stray byte a moment after the answer. Safe to look at from the test while a session uses a
// port.
class RadioBench
{
public:
    enum class Time { Scripted, Real };
    explicit RadioBench(Time time, const RadioSim::Options &options = {}, const QByteArray &memory = QByteArray());

    std::unique_ptr<RadioPort> port();
    RadioSession::PortFactory factory();

    void lineErrorAfter(QList<int> frames);
    void vanishAfter(int frame);
    void strayAfter(int frame);
    // Cancels through control when the pause with this index (from 0) begins.
    void cancelAtPause(int index, TransferControl *control);
    // The port's output never drains.
    void neverDrain();
    // Called on the port's thread after every frame, with its number.
    void setOnFrame(std::function<void(int)> call);

    QStringList log() const;
    QByteArray memory() const;
    bool portOpen() const;
    // Every pause asked for, in milliseconds, in order, and how many frames the radio had seen
    // as each began.
    QList<qint64> pauses() const;
    QList<int> framesAtPauses() const;
    // Scripted time since the first port was made, in milliseconds.
    qint64 elapsed() const;
    // Scripted time at which the given frame reached the radio.
    qint64 frameTime(int frame) const;

private:
    friend class BenchPort;
    struct State;
    std::shared_ptr<State> m_state;
};

// Answers the link's questions through the message service ("Modforce" as Yes/No, "ComError"
// as Retry/Cancel) and keeps what it was told.
class ScriptedListener : public TransferListener
{
public:
    bool writeToOtherModel(const QString &radioCode) override;
    bool retryAfterSilence() override;
    void progress(int position, int maximum) override;
    void stage(TransferStage stage) override;

    QList<int> positions;
    int maximum = 0;
    QList<TransferStage> stages;
};

// A link on a port of the bench, driven on the calling thread.
struct BenchLink
{
    explicit BenchLink(RadioBench &bench);
    // Opens as a read dialog does when shown (dropping what waits); then reads.
    TransferOutcome read();
    TransferOutcome write(const WriteJob &job);

    std::unique_ptr<RadioPort> port;
    TransferControl control;
    ScriptedListener listener;
    RadioLink link;
};

// A link on the machine's serial port to the device, driven on the calling thread.
struct SerialLink
{
    SerialLink();
    TransferOutcome read(const QString &device);
    TransferOutcome write(const QString &device, const WriteJob &job);

    std::unique_ptr<RadioPort> port;
    TransferControl control;
    ScriptedListener listener;
    RadioLink link;
};

// Shows the message the end calls for, as the dialogs do.
void ShowEnd(const TransferOutcome &outcome);

// The lines of a row's log as field lists, the title line first; quoted fields as a
// spreadsheet reads them.
QList<QStringList> RowLogLines(const QString &path);

// Runs the event loop until the condition holds or the time is up; whether it holds.
bool WaitFor(const std::function<bool()> &condition, int ms = 20000);
