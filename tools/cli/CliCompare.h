#pragma once

#include <QString>
#include <QStringList>

// "compare A.dat B.dat": one line per difference between two data files, exit codes as diff has
// them (0 the same, 1 different, 2 trouble).
int RunCompare(const QStringList &args);
QString CliCompareUsage();
