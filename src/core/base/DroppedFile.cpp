/*
 * Picks a data file from drag data. Only the first URL is checked, so a drag of several files
 * counts only its first.
 */
#include "core/base/DroppedFile.h"

#include <QMimeData>
#include <QUrl>

QString DroppedDataFile(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().isEmpty())
        return QString();
    const QUrl first = data->urls().constFirst();
    if (!first.isLocalFile())
        return QString();
    const QString path = first.toLocalFile();
    return path.endsWith(QStringLiteral(".dat"), Qt::CaseInsensitive) ? path : QString();
}
