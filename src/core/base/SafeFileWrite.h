#pragma once

#include <QByteArray>
#include <QString>

// Why a safe write failed, kept as facts so that the caller can say it in the user's language.
struct FileWriteProblem
{
    enum class Kind {
        None,
        System,     // the system's own reason: systemReason
        ShortWrite, // only `bytes` of `total` could be written
        WrongSize,  // the written file holds `bytes` instead of `total`
    };
    Kind kind = Kind::None;
    QString path;
    QString systemReason;
    qint64 bytes = 0;
    qint64 total = 0;
};

// Replaces the file at `path` with `bytes`, all or nothing. The bytes go to a temporary file
// beside it without buffering, so that a full disk fails the write itself; every write's count
// and the temporary file's size are checked before it is renamed over the old file. On any
// failure the old file stays byte for byte as it was, the temporary file is removed and
// `problem` (when given) says why.
bool WriteFileSafely(const QString &path, const QByteArray &bytes, FileWriteProblem *problem = nullptr);
