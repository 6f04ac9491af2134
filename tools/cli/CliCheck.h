#pragma once

#include <QString>
#include <QStringList>

// "check FILE": whether a data file holds only values the radio can take.
int RunCheck(const QStringList &args);
QString CliCheckUsage();
