/*
 * Reads the codeplug from the radio. CheckModel takes the model code from the identity, rejects an
 * unknown one, and starts a worker that decodes every record into a fresh image. Completion keeps
 * that image as the completed read only when every step was done, and ApplyRead puts it into the
 * document. The first line error restarts the attempt by itself through ReTime; later ones arm
 * TryTime.
 */
#include "radio/ReadTransfer.h"

#include "app/Globals.h"
#include "app/ShowMessage.h"
#include "app/TALL.h"
#include "codeplug/Codeplug.h"
#include "codeplug/TMacList.h"
#include "i18n/TLanguage.h"
#include "radio/CodeplugRecords.h"
#include "radio/ComPort.h"
#include "radio/MemoryMap.h"

#include <optional>

namespace {
constexpr int RestartDelay = 500;
} // namespace

ReadTransfer::ReadTransfer(ComPort *port, QObject *parent)
    : ReadProtocolLink(port, parent), ReTime(RestartDelay, this)
{
    connect(&ReTime, &LinkTimer::expired, this, [this](quint64 g) { onTimer(ReTime, g, [this] { ReTimeTimer(); }); });
}

void ReadTransfer::FormShow()
{
    m_completed.reset();
    AutoRetry = true;
    ReadProtocolLink::FormShow();
}

void ReadTransfer::ForgetResult()
{
    ReadDone = false;
}

void ReadTransfer::myPortTriggerLineError()
{
    port()->discardInput();
    port()->discardOutput();
    WakeWorkerWithLineError();
    // AutoRetry is set only in FormShow, so each opening of the dialog gets one silent restart
    // after RestartDelay.
    if (AutoRetry) {
        AutoRetry = false;
        shared().ErrorReported = true;
        ReTime.arm();
    } else {
        TryTime.arm();
    }
}

void ReadTransfer::CloseTimeTimer()
{
    CloseTime.stop();
    // FormShow clears LineErrorFlag. While the flag is set, CloseTime leaves the dialog open.
    if (!shared().LineErrorFlag)
        emit closeRequested();
}

void ReadTransfer::ReTimeTimer()
{
    ReTime.stop();
    if (closing())
        return;
    SetOkEnabled(true);
    btnOkClick();
}

void ReadTransfer::CheckModel(const QString &identity)
{
    // The code is the four characters after the first: for an identity "#ABCDxyz" it is "ABCD".
    const QString code = identity.mid(1, 4);
    if (!MacList->FindByCode(code)) {
        Ask(Language->ModError, MsgInformation);
        WatchLineErrors(false);
        emit stopped();
        return;
    }
    if (!PauseBeforeRecords())
        return;
    m_image = std::make_shared<CodeplugImage>();
    std::shared_ptr<CodeplugImage> image = m_image;
    StartWorker([this, code, image](TSendThread &worker) { return ReadBody(worker, code, *image); });
}

TSendThread::Result ReadTransfer::ReadBody(TSendThread &worker, const QString &modelCode, CodeplugImage &image)
{
    worker.SetOkEnabled(false);
    if (!worker.ExchangeAck())
        return TSendThread::Failed;
    const TMacType *model = MacList->FindByCode(modelCode);
    if (!model)
        return TSendThread::Quiet;
    image.model = model;
    // The channels are sized to the model's count before any record is decoded into them.
    image.channels.resize(model->ChannelCount);

    const MemoryMap map(*model);
    return ReadRecords(worker, map.Read(), map.ReadProgressMaximum(),
                       [&image](const MapRecord &place, const Record &bytes) { DecodeCodeplugRecord(place, bytes, image); });
}

void ReadTransfer::Completion(bool everyStepDone, bool abandoned)
{
    m_linkState = Ended;
    std::shared_ptr<CodeplugImage> image = std::move(m_image);
    if (!everyStepDone || !image) {
        // An attempt that no Retry or restart follows leaves Ok usable again.
        if (!abandoned && !ReTime.isActive()) {
            WatchLineErrors(false);
            SetOkEnabled(true);
            emit stopped();
        }
        return;
    }
    TryTime.stop();
    WatchLineErrors(false);
    // Normalised before the copy, so the completed read, and with it ApplyRead, sees the
    // normalised settings.
    image->fun.Normalize();
    m_completed = *image;
    if (image->defaultBandUsed) {
        Ask(DefaultBandNote(*image), MsgInformation);
        // Closing during the band note ends here. ReadDone stays false even though the completed
        // read is already kept.
        if (closing())
            return;
    }
    Ask(Language->ReadOk, MsgInformation);
    if (closing())
        return;
    ReadDone = true;
    CloseTime.arm();
    emit stopped();
}

bool ApplyRead(const CodeplugImage *image)
{
    if (!image || !image->model)
        return false;
    Document->apply(*image);
    Document->setModified(true);
    return true;
}
