/*
 * Judges each radio of a row written with one codeplug. JudgeRowRadio turns a TransferOutcome into
 * a write state, a verify state and a message, and RadioRow numbers, keeps and counts those
 * results. The job's verify flag and the digest of its encoded records are fixed once, in the
 * constructor. again rewinds the numbering so that a retried radio reuses its number.
 */
#include "core/radio/RadioRow.h"

#include "core/i18n/TLanguage.h"
#include "core/radio/TransferMessages.h"
#include "core/radio/WriteVerification.h"
#include "core/values/TMacType.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <algorithm>

namespace {

// The comparison uses the code as given, and only the fallback is trimmed.
QString modelName(const QString &code, const QVector<const TMacType *> &catalogue)
{
    for (const TMacType *model : catalogue)
        if (model->Code == code)
            return model->Name;
    return code.trimmed();
}

// Only the record bytes, in order, feed the hash, so two jobs with identical records give the same
// digest. A job without records hashes empty input.
QString digestOf(const WriteJob &job)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (job.records)
        for (const WrittenRecord &record : *job.records)
            hash.addData(QByteArrayView(reinterpret_cast<const char *>(record.bytes.data()), qsizetype(record.bytes.size())));
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace

QString RowWriteText(RowRadio::Write write, const TLanguage &texts)
{
    switch (write) {
    case RowRadio::Write::Written:
        return texts.RowWritten;
    case RowRadio::Write::PartlyWritten:
        return texts.RowPartlyWritten;
    case RowRadio::Write::NotWritten:
        break;
    }
    // NotWritten, and any value outside the enum, reach this return.
    return texts.RowNotWritten;
}

QString RowVerifyText(RowRadio::Verify verify, const TLanguage &texts)
{
    switch (verify) {
    case RowRadio::Verify::Off:
        return texts.RowVerifyOff;
    case RowRadio::Verify::Verified:
        return texts.RowVerified;
    case RowRadio::Verify::Differs:
        return texts.RowDiffers;
    case RowRadio::Verify::NotVerified:
        return texts.RowNotVerified;
    case RowRadio::Verify::None:
        break;
    }
    // None has no text: a radio that was not written shows nothing for verify.
    return QString();
}

RowRadio JudgeRowRadio(const TransferOutcome &outcome, const WriteJob &job, const QString &portName,
                       const PortRegistry &ports, const QVector<const TMacType *> &catalogue,
                       const TLanguage &texts, const FunctionSettingTexts &settings)
{
    RowRadio radio;
    radio.finished = QDateTime::currentDateTime();
    if (!outcome.radioCode.isEmpty())
        radio.model = modelName(outcome.radioCode, catalogue);
    // A completed write. With no read-back requested it is Off. A read-back that ended other than
    // Done is NotVerified. A completed read-back is compared record by record.
    if (outcome.end == TransferEnd::Done) {
        radio.write = RowRadio::Write::Written;
        if (!outcome.verifyEnd) {
            radio.verify = RowRadio::Verify::Off;
        } else if (*outcome.verifyEnd != TransferEnd::Done) {
            radio.verify = RowRadio::Verify::NotVerified;
            // A fresh outcome carries only the read-back's end, so the message names why the
            // read-back stopped, not anything about the write.
            TransferOutcome readBack;
            readBack.end = *outcome.verifyEnd;
            const QString why = TransferEndMessage(readBack, portName, ports, texts);
            radio.message = why.isEmpty() ? texts.VerifyNotDone : texts.VerifyNotDone + QLatin1Char(' ') + why;
        } else {
            // Without encoded records nothing is compared, and the empty list makes the radio
            // Verified.
            radio.differences = job.records ? ReadBackDifferences(*job.records, outcome.records, texts, settings) : QStringList();
            radio.verify = radio.differences.isEmpty() ? RowRadio::Verify::Verified : RowRadio::Verify::Differs;
            // The differences have a place of their own; the message only introduces them.
            if (!radio.differences.isEmpty())
                radio.message = texts.VerifyError.trimmed().remove(QRegularExpression(QStringLiteral("[:：]$")));
        }
        return radio;
    }
    // A write that got as far as its records has changed the radio.
    radio.write = outcome.step == TransferStep::Record ? RowRadio::Write::PartlyWritten : RowRadio::Write::NotWritten;
    switch (outcome.end) {
    // Names the model the radio reported (empty if it said none) and the model the codeplug is
    // for.
    case TransferEnd::ModelDeclined: {
        const QString codeplugModel = job.model ? job.model->Name : QString();
        radio.message = texts.RowOtherModel.arg(radio.model, codeplugModel);
        break;
    }
    case TransferEnd::NotAnswered:
        radio.message = texts.ComError;
        break;
    // A cancel before any record leaves the message empty. One during the records says the radio
    // was stopped part-way.
    case TransferEnd::Cancelled:
        radio.message = radio.write == RowRadio::Write::PartlyWritten ? texts.RowStopped : QString();
        break;
    default:
        radio.message = TransferEndMessage(outcome, portName, ports, texts);
        break;
    }
    return radio;
}

RadioRow::RadioRow(WriteJob job, RowSetup setup, QVector<const TMacType *> catalogue)
    : m_job(std::move(job)), m_setup(std::move(setup)), m_catalogue(std::move(catalogue))
{
    // The row's choice replaces whatever verify flag the given job carried, so every radio of the
    // row is treated alike.
    m_job.verify = m_setup.verify;
    m_digest = digestOf(m_job);
}

const RowRadio &RadioRow::finish(const TransferOutcome &outcome, const QString &label, const PortRegistry &ports,
                                  const TLanguage &texts, const FunctionSettingTexts &settings)
{
    RowRadio radio = JudgeRowRadio(outcome, m_job, m_setup.portName, ports, m_catalogue, texts, settings);
    // The number is taken and then incremented. With radios 1 and 2 done, the next finish gets 3.
    radio.number = m_next++;
    radio.label = label;
    m_radios.append(radio);
    // The reference points into m_radios and can be invalidated by a later finish.
    return m_radios.last();
}

void RadioRow::again()
{
    // With radios 1 and 2 done and m_next at 3, this sets m_next to 2, so the retry is numbered 2
    // again. The earlier entry stays in the list and still counts.
    if (!m_radios.isEmpty())
        m_next = m_radios.last().number;
}

int RadioRow::written() const
{
    return int(std::count_if(m_radios.cbegin(), m_radios.cend(),
                             [](const RowRadio &r) { return r.write == RowRadio::Write::Written; }));
}

int RadioRow::verified() const
{
    return int(std::count_if(m_radios.cbegin(), m_radios.cend(),
                             [](const RowRadio &r) { return r.verify == RowRadio::Verify::Verified; }));
}

int RadioRow::failed() const
{
    // Partly written, not written, differing and not verified radios all count here.
    return int(std::count_if(m_radios.cbegin(), m_radios.cend(), [](const RowRadio &r) { return !r.succeeded(); }));
}
