#pragma once

#include "core/radio/RadioLink.h"
#include "core/radio/TransferControl.h"

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class QThread;

// A radio link on a thread of its own that owns the port from the first open to stop(): the
// transfer dialogs start its steps and get the outcome back as a signal. Questions the link
// asks are put to the owner on its thread, while the link waits; progress comes as a signal.
// Nothing else is shared between the threads.
class RadioSession : public QObject, private TransferListener
{
    Q_OBJECT
public:
    using PortFactory = std::function<std::unique_ptr<RadioPort>()>;

    // The port is made on the session's thread (the machine's serial port when none is given).
    explicit RadioSession(QVector<const TMacType *> catalogue, PortFactory makePort = {}, QObject *parent = nullptr);
    // Stops the session.
    ~RadioSession() override;

    // The owner's answers; asked on the owner's thread.
    std::function<bool(const QString &radioCode)> askWriteToOtherModel;
    std::function<bool()> askRetryAfterSilence;

    // Each starts one step on the session's thread; finished reports its outcome. A step given
    // while another runs waits for it.
    void open(const QString &device, bool discard);
    void read();
    void write(const WriteJob &job);

    TransferStage stage() const { return m_stage.load(); }
    // While held, the link stops before its next frame and asks nothing.
    void hold(bool on) { m_control.hold(on); }
    // Cancels the running step, closes the port and ends the thread; returns once it has ended.
    // No outcome is reported after it.
    void stop();

signals:
    void progressChanged(int position, int maximum);
    void finished(const TransferOutcome &outcome);

private:
    using Job = std::function<TransferOutcome(RadioLink &)>;

    void post(Job job);
    void work(QVector<const TMacType *> catalogue, PortFactory makePort);
    bool ask(const std::function<bool()> &question);

    bool writeToOtherModel(const QString &radioCode) override;
    bool retryAfterSilence() override;
    void progress(int position, int maximum) override;
    void stage(TransferStage stage) override;

    TransferControl m_control;
    std::atomic<TransferStage> m_stage {TransferStage::Idle};
    std::mutex m_mutex;
    std::condition_variable m_jobPosted;
    std::vector<Job> m_jobs;
    bool m_quit = false;
    std::unique_ptr<QThread> m_thread;
};

Q_DECLARE_METATYPE(TransferOutcome)
