/*
 * Words a FileWriteProblem in the texts of a TLanguage, and wraps the lower-level WriteFileSafely
 * so that callers get that wording instead of the raw problem.
 */
#include "core/i18n/FileWriteMessage.h"

#include "core/i18n/TLanguage.h"

#include <QDir>

QString FileWriteMessage(const FileWriteProblem &problem, const TLanguage &language)
{
    QString reason;
    switch (problem.kind) {
    case FileWriteProblem::Kind::None:
        // No problem gives no message, only the empty text.
        return QString();
    case FileWriteProblem::Kind::System:
        reason = problem.systemReason;
        break;
    case FileWriteProblem::Kind::ShortWrite:
        reason = language.FileShortWrite.arg(problem.bytes).arg(problem.total);
        break;
    case FileWriteProblem::Kind::WrongSize:
        reason = language.FileWrongSize.arg(problem.bytes).arg(problem.total);
        break;
    }
    // Every failing kind ends in the same FileNotWritten frame, with the path in the platform's
    // separators first and the reason second.
    return language.FileNotWritten.arg(QDir::toNativeSeparators(problem.path), reason);
}

bool WriteFileSafely(const QString &path, const QByteArray &bytes, const TLanguage &language, QString *problem)
{
    FileWriteProblem found;
    // The overload taking a FileWriteProblem does the writing; this one only words a failure.
    if (WriteFileSafely(path, bytes, &found))
        return true;
    if (problem)
        *problem = FileWriteMessage(found, language);
    return false;
}
