#pragma once

#include "core/radio/RadioLink.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

class FunctionSettingTexts;
class PortRegistry;
class TLanguage;
class TMacType;

// How one radio of a row ended.
struct RowRadio
{
    enum class Write {
        Written,       // every record went to the radio
        PartlyWritten, // some records went to the radio: it holds a mixed codeplug
        NotWritten,    // nothing was sent (no answer, another model, the port)
    };
    enum class Verify {
        None,        // nothing to verify: the radio was not written
        Off,         // verify was not asked for
        Verified,    // every record read back as written
        Differs,     // the read-back found differences
        NotVerified, // written, but the read-back did not complete
    };

    int number = 0;
    QString label;
    QDateTime finished;
    // The model the radio reported: the catalogue's name, else the code; empty when it did not
    // say.
    QString model;
    Write write = Write::NotWritten;
    Verify verify = Verify::None;
    QStringList differences;
    // Why the radio failed, in the language of the texts given; empty when it succeeded.
    QString message;

    bool succeeded() const { return write == Write::Written && (verify == Verify::Off || verify == Verify::Verified); }
};

// The words a result is shown and logged with.
QString RowWriteText(RowRadio::Write write, const TLanguage &texts);
QString RowVerifyText(RowRadio::Verify verify, const TLanguage &texts);

// What a row writes every radio with, chosen once before its first radio.
struct RowSetup
{
    QString portName;
    QString portDevice;          // the device behind the port, when known
    QString dataFile;            // the file the codeplug came from; empty for none
    bool unsavedChanges = false; // the codeplug differs from that file
    bool verify = true;
    bool otherModels = false;    // also write radios that report another or an unknown model
};

// What a write's outcome means for one radio of a row, its failure named by the message the
// single write would show.
RowRadio JudgeRowRadio(const TransferOutcome &outcome, const WriteJob &job, const QString &portName,
                       const PortRegistry &ports, const QVector<const TMacType *> &catalogue,
                       const TLanguage &texts, const FunctionSettingTexts &settings);

// A row of radios written one after another with the same codeplug: the records encoded once
// (after the check before writing), the choices of the row, the radios done so far and their
// counts. Each radio's write is run by the caller, on the link or session it keeps for the row;
// the row judges and numbers what came of it.
class RadioRow
{
public:
    RadioRow(WriteJob job, RowSetup setup, QVector<const TMacType *> catalogue);

    // What every radio of the row is sent; verified when the row verifies.
    const WriteJob &job() const { return m_job; }
    const RowSetup &setup() const { return m_setup; }
    // "Modforce" as the row answers it for every radio.
    bool writeToOtherModel() const { return m_setup.otherModels; }
    // The SHA-256 of the records written, in hexadecimal: the same codeplug gives the same value
    // whatever its file's save date.
    QString codeplugDigest() const { return m_digest; }

    // The number of the radio to be written next, from 1.
    int nextNumber() const { return m_next; }
    // Judges, numbers and keeps the radio just written; the next radio gets the next number.
    const RowRadio &finish(const TransferOutcome &outcome, const QString &label, const PortRegistry &ports,
                           const TLanguage &texts, const FunctionSettingTexts &settings);
    // The radio just finished comes again under its number (a retry of a failed radio).
    void again();

    const QList<RowRadio> &radios() const { return m_radios; }
    int written() const;
    int verified() const;
    int failed() const;

private:
    WriteJob m_job;
    RowSetup m_setup;
    QVector<const TMacType *> m_catalogue;
    QString m_digest;
    int m_next = 1;
    QList<RowRadio> m_radios;
};
