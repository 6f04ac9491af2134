#include "app/SafeFileWrite.h"

#include "i18n/TLanguage.h"

#include <QDir>
#include <QSaveFile>

namespace {

// Small enough that a full disk is seen on the chunk that no longer fits.
constexpr qint64 ChunkSize = 64 * 1024;

bool fail(QSaveFile &file, const QString &path, const QString &reason, const TLanguage &language, QString *problem)
{
    if (file.isOpen())
        file.cancelWriting();
    if (problem)
        *problem = language.FileNotWritten.arg(QDir::toNativeSeparators(path), reason);
    return false;
}

} // namespace

bool WriteFileSafely(const QString &path, const QByteArray &bytes, const TLanguage &language, QString *problem)
{
    QSaveFile file(path);
    // Buffered, a failing write would only show when the buffer is flushed on commit, and
    // QSaveFile does not count that failure: the short file would replace the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file, path, file.errorString(), language, problem);

    qint64 done = 0;
    const qint64 total = bytes.size();
    while (done < total) {
        const qint64 chunk = qMin(ChunkSize, total - done);
        const qint64 written = file.write(bytes.constData() + done, chunk);
        if (written != chunk) {
            const QString reason = file.error() != QFileDevice::NoError
                                       ? file.errorString()
                                       : language.FileShortWrite.arg(done + qMax<qint64>(written, 0)).arg(total);
            return fail(file, path, reason, language, problem);
        }
        done += written;
    }
    if (file.size() != total)
        return fail(file, path,
                    language.FileWrongSize.arg(file.size()).arg(total), language, problem);
    if (!file.commit())
        return fail(file, path, file.errorString(), language, problem);
    return true;
}
