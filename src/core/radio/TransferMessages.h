#pragma once

#include "i18n/TLanguage.h"
#include "radio/RadioLink.h"

#include <QString>
#include <QStringList>
#include <QVector>

class TMacType;

// The models a transfer checks the radio against: the catalogue's.
QVector<const TMacType *> TransferCatalogue();

// Everything a write of the codeplug in memory sends, encoded now (ALL->ChannelUsedBits and
// ScanBits are rebuilt); without records when a channel cannot be encoded.
WriteJob CurrentWriteJob(bool verify);

// "LPortError" with the port, its device and why it could not be opened.
QString PortUnusableMessage(const QString &portName, const QString &problem,
                            const TLanguage &texts = CurrentLanguage());

// The message the end of a transfer calls for; empty when there is none (done, Cancel, a
// question the user has answered).
QString TransferEndMessage(const TransferOutcome &outcome, const QString &portName,
                           const TLanguage &texts = CurrentLanguage());

// The result of a completed write: "WriteOk", then what its verify found (nothing when it was
// not verified). The differences go to differences.
QString WriteResultMessage(const TransferOutcome &outcome, const WriteJob &job, const QString &portName,
                           QStringList *differences = nullptr);
