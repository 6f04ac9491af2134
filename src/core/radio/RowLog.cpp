/*
 * Writes the CSV log of a row of radios. columns and line give the fields in the same order, and
 * each field is passed through CsvField and joined with commas. open and append both go through
 * appendText. It ends a cut-off last line, appends unbuffered, goes on after partial writes, and
 * flushes the file to the disk before reporting success.
 */
#include "core/radio/RowLog.h"

#include "core/base/PlatformCalls.h"
#include "core/i18n/TLanguage.h"
#include "core/interchange/ChannelCsv.h"
#include "core/radio/RadioRow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString LineEnd = QStringLiteral("\r\n");

// NotWritten, and any value the switch does not name, gives "not written".
QString writeWord(RowRadio::Write write)
{
    switch (write) {
    case RowRadio::Write::Written:
        return QStringLiteral("written");
    case RowRadio::Write::PartlyWritten:
        return QStringLiteral("partly written");
    case RowRadio::Write::NotWritten:
        break;
    }
    return QStringLiteral("not written");
}

QString verifyWord(RowRadio::Verify verify)
{
    switch (verify) {
    case RowRadio::Verify::Off:
        return QStringLiteral("off");
    case RowRadio::Verify::Verified:
        return QStringLiteral("verified");
    case RowRadio::Verify::Differs:
        return QStringLiteral("differs");
    case RowRadio::Verify::NotVerified:
        return QStringLiteral("not verified");
    // None leaves the verify field empty.
    case RowRadio::Verify::None:
        break;
    }
    return QString();
}

QString csvLine(const QStringList &fields)
{
    QStringList quoted;
    for (const QString &f : fields)
        quoted << CsvField(f);
    return quoted.join(QLatin1Char(','));
}

} // namespace

// The order must match the fields of line, one column each.
QStringList RowLog::columns()
{
    return {QStringLiteral("time"),    QStringLiteral("radio"),   QStringLiteral("label"),
            QStringLiteral("port"),    QStringLiteral("model"),   QStringLiteral("file"),
            QStringLiteral("sha256"),  QStringLiteral("unsaved"), QStringLiteral("result"),
            QStringLiteral("verify"),  QStringLiteral("differences"), QStringLiteral("message")};
}

QString RowLog::line(const RowRadio &radio, const RadioRow &row)
{
    const RowSetup &setup = row.setup();
    // A message or a difference never breaks the line.
    QString message = radio.message;
    // Only line feeds become spaces; a carriage return at either end is removed by trimmed below.
    message.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // The port field is the name alone, or reads like "COM3 (/dev/ttyS2)" when a device is given
    // too.
    return csvLine({radio.finished.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                    QString::number(radio.number),
                    radio.label,
                    setup.portDevice.isEmpty() ? setup.portName
                                               : QStringLiteral("%1 (%2)").arg(setup.portName, setup.portDevice),
                    radio.model,
                    QDir::toNativeSeparators(setup.dataFile),
                    row.codeplugDigest(),
                    setup.unsavedChanges ? QStringLiteral("yes") : QStringLiteral("no"),
                    writeWord(radio.write),
                    verifyWord(radio.verify),
                    radio.differences.join(QStringLiteral("; ")),
                    message.trimmed()});
}

bool RowLog::open(const TLanguage &texts, QString *problem)
{
    const QFileInfo info(m_path);
    // An existing non-empty file gets no second title line.
    if (info.exists() && info.size() > 0) {
        // Appending nothing still shows a file that cannot be written.
        return appendText(QString(), texts, problem);
    }
    return appendText(csvLine(columns()) + LineEnd, texts, problem);
}

bool RowLog::append(const RowRadio &radio, const RadioRow &row, const TLanguage &texts, QString *problem)
{
    return appendText(line(radio, row) + LineEnd, texts, problem);
}

bool RowLog::appendText(const QString &text, const TLanguage &texts, QString *problem)
{
    QFile file(m_path);
    auto fail = [&](const QString &reason) {
        if (problem)
            *problem = texts.FileNotWritten.arg(QDir::toNativeSeparators(m_path), reason);
        return false;
    };
    QByteArray bytes = text.toUtf8();
    // A line cut short before (a crash while it was written, a hand edit) is ended first, so
    // that the new line stands on its own.
    if (!bytes.isEmpty() && file.open(QIODevice::ReadOnly) && file.size() > 0) {
        // Reads the last byte: a file ending in "...,off" without a line end gets "\r\n" before
        // the new line. Empty text skips this check, so open does not end a cut-off line.
        file.seek(file.size() - 1);
        if (file.read(1) != "\n")
            bytes.prepend(LineEnd.toLatin1());
    }
    file.close();
    // Unbuffered: a full disk fails the write itself, not a flush later on.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return fail(file.errorString());
    // write may take fewer bytes than offered, and the loop goes on from where it stopped. A call
    // that writes nothing fails; when Qt reports no error, the reason gets the counts, for example
    // done 40 of 120 bytes.
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return fail(file.error() != QFileDevice::NoError
                            ? file.errorString()
                            : texts.FileShortWrite.arg(done).arg(bytes.size()));
        done += written;
    }
    // Nothing is flushed for empty text. A failed flush reports the system's last error.
    if (!bytes.isEmpty() && !FlushFileToDisk(file.handle()))
        return fail(qt_error_string());
    return true;
}
