/*
 * Draws the report into PDF bytes in memory and only then hands them to the file writer, so a
 * report that cannot be drawn never touches the target file. ReportPdf renders through
 * ReportRenderer onto a QPdfWriter backed by a QBuffer, and ExportReportPdf reads an empty result
 * as a drawing failure.
 */
#include "core/report/ReportPdf.h"

#include "core/i18n/FileWriteMessage.h"
#include "core/i18n/TLanguage.h"
#include "core/report/ReportRenderer.h"

#include <QBuffer>
#include <QDir>
#include <QPdfWriter>

QByteArray ReportPdf(const TMemTable &header, const TMemTable &body, const QDateTime &printedAt)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // At 600 dpi the renderer scales by 600 / 25.4, about 23.6 device units per millimetre.
        writer.setResolution(600);
        writer.setCreator(QStringLiteral("ZQ-410"));
        writer.setPageLayout(ReportRenderer::PageLayout());
        // A failed render returns empty bytes, which ExportReportPdf reports as a report that was
        // not drawn.
        if (!ReportRenderer(header, body, printedAt).Render(writer))
            return {};
    }
    return bytes;
}

bool ExportReportPdf(const QString &path, const TMemTable &header, const TMemTable &body, const TLanguage &language,
                     QString *problem, const QDateTime &printedAt)
{
    const QByteArray bytes = ReportPdf(header, body, printedAt);
    if (bytes.isEmpty()) {
        if (problem)
            *problem = language.ReportNotDrawn.arg(QDir::toNativeSeparators(path));
        return false;
    }
    return WriteFileSafely(path, bytes, language, problem);
}
