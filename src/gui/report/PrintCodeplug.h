#pragma once

struct ModelBandLabels;
struct ReportTexts;
class QWidget;

// The report's texts as the windows show them now: the main window's model and band captions
// given, the channel grid's titles and list texts, and the function settings window's texts in
// the current language.
ReportTexts ShownReportTexts(const ModelBandLabels &labels);

// Refills the report tables from scratch with the codeplug in memory: the header row, the
// function settings, the channels.
void FillReportTables(const ReportTexts &texts);

// Commands 7 (preview false: the print dialog, then the chosen printer) and 8 (preview true:
// the preview window), with the main window's model and band captions over every page.
void PrintCodeplug(QWidget *mainWindow, bool preview, const ModelBandLabels &labels);
