#pragma once

#include "core/radio/RadioLink.h"

#include <QString>
#include <QStringList>
#include <QVector>

class Codeplug;
class FunctionSettingTexts;
class PortRegistry;
class TFrqList;
class TLanguage;
class TMacList;
class TMacType;

// The models a transfer checks the radio against: the catalogue's.
QVector<const TMacType *> TransferCatalogue(const TMacList &models);

// Everything a write of a codeplug sends, encoded now; without records when a channel cannot
// be encoded.
WriteJob WriteJobOf(const Codeplug &codeplug, const TFrqList &bands, const TLanguage &language, bool verify);

// The port's device and why a message names it are looked up in the run's port registry, and
// every message is worded in the texts given.

// "LPortError" with the port, its device and why it could not be opened.
QString PortUnusableMessage(const QString &portName, const QString &problem, const PortRegistry &ports,
                            const TLanguage &language);

// The message the end of a transfer calls for; empty when there is none (done, Cancel, a
// question the user has answered).
QString TransferEndMessage(const TransferOutcome &outcome, const QString &portName, const PortRegistry &ports,
                           const TLanguage &language);

// The result of a completed write: "WriteOk", then what its verify found (nothing when it was
// not verified), settings named as the Function Setting window names them. The differences go
// to differences.
QString WriteResultMessage(const TransferOutcome &outcome, const WriteJob &job, const QString &portName,
                           const PortRegistry &ports, const TLanguage &language,
                           const FunctionSettingTexts &settings, QStringList *differences = nullptr);
