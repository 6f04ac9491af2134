#pragma once

#include "radio/ComPort.h"

#include <QPointer>

// One serial port used in turn by several transfers (a write and the read-back that verifies
// it): each transfer gets a view of its own. Only a view that is open passes the port's
// events on and acts on the port, so a transfer at rest neither takes the bytes meant for
// another nor closes the port under it. The views do not own the port.
class PortView : public ComPort
{
    Q_OBJECT
public:
    explicit PortView(ComPort *port, QObject *parent = nullptr);

    bool open(const QString &device, QString *problem) override;
    void close() override;
    bool isOpen() const override;
    void discardInput() override;
    void discardOutput() override;
    void send(const QByteArray &bytes) override;
    qint64 unsentCount() const override;
    qint64 waitingCount() const override;
    QByteArray take(qint64 count) override;
    void watchLineErrors(bool on) override;

private:
    bool active() const { return m_open && m_port; }

    QPointer<ComPort> m_port;
    bool m_open = false;
};
