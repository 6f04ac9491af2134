/*
 * Encodes the codeplug into a plan of fixed-size records and writes that plan to the radio.
 * EncodeWritePlan builds the plan from the global channel table, the message lines, the function
 * settings and the band. StartAttempt encodes a new plan for every attempt, then begins the
 * handshake. The handshake leads to CheckModel, which compares the radio's model code with the
 * current model before a worker runs WriteBody. WriteBody sends the records in a fixed order.
 * Completion reports success, and a reply timeout offers a retry that starts a new attempt.
 */
#include "radio/WriteTransfer.h"

#include "app/Globals.h"
#include "app/ShowMessage.h"
#include "app/TALL.h"
#include "codeplug/ChannelTable.h"
#include "codeplug/Codeplug.h"
#include "codeplug/TEnMsg.h"
#include "codeplug/TFrqList.h"
#include "codeplug/TFun.h"
#include "codeplug/TMacList.h"
#include "i18n/TLanguage.h"
#include "radio/ComPort.h"

namespace {
constexpr int WriteReplyTimeout = 1000;
constexpr int PauseAfterWrite = 28;
constexpr int ClickPause = 450;
constexpr int AttemptPause = 50;
constexpr int RetryPause = 1000;
constexpr int StartPause = 5;
// Assigned to BlockAddress just before settings B is written.
constexpr int SettingsBAddress = 680;
// Each channel map record carries 128 channel bits, so two records per bit string cover 256
// channels.
constexpr int MapBits = 128;
} // namespace

bool EncodeWritePlan(WritePlan &plan, QString *problem)
{
    const TMacType *model = ALL->CurrentModel;
    if (!model) {
        if (problem)
            *problem = QStringLiteral("no current model");
        return false;
    }
    WritePlan p;
    p.model = model;
    TBWriteRead::FillBlock(p.filler);
    QString used;
    QString scan;
    // Channel n is read from table row n + 1, so the table's first row is not a channel.
    for (int n = 1; n <= ALL->ChannelCount; ++n) {
        Record buffer {};
        // Every channel record starts filled by FillBlock, so a channel not in use is sent as that
        // filled record.
        TBWriteRead::FillBlock(buffer);
        ChannelData channel;
        QString why;
        switch (ReadChannelRow(*Channels, n + 1, channel, &why)) {
        // used and scan get one character per channel, '1' or '0', in channel order. For example,
        // with 3 channels where only channel 2 is in use and scan-added, both strings end as
        // "010".
        case RowState::NotInUse:
            used += QLatin1Char('0');
            scan += QLatin1Char('0');
            break;
        case RowState::InUse:
            used += QLatin1Char('1');
            if (!TBWriteRead::EncodeChannel(buffer, channel)) {
                if (problem)
                    *problem = QStringLiteral("channel %1 cannot be encoded").arg(n);
                return false;
            }
            scan += channel.scanAdd == 1 ? QLatin1Char('1') : QLatin1Char('0');
            break;
        // Any invalid row ends encoding at once: plan is left unchanged and problem names the
        // channel and the reason.
        case RowState::Invalid:
            if (problem)
                *problem = QStringLiteral("channel %1: %2").arg(n).arg(why);
            return false;
        }
        p.channels.append(buffer);
    }
    // The bit strings are stored on ALL as a side effect of encoding, before plan itself is
    // assigned.
    ALL->ChannelUsedBits = used;
    ALL->ScanBits = scan;
    // Each message line is split into two 16-character halves, which gives four text records. A
    // line of 16 characters or fewer gives an empty second half.
    const QString parts[4] = {EnMsg->Line1.left(16), EnMsg->Line1.mid(16, 16), EnMsg->Line2.left(16),
                              EnMsg->Line2.mid(16, 16)};
    for (int i = 0; i < 4; ++i)
        TBWriteRead::EncodeText(p.message[i], parts[i]);
    TBWriteRead::EncodeSettingsA(p.settingsA, *Fun);
    TBWriteRead::EncodeIdentity(p.identity, ALL->ModelCode, FrqList->CodeOf(ALL->BandText));
    TBWriteRead::EncodeSettingsB(p.settingsB, *Fun);
    // Only models with more than 16 channels get channel maps. There are four records: used bits
    // 1-128, used bits 129-256, then scan bits in the same two halves. A half is shorter or empty
    // when there are fewer channels.
    if (ALL->ChannelCount > 16) {
        for (const QString &bits : {used, scan})
            for (int from = 0; from < 2 * MapBits; from += MapBits) {
                Record map {};
                TBWriteRead::EncodeChannelMap(map, bits.mid(from, MapBits));
                p.channelMaps.append(map);
            }
    }
    // plan is only assigned on success.
    plan = std::move(p);
    return true;
}

WriteTransfer::WriteTransfer(ComPort *port, QObject *parent)
    : TransferLink(port, WriteReplyTimeout, PauseAfterWrite, false, parent)
{
}

// An unknown radio code gives Ask, and the same code as the current model gives Go. A different
// model with the same channel count gives Ask. Anything else, including no current model, gives
// Refuse.
WriteTransfer::ModelCheck WriteTransfer::ClassifyModel(const QString &radioCode, const TMacType *current)
{
    const TMacType *radio = MacList->FindByCode(radioCode);
    if (!radio)
        return ModelCheck::Ask;
    if (current && radio->Code == current->Code)
        return ModelCheck::Go;
    if (current && radio->ChannelCount == current->ChannelCount)
        return ModelCheck::Ask;
    return ModelCheck::Refuse;
}

