#pragma once

#include "core/interchange/DataFile.h"

#include <QDateTime>
#include <QString>

// The document of the current context saved to and opened from data files, with the context's
// catalogue and texts, as the windows do it (without their message boxes: the problem or the
// message comes back).
bool SaveDocument(const QString &path, const QDateTime &when = QDateTime::currentDateTime(), QString *problem = nullptr);
ReadDataFileResult OpenDocument(const QString &path, QString *message = nullptr);
