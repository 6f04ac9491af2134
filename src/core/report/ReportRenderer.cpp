/*
 * Lays the report's body rows out on Letter pages and paints them. Paginate turns the body table
 * into a list of pages, each a list of bands that name body rows. Render asks for those pages
 * using the device's printable height, then DrawPage paints each one: the fixed header from the
 * header table, the bands from the body table, and the page number. Positions are template
 * millimetres, scaled to device units by Mm. Both tables are held by reference and must outlive
 * the renderer.
 */
#include "core/report/ReportRenderer.h"

#include "core/report/TMemTable.h"

#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

using namespace ReportGeometry;

namespace {

// A header table with no rows gives an empty text for every field.
QString headerText(const TMemTable &header, const char *field)
{
    return header.RowCount() > 0 ? header.TextAt(0, QLatin1String(field)) : QString();
}

// Converts template millimetres into device units.
class Mm
{
public:
    // k is device units per millimetre; at 600 dpi it is about 23.62, so 10 mm becomes about 236.2
    // units.
    explicit Mm(double dotsPerMm) : k(dotsPerMm) {}
    QRectF rect(double x, double y, double w, double h) const { return QRectF(x * k, y * k, w * k, h * k); }
    double operator()(double v) const { return v * k; }

private:
    double k;
};

} // namespace

ReportRenderer::ReportRenderer(const TMemTable &header, const TMemTable &body, const QDateTime &printedAt)
    : m_header(header), m_body(body), m_printedAt(printedAt)
{
}

QPageLayout ReportRenderer::PageLayout()
{
    // With Letter's 279.4 mm height, the 2 mm top and 10 mm bottom margins leave 267.4 mm, the
    // default height Paginate uses.
    return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                       QMarginsF(MarginLeft, MarginTop, MarginRight, MarginBottom), QPageLayout::Millimeter);
}

namespace {

// A line with only a left label heads the lines after it (a channel's number over its
// settings); such a group is kept on one page when it fits one.
bool isGroupHead(const TMemTable &body, int row)
{
    return !body.TextAt(row, QStringLiteral("AField")).isEmpty() && body.TextAt(row, QStringLiteral("AValue")).isEmpty()
        && body.TextAt(row, QStringLiteral("BField")).isEmpty() && body.TextAt(row, QStringLiteral("BValue")).isEmpty();
}

// Counts the head and the lines after it in the same section, stopping at the next head, at a line
// with an empty left label, or at the end of the table. A channel's number line followed by its
// five setting lines gives 6.
int groupLength(const TMemTable &body, int head)
{
    const int id = body.Value(head, QStringLiteral("TypeID")).toInt();
    int end = head + 1;
    while (end < body.RowCount() && body.Value(end, QStringLiteral("TypeID")).toInt() == id && !isGroupHead(body, end)
           && !body.TextAt(end, QStringLiteral("AField")).isEmpty())
        ++end;
    return end - head;
}

} // namespace

QList<ReportPage> ReportRenderer::Paginate(double printableHeight) const
{
    // The slack absorbs floating-point rounding, so a line that fills the room exactly still fits.
    constexpr double slack = 1e-9;
    // With the default 267.4 mm, room is 267.4 - 37 - 6 = 224.4 mm. A new page's 7 mm title plus
    // 31 lines of 7 mm comes to 224 mm, so a 32nd line starts the next page.
    const double room = printableHeight - PageHeaderHeight - PageFooterHeight;
    QList<ReportPage> pages;
    double used = 0.0;
    bool first = true;
    int section = 0;
    for (int row = 0; row < m_body.RowCount(); ++row) {
        const int id = m_body.Value(row, QStringLiteral("TypeID")).toInt();
        const bool newSection = first || id != section;
        // full cannot be true before the first page exists, and the first row always opens a
        // section.
        bool full = !pages.isEmpty() && used + DataLineHeight > room + slack;
        // A group head moves to a new page when its whole group overflows this page but fits under
        // a title on a fresh one. A group longer than a page flows across pages instead.
        if (!newSection && !full && isGroupHead(m_body, row)) {
            const double group = groupLength(m_body, row) * DataLineHeight;
            full = used + group > room + slack && SectionHeaderHeight + group <= room + slack;
        }
        // Every new page starts with a title band for the row's section, so a section that runs on
        // repeats its title; used then counts that title's height.
        if (newSection || full) {
            pages.append(ReportPage{{ReportBand::SectionTitle, row}});
            used = SectionHeaderHeight;
            section = id;
            first = false;
        }
        pages.last().append({ReportBand::DataLine, row});
        used += DataLineHeight;
    }
    // An empty body still yields one page, so the header and the page number are drawn once.
    if (pages.isEmpty())
        pages.append(ReportPage{});
    return pages;
}

// Takes the first character that is not a letter, digit, space or quote; quotes are skipped
// because they delimit literal text in Qt formats. "dd.MM.yyyy" gives '.', and a format of letters
// only gives the fallback.
QChar ReportRenderer::SeparatorOf(const QString &format, QChar fallback)
{
    for (const QChar c : format) {
        if (!c.isLetterOrNumber() && !c.isSpace() && c != QLatin1Char('\''))
            return c;
    }
    return fallback;
}

