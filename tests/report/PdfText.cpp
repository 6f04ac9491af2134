/*
 * Runs pdftotext on a PDF and returns its text or its pages. ContainsInOrder checks that strings
 * appear one after another in such text.
 */
#include "PdfText.h"

#include <QProcess>

QString PdfText(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                          path, QStringLiteral("-")});
    // A run longer than 30 seconds, a crash or a non-zero exit all give an empty string.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

QStringList PdfPages(const QString &path)
{
    QStringList pages = PdfText(path).split(QLatin1Char('\f'));
    // The text ends in a form feed, so splitting leaves a blank piece after the last page.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

bool ContainsInOrder(const QString &text, const QStringList &needles, QString *missing)
{
    qsizetype from = 0;
    for (const QString &n : needles) {
        const qsizetype at = text.indexOf(n, from);
        if (at < 0) {
            if (missing)
                *missing = n;
            return false;
        }
        // The next search starts past this match, so two needles never share characters.
        from = at + n.size();
    }
    return true;
}
