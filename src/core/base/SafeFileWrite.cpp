#include "core/base/SafeFileWrite.h"

#include <QSaveFile>

namespace {

// Small enough that a full disk is seen on the chunk that no longer fits.
constexpr qint64 ChunkSize = 64 * 1024;

bool fail(QSaveFile &file, FileWriteProblem found, FileWriteProblem *problem)
{
    if (file.isOpen())
        file.cancelWriting();
    if (problem)
        *problem = std::move(found);
    return false;
}

FileWriteProblem systemProblem(const QString &path, const QSaveFile &file)
{
    return {FileWriteProblem::Kind::System, path, file.errorString(), 0, 0};
}

} // namespace

bool WriteFileSafely(const QString &path, const QByteArray &bytes, FileWriteProblem *problem)
{
    QSaveFile file(path);
    // Buffered, a failing write would only show when the buffer is flushed on commit, and
    // QSaveFile does not count that failure: the short file would replace the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file, systemProblem(path, file), problem);

    qint64 done = 0;
    const qint64 total = bytes.size();
    while (done < total) {
        const qint64 chunk = qMin(ChunkSize, total - done);
        const qint64 written = file.write(bytes.constData() + done, chunk);
        if (written != chunk) {
            if (file.error() != QFileDevice::NoError)
                return fail(file, systemProblem(path, file), problem);
            return fail(file, {FileWriteProblem::Kind::ShortWrite, path, QString(),
                               done + qMax<qint64>(written, 0), total}, problem);
        }
        done += written;
    }
    if (file.size() != total)
        return fail(file, {FileWriteProblem::Kind::WrongSize, path, QString(), file.size(), total}, problem);
    if (!file.commit())
        return fail(file, systemProblem(path, file), problem);
    return true;
}
