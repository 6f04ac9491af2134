#pragma once

#include "radio/ReadProtocolLink.h"
#include "radio/WriteVerification.h"

#include <QStringList>
#include <QVector>

#include <memory>

struct WritePlan;

// Verifies a write: a second attempt with the read protocol reads every record the write sent
// back from the radio, at the same addresses and in the same order, and compares them byte
// for byte with what was sent. It reads into a buffer of its own and never touches the
// codeplug in memory. The radio's identity is not judged: the identity record itself is
// among the records compared.
class ReadBackTransfer : public ReadProtocolLink
{
    Q_OBJECT
public:
    explicit ReadBackTransfer(ComPort *port = nullptr, QObject *parent = nullptr);

    // What the write sent; to be given before FormShow.
    void Expect(const WritePlan &plan);

    // Every record was read back and compared.
    bool ReadBackDone = false;
    // What differs, one line each; empty after a read-back that found every byte as sent.
    QStringList Differences;

protected:
    void ForgetResult() override;
    void myPortTriggerLineError() override;
    void CheckModel(const QString &identity) override;
    void Completion(bool everyStepDone, bool abandoned) override;

private:
    QVector<WrittenRecord> m_records;
    std::shared_ptr<QVector<Record>> m_readBack;
};
