#pragma once

#include "core/codec/MemoryMap.h"
#include "core/codec/TBWriteRead.h"
#include "core/radio/RadioPort.h"
#include "core/radio/WriteVerification.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <optional>

class TMacType;
class TransferControl;

// How a transfer ended; each end but Done calls for its own message, if any.
enum class TransferEnd {
    Done,
    PortUnusable,  // the port could not be opened: "LPortError"
    NotAnswered,   // silence, and the user chose Cancel on "ComError" with Retry and Cancel
    Failed,        // a wrong acknowledge or a line error: "ComError"
    Unencodable,   // a channel could not be encoded: "ComError", nothing was sent
    UnknownModel,  // a read from a model the catalogue does not know: "ModError"
    ModelRefused,  // a write to a model of another channel count: "ModError"
    ModelDeclined, // "Modforce" answered No
    PortLost,      // the device went away during the transfer
    Cancelled,     // Cancel, or the dialog closed
};

// Where in the transfer it ended.
enum class TransferStep { Open, WakeUp, Identity, Acknowledge, Record, End };

// What a running transfer is doing, as far as stopping it matters.
enum class TransferStage {
    Idle,
    Writing,   // records go to the radio: stopping now leaves it partly written
    Verifying, // every record was written; they are being read back
};

// What the session tells and asks its owner while it runs. Called on the session's thread.
class TransferListener
{
public:
    virtual ~TransferListener() = default;
    // "Modforce": write to a radio that reports this model code anyway?
    virtual bool writeToOtherModel(const QString &radioCode) = 0;
    // "ComError" with Retry and Cancel after silence: true for Retry.
    virtual bool retryAfterSilence() = 0;
    virtual void progress(int position, int maximum) = 0;
    virtual void stage(TransferStage stage) = 0;
};

struct TransferOutcome
{
    TransferEnd end = TransferEnd::Cancelled;
    TransferStep step = TransferStep::Open;
    int address = -1; // the record of the failed step
    QString problem;  // why the port could not be opened
    QString radioCode; // the model code the radio reported at the handshake; empty before
    // A read: the model that answered and its records in the order of its read map. A write
    // that was verified: the records read back, in the order written.
    const TMacType *model = nullptr;
    QVector<Record> records;
    // A completed write that was to be verified: how the read-back ended.
    std::optional<TransferEnd> verifyEnd;
};

// A write as the session is given it: every record encoded before the first byte is sent
// (nothing when a channel could not be encoded), the model it is for and the bar's maximum.
struct WriteJob
{
    std::optional<QVector<WrittenRecord>> records;
    const TMacType *model = nullptr;
    int progressMaximum = 0;
    bool verify = false;
};

// The radio protocol as straight-line code on the thread that owns the port: the handshake,
// the identity, the record walks of a read, a write and a read-back, each with its pauses and
// time-outs, and the restarts and Retry of the attempts. It shows nothing and touches no
// global: what it learns it returns.
class RadioLink
{
public:
    RadioLink(RadioPort &port, TransferControl &control, TransferListener &listener,
              QVector<const TMacType *> catalogue);

    // Closes the port, waits 50 ms and opens the device; a read drops what is waiting.
    TransferOutcome open(const QString &device, bool discard);
    void close();

    // Reads the radio from the click on Ok to the end, with the silent restart after the
    // first line error of the link's life and the Retry of silent steps.
    TransferOutcome read();
    // Writes the records, after the model check; verifies them at once when asked.
    TransferOutcome write(const WriteJob &job);

private:
    enum class Kind { Read, Write, ReadBack };
    struct Attempt;

    TransferOutcome run(Kind kind, const WriteJob *job);
    void attempt(Attempt &a);
    bool handshake(Attempt &a);
    bool checkModel(Attempt &a, const QString &code);
    bool readRecords(Attempt &a, const QVector<MapRecord> &places, int progressMaximum);
    bool writeRecords(Attempt &a, const QVector<WrittenRecord> &records, int progressMaximum);
    bool exchange(Attempt &a, const QByteArray &frame, int length, int boundMs, QByteArray &answer);
    bool acknowledge(Attempt &a);
    bool pause(int ms);
    void sendEnd();
    void advance(int maximum);
    const TMacType *findModel(const QString &code) const;

    RadioPort &m_port;
    TransferControl &m_control;
    TransferListener &m_listener;
    QVector<const TMacType *> m_catalogue;
    bool m_autoRetry = false;
    int m_progress = 0;
    int m_progressMaximum = 0;
};
