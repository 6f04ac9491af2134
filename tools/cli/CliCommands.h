#pragma once

#include <QStringList>

// Exit codes of the command-line tool.
enum CliExit { ExitDone = 0, ExitRefused = 1, ExitUsage = 2 };

int RunNew(const QStringList &args);
int RunDump(const QStringList &args);
int RunInfo(const QStringList &args);
int RunExportCsv(const QStringList &args);
int RunImportCsv(const QStringList &args);
// The usage of new, dump, info, export-csv and import-csv, without and with the exit codes; the exit codes alone.
QString CliCommandsUsage();
QString CliUsage();
QString CliExitCodes();
