#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

class TLanguage;
class TMemTable;

// The report as PDF bytes, drawn as the preview and the printer draw it; empty when it cannot be
// drawn. Needs a QGuiApplication for the fonts, no window.
QByteArray ReportPdf(const TMemTable &header, const TMemTable &body,
                     const QDateTime &printedAt = QDateTime::currentDateTime());

// Draws the report in memory, then writes it as a PDF file, whole or not at all; on failure
// `problem` names the file and says why in the message texts given, and an existing file stays
// as it was.
bool ExportReportPdf(const QString &path, const TMemTable &header, const TMemTable &body, const TLanguage &language,
                     QString *problem, const QDateTime &printedAt = QDateTime::currentDateTime());
