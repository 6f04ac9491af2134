#pragma once

#include "radio/TransferLink.h"
#include "radio/WriteVerification.h"

#include <QVector>

#include <memory>

class TMacType;

// Every record a write sends, encoded from the codeplug in memory before the first command,
// in the order they are sent.
struct WritePlan
{
    const TMacType *model = nullptr;
    QVector<WrittenRecord> records;
};

// Encodes the current codeplug (channel table, message, settings, model code and band) and
// rebuilds ALL->ChannelUsedBits and ALL->ScanBits. False, with the reason, when a channel
// cannot be encoded.
bool EncodeWritePlan(WritePlan &plan, QString *problem = nullptr);

// The write-to-radio transfer. It compares the model the radio reports with the current one
// before anything is written, and encodes the whole codeplug before the handshake, so that a
// channel that cannot be encoded is reported before anything reaches the radio.
class WriteTransfer : public TransferLink
{
    Q_OBJECT
public:
    explicit WriteTransfer(ComPort *port = nullptr, QObject *parent = nullptr);

    void FormShow() override;
    void btnOkClick() override;

    // The last attempt wrote every record.
    bool WriteDone = false;
    // The records of the last attempt, as they were sent.
    std::shared_ptr<const WritePlan> SentPlan() const { return m_plan; }

    enum class ModelCheck { Go, Ask, Refuse };
    static ModelCheck ClassifyModel(const QString &radioCode, const TMacType *current);

protected:
    void myPortTriggerLineError() override;
    void CheckModel(const QString &identity) override;
    void Completion(bool everyStepDone, bool abandoned) override;
    void RetryAfterReplyTimeout() override;
    // Stopping while records are being written leaves the radio partly written: asks first.
    bool MayCancel() override;

private:
    void StartAttempt();
    static TSendThread::Result WriteBody(TSendThread &worker, const WritePlan &plan);

    std::shared_ptr<WritePlan> m_plan;
};

// "Modforce" naming the model the radio reported (its code when the catalogue does not know it)
// and the codeplug's model.
QString ModelQuestion(const QString &radioCode);
// Whether a question is "Modforce", whatever models it names.
bool IsModelQuestion(const QString &text);
