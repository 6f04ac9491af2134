#pragma once

#include <QByteArray>
#include <QString>

class TLanguage;

// Replaces the file at `path` with `bytes`, all or nothing. The bytes go to a temporary file
// beside it without buffering, so that a full disk fails the write itself; every write's count
// and the temporary file's size are checked before it is renamed over the old file. On any
// failure the old file stays byte for byte as it was, the temporary file is removed and
// `problem` (when given) names the file and says why in the texts given.
bool WriteFileSafely(const QString &path, const QByteArray &bytes, const TLanguage &language,
                     QString *problem = nullptr);
