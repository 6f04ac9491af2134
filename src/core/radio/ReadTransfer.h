#pragma once

#include "codeplug/Codeplug.h"
#include "radio/ReadProtocolLink.h"

#include <memory>
#include <optional>

// The read-from-radio transfer. Everything the radio sends is decoded into a codeplug image of
// the attempt; only a read that has done every step keeps its codeplug
// and keeps the image as the completed read, for ApplyRead. A failed read changes nothing in
// memory.
class ReadTransfer : public ReadProtocolLink
{
    Q_OBJECT
public:
    explicit ReadTransfer(ComPort *port = nullptr, QObject *parent = nullptr);

    void FormShow() override;

    bool ReadDone = false;
    bool AutoRetry = false;
    // The codeplug of the last completed read, or null; forgotten when the dialog opens again.
    const CodeplugImage *CompletedRead() const { return m_completed ? &*m_completed : nullptr; }
    LinkTimer ReTime;

protected:
    void ForgetResult() override;
    void myPortTriggerLineError() override;
    void CloseTimeTimer() override;
    void CheckModel(const QString &identity) override;
    void Completion(bool everyStepDone, bool abandoned) override;

private:
    void ReTimeTimer();
    TSendThread::Result ReadBody(TSendThread &worker, const QString &modelCode, CodeplugImage &image);

    std::shared_ptr<CodeplugImage> m_image;
    std::optional<CodeplugImage> m_completed;
};

// Puts a completed read into memory: model, band, model code, the normalised function
// settings, the message and the channels; Modified becomes true.
// False (memory unchanged) when there is no completed read.
bool ApplyRead(const CodeplugImage *image);
