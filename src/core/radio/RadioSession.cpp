/*
 * Runs a RadioLink on a worker thread of its own. open, read and write post jobs to a
 * mutex-guarded queue, and the worker takes them one at a time. Each outcome is queued back to the
 * session's thread as finished. Questions from the link go to the owner's thread while the worker
 * blocks for the answer, and progress is forwarded the same way. stop sets quit, cancels the
 * control and joins the thread, and the destructor calls it.
 */
#include "core/radio/RadioSession.h"

#include "core/radio/SerialRadioPort.h"

#include <QMetaObject>
#include <QThread>

RadioSession::RadioSession(QVector<const TMacType *> catalogue, PortFactory makePort, QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<TransferOutcome>();
    if (!makePort)
        makePort = [] { return std::make_unique<SerialRadioPort>(); };
    // A QThread without an event loop: the port waits on its own, but Qt's serial port wants
    // a thread it knows.
    m_thread.reset(QThread::create([this, catalogue = std::move(catalogue), makePort = std::move(makePort)] {
        work(catalogue, makePort);
    }));
    m_thread->start();
}

RadioSession::~RadioSession()
{
    stop();
}

void RadioSession::open(const QString &device, bool discard)
{
    post([device, discard](RadioLink &link) { return link.open(device, discard); });
}

void RadioSession::read()
{
    post([](RadioLink &link) { return link.read(); });
}

void RadioSession::write(const WriteJob &job)
{
    // The job is copied into the lambda, so the caller may change its own copy afterwards.
    post([job](RadioLink &link) { return link.write(job); });
}

void RadioSession::post(Job job)
{
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_jobPosted.notify_all();
}

void RadioSession::stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    // Cancelling makes the port's waits end early, so the join below does not sit out a running
    // transfer.
    m_control.cancel();
    m_jobPosted.notify_all();
    m_thread->wait();
}

void RadioSession::work(QVector<const TMacType *> catalogue, PortFactory makePort)
{
    const std::unique_ptr<RadioPort> port = makePort();
    RadioLink link(*port, m_control, *this, std::move(catalogue));
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_jobPosted.wait(lock, [this] { return m_quit || !m_jobs.empty(); });
            // Quit wins over queued jobs, which are then dropped unrun.
            if (m_quit)
                break;
            job = std::move(m_jobs.front());
            m_jobs.erase(m_jobs.begin());
        }
        // The job runs outside the lock, so posting never waits for a transfer.
        const TransferOutcome outcome = job(link);
        // Nothing reaches the owner while it asks whether to stop, nor once it has stopped.
        if (!m_control.waitWhileHeld())
            break;
        QMetaObject::invokeMethod(
            this,
            [this, outcome] {
                // Checked again on the owner's thread, so an outcome that arrives after a cancel
                // is dropped.
                if (!m_control.cancelled())
                    emit finished(outcome);
            },
            Qt::QueuedConnection);
    }
    link.close();
}

bool RadioSession::ask(const std::function<bool()> &question)
{
    // When waiting fails, the question is never shown and counts as No.
    if (!m_control.waitWhileHeld())
        return false;
    // Armed before the question is posted, ahead of any answer the owner's thread can give.
    m_control.expectAnswer();
    QMetaObject::invokeMethod(
        this,
        [this, question] {
            if (!m_control.cancelled())
                m_control.answer(question && question() ? 1 : 0);
        },
        Qt::QueuedConnection);
    // An absent answer also counts as No.
    return m_control.awaitAnswer().value_or(0) == 1;
}

bool RadioSession::writeToOtherModel(const QString &radioCode)
{
    return ask([this, radioCode] { return askWriteToOtherModel && askWriteToOtherModel(radioCode); });
}

bool RadioSession::retryAfterSilence()
{
    return ask([this] { return askRetryAfterSilence && askRetryAfterSilence(); });
}

void RadioSession::progress(int position, int maximum)
{
    QMetaObject::invokeMethod(
        this,
        [this, position, maximum] {
            if (!m_control.cancelled())
                emit progressChanged(position, maximum);
        },
        Qt::QueuedConnection);
}

void RadioSession::stage(TransferStage stage)
{
    // The stage is only stored. Unlike progress, nothing is emitted.
    m_stage = stage;
}
