/*
 * Prints, previews and exports as PDF the report held in a header table and a body table, all
 * drawn by the same renderer. PrintReport sets up a high-resolution printer with the renderer's
 * page layout, runs the print dialog and paints on the chosen printer. TReportPreview fixes the
 * printed time when it is built and reuses it for every repaint and for the quick export, so all
 * output shows one time. ProposedPdfPath gives the file name both to printing into a PDF file and
 * to the export.
 */
#include "gui/report/ReportPreview.h"

#include "core/app/Globals.h"
#include "core/app/RecentFiles.h"
#include "core/base/ShowMessage.h"
#include "core/base/TALL.h"
#include "core/codeplug/Codeplug.h"
#include "core/i18n/TLanguage.h"
#include "core/report/ReportPdf.h"
#include "core/report/ReportRenderer.h"
#include "gui/widgets/FormLanguage.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>

bool PrintReportOn(QPrinter &printer, const TMemTable &header, const TMemTable &body, const QDateTime &printedAt)
{
    return ReportRenderer(header, body, printedAt).Render(printer);
}

bool PrintReport(QWidget *parent, const TMemTable &header, const TMemTable &body)
{
    QPrinter printer(QPrinter::HighResolution);
    // The layout is set before the dialog opens, so the dialog starts from the renderer's page
    // size and margins.
    printer.setPageLayout(ReportRenderer::PageLayout());
    printer.setDocName(QStringLiteral("ZQ-410"));
    // Without a printer the dialog prints to a PDF file; it proposes one where the user keeps
    // files rather than in the home folder.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        printer.setOutputFileName(ProposedPdfPath());
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // A false result from rendering means the printer could not be painted on; the user is told,
    // with the printer's name.
    if (PrintReportOn(printer, header, body))
        return true;
    const TLanguage &language = CurrentLanguage();
    ShowMessage(language.Caution, language.ReportNotPrinted.arg(printer.printerName()), MsgInformation);
    return false;
}

QString ProposedPdfPath()
{
    // With no document, or one never saved, the name is empty and the fallback folder is used.
    const QString dataFile = Document ? Document->fileName() : QString();
    if (dataFile.isEmpty())
        return QDir(StartFolder(QString(), ALL ? ALL->LastFolder : QString())).filePath(QStringLiteral("ZQ-410.pdf"));
    const QFileInfo data(dataFile);
    // Only the last suffix is replaced, for example "/data/plug.v2.dat" gives "/data/plug.v2.pdf".
    return data.dir().filePath(data.completeBaseName() + QStringLiteral(".pdf"));
}

// The header and body are kept by reference, so the caller's tables must outlive the dialog;
// PreviewReport keeps this by running it modally.
TReportPreview::TReportPreview(const TMemTable &header, const TMemTable &body, QWidget *parent)
    : QPrintPreviewDialog(parent), m_header(header), m_body(body), m_printedAt(QDateTime::currentDateTime())
{
    setObjectName(QStringLiteral("fReportPreview"));
    printer()->setPageLayout(ReportRenderer::PageLayout());
    printer()->setDocName(QStringLiteral("ZQ-410"));
    // The dialog asks for pages again on every zoom, layout change or print from its tool bar, and
    // each time they are drawn anew from the same tables.
    connect(this, &QPrintPreviewDialog::paintRequested, this, &TReportPreview::paintPages);

    m_quickExport = new QAction(QStringLiteral("Export PDF"), this);
    m_quickExport->setObjectName(QStringLiteral("actQuickExport"));
    m_quickExport->setToolTip(QStringLiteral("Export the report as a PDF file"));
    connect(m_quickExport, &QAction::triggered, this, &TReportPreview::QuickExport);
    // The action goes on the preview's own tool bar when one is found, else it is only added to
    // the dialog.
    if (QToolBar *bar = findChild<QToolBar *>()) {
        bar->addSeparator();
        bar->addAction(m_quickExport);
    } else {
        addAction(m_quickExport);
    }
    if (ALL && !ALL->LanguageName.isEmpty())
        ApplyFormLanguage(this, ALL->LanguageName, true);
}

TReportPreview::~TReportPreview() = default;

QPrintPreviewWidget *TReportPreview::previewWidget() const
{
    return findChild<QPrintPreviewWidget *>();
}

void TReportPreview::paintPages(QPrinter *target)
{
    PrintReportOn(*target, m_header, m_body, m_printedAt);
}

void TReportPreview::QuickExport()
{
    FileDialogRequest request;
    // The mnemonic marker is dropped from the caption, for example "&Export" becomes "Export".
    request.caption = m_quickExport->text().remove(QLatin1Char('&'));
    request.directory = ProposedPdfPath();
    request.filter = FileDialogFilter(CurrentLanguage().PdfFileType, QStringLiteral("pdf"));
    request.defaultSuffix = QStringLiteral("pdf");
    const QString path = ChooseSaveFile(request);
    // An empty path means the user cancelled the save dialog.
    if (path.isEmpty())
        return;
    QString problem;
    if (!ExportReportPdf(path, m_header, m_body, CurrentLanguage(), &problem, m_printedAt))
        ShowMessage(Language ? Language->Caution : QString(), problem, MsgInformation);
}

void PreviewReport(QWidget *parent, const TMemTable &header, const TMemTable &body)
{
    TReportPreview preview(header, body, parent);
    preview.exec();
}
