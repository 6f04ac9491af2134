#pragma once

#include "core/base/SafeFileWrite.h"

class TLanguage;

// "Cannot write file "…". <why>" in the texts given.
QString FileWriteMessage(const FileWriteProblem &problem, const TLanguage &language);

// The safe write, with `problem` (when given) worded in the texts given.
bool WriteFileSafely(const QString &path, const QByteArray &bytes, const TLanguage &language,
                     QString *problem = nullptr);
