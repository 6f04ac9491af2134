#include "app/RecentFiles.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString comparable(const QString &path)
{
    return QDir::cleanPath(QDir::fromNativeSeparators(path));
}

}

bool SameFilePath(const QString &a, const QString &b)
{
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    constexpr Qt::CaseSensitivity cs = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity cs = Qt::CaseSensitive;
#endif
    return comparable(a).compare(comparable(b), cs) == 0;
}

QStringList AddRecentFile(const QStringList &list, const QString &path)
{
    if (path.isEmpty())
        return list;
    QStringList result = RemoveRecentFile(list, path);
    result.prepend(path);
    while (result.size() > MaxRecentFiles)
        result.removeLast();
    return result;
}

QStringList RemoveRecentFile(const QStringList &list, const QString &path)
{
    QStringList result;
    for (const QString &entry : list)
        if (!entry.isEmpty() && !SameFilePath(entry, path))
            result << entry;
    return result;
}

QString RecentFileCaption(int index, const QString &path)
{
    QString name = QFileInfo(path).fileName();
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QLatin1Char('&') + QString::number(index + 1) + QLatin1Char(' ') + name;
}