void WriteTransfer::FormShow()
{
    shared().LineErrorFlag = false;
    if (!OpenLink(false) && !closing())
        CloseTime.arm();
}

void WriteTransfer::btnOkClick()
{
    SetOkEnabled(false);
    if (!Pause(ClickPause))
        return;
    StartAttempt();
}

void WriteTransfer::StartAttempt()
{
    BeginAttempt();
    WriteDone = false;
    m_linkState = Transfer;
    shared().ErrorReported = false;
    // A new plan is encoded on every attempt, so a retry sends the codeplug as it stands at that
    // moment.
    auto plan = std::make_shared<WritePlan>();
    if (!EncodeWritePlan(*plan)) {
        // No problem text is requested here, so an encoding failure shows the communication-error
        // text.
        ReportOnce(Language->ComError, MsgInformation);
        if (closing())
            return;
        SetOkEnabled(true);
        emit stopped();
        return;
    }
    m_plan = plan;
    // Stale bytes in both directions are dropped before the handshake starts.
    port()->discardInput();
    port()->discardOutput();
    SetOkEnabled(false);
    m_rxIndex = 0;
    if (!Pause(AttemptPause))
        return;
    HeadTime.arm();
    WatchLineErrors(true);
    StartHandshake();
}

void WriteTransfer::myPortTriggerLineError()
{
    ReportLineError();
}

void WriteTransfer::CheckModel(const QString &identity)
{
    // Characters 1 to 4 of the identity reply are taken as the model code; character 0 is skipped.
    const QString code = identity.mid(1, 4);
    switch (ClassifyModel(code, ALL->CurrentModel)) {
    case ModelCheck::Go:
        break;
    case ModelCheck::Ask:
        if (Ask(Language->Modforce, MsgYesNo) != ResultYes) {
            if (!closing()) {
                WatchLineErrors(false);
                emit stopped();
            }
            return;
        }
        break;
    case ModelCheck::Refuse:
        Ask(Language->ModError, MsgInformation);
        if (!closing()) {
            WatchLineErrors(false);
            emit stopped();
        }
        return;
    }
    if (closing())
        return;
    m_linkState = Transfer;
    if (!Pause(StartPause))
        return;
    shared().ErrorReported = false;
    std::shared_ptr<WritePlan> plan = m_plan;
    // The worker shares the plan through its own pointer, so the plan stays alive even if m_plan
    // is replaced.
    StartWorker([plan](TSendThread &worker) { return WriteBody(worker, *plan); });
}

TSendThread::Result WriteTransfer::WriteBody(TSendThread &worker, const WritePlan &plan)
{
    if (!worker.ExchangeAck())
        return TSendThread::Failed;
    const int channels = plan.channels.size();
    // The extra 4 above 16 channels matches the four channel-map records, which are sent only
    // then. The final SetProgress jumps to maximum either way.
    const int maximum = channels <= 16 ? channels + 6 : channels + 10;
    worker.SetProgressMax(maximum);
    worker.BlockAddress = -8;
    worker.SetProgress(0);
    if (!worker.WriteRecord(plan.filler, 'W'))
        return TSendThread::Failed;
    for (const Record &channel : plan.channels)
        if (!worker.WriteRecord(channel, 'W'))
            return TSendThread::Failed;
    // This skips 16 per reserved block of the model, the same gap WrittenRecords leaves before the
    // message records.
    worker.BlockAddress += 16 * plan.model->ReservedBlocks;
    for (const Record &part : plan.message)
        if (!worker.WriteRecord(part, 'W'))
            return TSendThread::Failed;
    if (!worker.WriteRecord(plan.settingsA, 'W') || !worker.WriteRecord(plan.identity, 'W'))
        return TSendThread::Failed;
    worker.BlockAddress = SettingsBAddress;
    // Settings B is the only record sent with 'Y' instead of 'W'.
    if (!worker.WriteRecord(plan.settingsB, 'Y'))
        return TSendThread::Failed;
    for (const Record &map : plan.channelMaps)
        if (!worker.WriteRecord(map, 'W'))
            return TSendThread::Failed;
    // TryTime is stopped only after the last record, just before the end command.
    worker.StopTryTime();
    worker.SendEnd();
    worker.SetProgress(maximum);
    return TSendThread::Done;
}

void WriteTransfer::Completion(bool everyStepDone, bool abandoned)
{
    m_linkState = Ended;
    WatchLineErrors(false);
    // OK is re-enabled even when the transfer is abandoned, but stopped is emitted only when it is
    // not.
    if (!everyStepDone) {
        SetOkEnabled(true);
        if (!abandoned)
            emit stopped();
        return;
    }
    WriteDone = true;
    Ask(Language->WriteOk, MsgInformation);
    if (closing())
        return;
    SetProgress(0);
    SetOkEnabled(true);
    emit stopped();
}

void WriteTransfer::RetryAfterReplyTimeout()
{
    // OK is enabled before the question, so it stays enabled whichever answer is given.
    SetOkEnabled(true);
    shared().ErrorReported = true;
    const int answer = Ask(Language->ComError, MsgRetryCancel);
    if (closing())
        return;
    if (answer == ResultRetry) {
        if (!Pause(RetryPause))
            return;
        SetProgress(0);
        StartAttempt();
    } else {
        emit stopped();
    }
}