QString ReportRenderer::DateText() const
{
    const QLocale system = QLocale::system();
    const QChar sep = SeparatorOf(system.dateFormat(QLocale::ShortFormat), QLatin1Char('/'));
    // Only the separator follows the system locale. The field order is always year, month, day,
    // and the C locale keeps the digits Latin.
    return QLocale::c().toString(m_printedAt.date(), QStringLiteral("yyyy'%1'MM'%1'dd").arg(sep));
}

QString ReportRenderer::TimeText() const
{
    const QLocale system = QLocale::system();
    const QChar sep = SeparatorOf(system.timeFormat(QLocale::ShortFormat), QLatin1Char(':'));
    return QLocale::c().toString(m_printedAt.time(), QStringLiteral("HH'%1'mm'%1'ss").arg(sep));
}

QFont ReportRenderer::TextFont(double pointSize, bool bold)
{
    QFont font;
    // The faces are listed in order of preference, and the first one installed is used.
    font.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("NSimSun"),
                      QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
                      QStringLiteral("Noto Serif CJK SC"), QStringLiteral("AR PL UMing CN")});
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont ReportRenderer::FooterFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("WenQuanYi Micro Hei")});
    font.setPointSizeF(10.0);
    font.setBold(true);
    return font;
}

bool ReportRenderer::Render(QPagedPaintDevice &device) const
{
    // Pagination uses the device's own printable height, which differs from the template's when a
    // print dialog has changed the layout.
    const double printableHeight = device.pageLayout().paintRect(QPageLayout::Millimeter).height();
    const double dotsPerMm = device.logicalDpiY() / 25.4;
    const QList<ReportPage> pages = Paginate(printableHeight);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (int i = 0; i < pages.size(); ++i) {
        // A new page is requested before every page except the first; if that fails, rendering
        // stops with false.
        if (i > 0 && !device.newPage())
            return false;
        DrawPage(painter, dotsPerMm, printableHeight, pages[i], i + 1);
    }
    // The result of ending the painter is the result of the whole render.
    return painter.end();
}

void ReportRenderer::DrawPage(QPainter &painter, double dotsPerMm, double printableHeight, const ReportPage &page,
                              int pageNumber) const
{
    const Mm mm(dotsPerMm);
    const int left = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    const int right = Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine;
    const int centre = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine;
    // A 0.3 mm pen for the rules, converted to device units.
    painter.setPen(QPen(Qt::black, mm(0.3)));

    painter.setFont(TextFont(14.0, true));
    painter.drawText(mm.rect(0, 0, 195, 11), centre, headerText(m_header, "Title"));
    painter.setFont(TextFont());
    painter.drawText(mm.rect(134, 11, 30, 5), right, DateText());
    painter.drawText(mm.rect(165, 11, 25, 5), left, TimeText());
    // Rules at 16 mm and 36 mm frame the three header lines, which start at 18 mm and are 5 mm
    // apart.
    painter.drawLine(QPointF(0, mm(16)), QPointF(mm(PrintableWidth), mm(16)));
    painter.setFont(TextFont(10.0, true));
    const char *const labels[][2] = {{"AField", "AValue"}, {"BField", "BValue"}, {"CField", "CValue"}};
    double y = 18;
    for (const auto &pair : labels) {
        // Each caption is right-aligned to end at 66 mm, and its value starts at 67 mm.
        painter.drawText(mm.rect(0, y, 66, 5), right, headerText(m_header, pair[0]));
        painter.drawText(mm.rect(67, y, 113, 5), left, headerText(m_header, pair[1]));
        y += 5;
    }
    painter.drawLine(QPointF(0, mm(36)), QPointF(mm(PrintableWidth), mm(36)));

    // Bands start below the 37 mm page header and each adds 7 mm; Paginate's room keeps them above
    // the footer strip.
    y = PageHeaderHeight;
    for (const ReportBand &band : page) {
        if (band.kind == ReportBand::SectionTitle) {
            painter.setFont(TextFont(10.0, true));
            painter.drawText(mm.rect(0, y, 51, SectionHeaderHeight), left, m_body.TextAt(band.row, QStringLiteral("TypeName")));
            y += SectionHeaderHeight;
            continue;
        }
        painter.setFont(TextFont());
        const auto text = [&](const char *field) { return m_body.TextAt(band.row, QLatin1String(field)); };
        painter.drawText(mm.rect(5, y, 44, DataLineHeight), left, text("AField"));
        // The two spaces set the left value off from its caption.
        painter.drawText(mm.rect(49, y, 43, DataLineHeight), left, QStringLiteral("  ") + text("AValue"));
        painter.drawText(mm.rect(94, y, 48, DataLineHeight), left, text("BField"));
        painter.drawText(mm.rect(143, y, 52, DataLineHeight), left, text("BValue"));
        y += DataLineHeight;
    }

    painter.setFont(FooterFont());
    // The page number is centred in a 20 mm box at 80 mm, in the footer strip at the bottom of the
    // printable height.
    painter.drawText(mm.rect(80, printableHeight - PageFooterHeight, 20, PageFooterHeight), centre,
                     QString::number(pageNumber));
}
