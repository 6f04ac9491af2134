/*
 * Draws a ChannelTable as a scrolling grid and drives its selection, in-place editing and column
 * resizing. Table row 0 and column 0 are never drawn, so grid coordinates start at 1. The fixed
 * rows and columns are drawn at unscrolled positions, painted over the scrolling cells. Geometry
 * is computed on demand from the column widths and one row height, and tableChanged recomputes the
 * current cell, the scroll ranges and the editor's place whenever the table signals a reset or a
 * column resize. A single QLineEdit child is reused for every edit; its keys and focus loss come
 * back through eventFilter, and committed text goes through setCellText and the set-text handler.
 */
#include "channels/CellGrid.h"

#include "codeplug/ChannelTable.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

// Width used for any column whose table width is zero or negative.
constexpr int DefaultColumnWidth = 64;
// Distance in pixels on either side of a column's right edge, within the fixed rows, where a press
// starts a resize.
constexpr int ResizeGrip = 3;

// Splits a packed 0xRRGGBB value into channels and ignores the top byte; for example 0x336699
// gives (51, 102, 153).
QColor rgbColor(quint32 rgb)
{
    return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

} // namespace

// The own table is created before setTable(nullptr), so that call falls back to it and the grid
// has a table from the start.
CellGrid::CellGrid(QWidget *parent)
    : QAbstractScrollArea(parent),
      m_focusedTitle(255, 251, 240)
{
    setFocusPolicy(Qt::StrongFocus);
    // Mouse tracking lets mouseMoveEvent switch to the split cursor over column borders without a
    // button held.
    viewport()->setMouseTracking(true);
    m_editor = new QLineEdit(viewport());
    m_editor->setObjectName(QStringLiteral("InplaceEditor"));
    m_editor->setFrame(false);
    m_editor->hide();
    // The grid filters the editor's events, so Return, Escape, the arrows, Tab and focus loss end
    // the edit here.
    m_editor->installEventFilter(this);
    m_ownTable = new ChannelTable(this);
    setTable(nullptr);
}

CellGrid::~CellGrid() = default;

void CellGrid::setTable(ChannelTable *table)
{
    // Drops the connections to the previous table so its signals no longer repaint or relayout
    // this grid.
    if (m_table)
        disconnect(m_table, nullptr, this, nullptr);
    // Any open edit is discarded rather than committed, because its cell belongs to the old table.
    endEditing(false);
    m_table = table ? table : m_ownTable;
    connect(m_table, &ChannelTable::cellChanged, this, [this] { viewport()->update(); });
    connect(m_table, &ChannelTable::tableReset, this, &CellGrid::tableChanged);
    connect(m_table, &ChannelTable::columnsResized, this, &CellGrid::tableChanged);
    // The current cell is cleared and then chosen again by tableChanged through ensureCurrentCell.
    m_col = m_row = -1;
    tableChanged();
}

void CellGrid::setDefaultRowHeight(int height)
{
    // Heights below 4 are raised to 4, which also keeps the divisions by the row height in cellAt
    // and keyPressEvent away from zero.
    m_rowHeight = qMax(height, 4);
    tableChanged();
}

void CellGrid::setFocusedTitleColor(const QColor &color)
{
    m_focusedTitle = color;
    viewport()->update();
}

int CellGrid::colWidth(int col) const
{
    const int w = m_table->columnWidth(col);
    return w > 0 ? w : DefaultColumnWidth;
}

int CellGrid::fixedColCount() const
{
    // Clamped to 0..colCount-1, the number of drawable columns; for example fixedCols 5 in a table
    // of 3 columns gives 2, and an empty table gives 0.
    return qBound(0, m_table->fixedCols(), qMax(m_table->colCount() - 1, 0));
}

int CellGrid::fixedRowCount() const
{
    return qBound(0, m_table->fixedRows(), qMax(m_table->rowCount() - 1, 0));
}

int CellGrid::fixedWidth() const
{
    int w = 0;
    // Sums columns 1 to fixedColCount, because column 0 is never drawn.
    for (int c = 1; c <= fixedColCount(); ++c)
        w += colWidth(c);
    return w;
}

int CellGrid::fixedHeight() const
{
    return fixedRowCount() * m_rowHeight;
}

int CellGrid::contentLeft(int col) const
{
    int x = 0;
    // Columns start at 1, so with widths 50 and 60 contentLeft(3) is 110; this x ignores
    // scrolling.
    for (int c = 1; c < col; ++c)
        x += colWidth(c);
    return x;
}

int CellGrid::contentWidth() const
{
    // The left edge of the one-past-last column equals the total width of columns 1..colCount-1.
    return contentLeft(m_table->colCount());
}

int CellGrid::contentHeight() const
{
    // Row 0 is never drawn, so only rowCount-1 rows take space.
    return qMax(m_table->rowCount() - 1, 0) * m_rowHeight;
}

bool CellGrid::isSelectable(int col, int row) const
{
    // The lower bounds reject fixed cells, row and column 0, and -1, which stands for no current
    // cell.
    return col > fixedColCount() && row > fixedRowCount() && col < m_table->colCount() && row < m_table->rowCount();
}

QRect CellGrid::cellRect(int col, int row) const
{
    // Row and column 0 and cells outside the table give an empty rect, which callers treat as
    // hidden.
    if (col < 1 || row < 1 || col >= m_table->colCount() || row >= m_table->rowCount())
        return {};
    int x = contentLeft(col);
    int y = (row - 1) * m_rowHeight;
    // Only scrolling columns and rows are shifted by the scroll bars. For example, with 20-pixel
    // rows, one fixed row and a scroll value of 40, row 4 is drawn at y 60-40 = 20.
    if (col > fixedColCount())
        x -= horizontalScrollBar()->value();
    if (row > fixedRowCount())
        y -= verticalScrollBar()->value();
    return QRect(x, y, colWidth(col), m_rowHeight);
}

QPoint CellGrid::cellAt(const QPoint &pos) const
{
    if (pos.x() < 0 || pos.y() < 0)
        return {-1, -1};
    int row = -1;
    // Inside the fixed band y maps directly; below it the scroll value is added. For example, with
    // 20-pixel rows, one fixed row and a scroll value of 40, y 30 gives (30+40)/20+1 = row 4.
    if (pos.y() < fixedHeight())
        row = pos.y() / m_rowHeight + 1;
    else
        row = (pos.y() + verticalScrollBar()->value()) / m_rowHeight + 1;
    int col = -1;
    const int fw = fixedWidth();
    // The same rule applies horizontally, and the column is then found by walking the widths from
    // column 1.
    const int x = pos.x() < fw ? pos.x() : pos.x() + horizontalScrollBar()->value();
    int left = 0;
    for (int c = 1; c < m_table->colCount(); ++c) {
        const int w = colWidth(c);
        if (x >= left && x < left + w) {
            col = c;
            break;
        }
        left += w;
    }
    // A position right of the last column or below the last row gives (-1, -1).
    if (col < 0 || row < 1 || row >= m_table->rowCount())
        return {-1, -1};
    return {col, row};
}

void CellGrid::updateScrollBars()
{
    const QSize vp = viewport()->size();
    // A range covers the content beyond the viewport, and a page step covers only the part not
    // taken by the fixed band, at least 1.
    horizontalScrollBar()->setRange(0, qMax(0, contentWidth() - vp.width()));
    horizontalScrollBar()->setPageStep(qMax(1, vp.width() - fixedWidth()));
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setRange(0, qMax(0, contentHeight() - vp.height()));
    verticalScrollBar()->setPageStep(qMax(1, vp.height() - fixedHeight()));
    verticalScrollBar()->setSingleStep(m_rowHeight);
}

void CellGrid::ensureCurrentCell()
{
    // A current cell that is still selectable is kept. Otherwise the first scrolling cell is used,
    // or (-1, -1) when the table has no scrolling cell.
    if (isSelectable(m_col, m_row))
        return;
    const int col = fixedColCount() + 1;
    const int row = fixedRowCount() + 1;
    if (isSelectable(col, row)) {
        m_col = col;
        m_row = row;
    } else {
        m_col = m_row = -1;
    }
}

void CellGrid::tableChanged()
{
    // A reset may remove the cell being edited; the edit is then dropped rather than written to a
    // cell that no longer exists.
    if (m_editing && !m_table->contains(m_editCol, m_editRow))
        endEditing(false);
    ensureCurrentCell();
    updateScrollBars();
    // The current cell and scroll ranges are updated before placeEditor, because the editor rect
    // depends on the scroll values.
    placeEditor();
    viewport()->update();
}

void CellGrid::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
    placeEditor();
}

void CellGrid::scrollContentsBy(int, int)
{
    // Painting reads the scroll bar values directly, so nothing is copied here; the editor is
    // moved and the viewport redrawn.
    placeEditor();
    viewport()->update();
}

void CellGrid::scrollToCell(int col, int row)
{
    // Fixed rows and columns never scroll, so below only the scrolling axes of the cell are
    // adjusted.
    if (!m_table->contains(col, row) || col < 1 || row < 1)
        return;
    const QSize vp = viewport()->size();
    if (row > fixedRowCount()) {
        // Top is in scroll-bar units, where value 0 shows the first scrolling row just under the
        // fixed band. With 20-pixel rows, one fixed row and a 200-pixel viewport, row 11 gives top
        // 180 and visible 180, so the value becomes 20 and the row ends at the viewport bottom.
        const int top = (row - 1) * m_rowHeight - fixedHeight();
        const int visible = vp.height() - fixedHeight();
        QScrollBar *v = verticalScrollBar();
        if (top < v->value())
            v->setValue(top);
        else if (top + m_rowHeight > v->value() + visible)
            v->setValue(top + m_rowHeight - visible);
    }
    if (col > fixedColCount()) {
        // This is the same computation as for rows, using column lefts and widths.
        const int left = contentLeft(col) - fixedWidth();
        const int visible = vp.width() - fixedWidth();
        QScrollBar *h = horizontalScrollBar();
        if (left < h->value())
            h->setValue(left);
        else if (left + colWidth(col) > h->value() + visible)
            h->setValue(left + colWidth(col) - visible);
    }
}

bool CellGrid::setCurrentCell(int col, int row)
{
    if (!isSelectable(col, row))
        return false;
    // Selecting the current cell again returns true without asking the select handler or closing
    // the editor.
    if (col == m_col && row == m_row)
        return true;
    // The open edit is committed before the select handler runs, so it is written even when the
    // handler then refuses the move.
    if (m_editing)
        endEditing(true);
    if (m_onSelect && !m_onSelect(col, row))
        return false;
    m_col = col;
    m_row = row;
    scrollToCell(col, row);
    viewport()->update();
    return true;
}

void CellGrid::setCellText(int col, int row, const QString &text)
{
    // The text is copied so the set-text handler can rewrite it before the table stores it.
    QString t = text;
    if (m_onSetText)
        m_onSetText(col, row, t);
    if (m_table)
        m_table->setText(col, row, t);
}

void CellGrid::placeEditor()
{
    if (!m_editing)
        return;
    QRect r = cellRect(m_editCol, m_editRow);
    // The editor is inset by one pixel so the cell's grid lines stay visible around it.
    m_editor->setGeometry(r.adjusted(1, 1, -1, -1));
}

bool CellGrid::startEditing(bool selectAll)
{
    if (m_editing)
        return true;
    // Editing needs editing to be enabled, a selectable current cell, and a cell the table does
    // not mark read-only.
    if (!m_editingEnabled || !isSelectable(m_col, m_row) || m_table->readOnly(m_col, m_row))
        return false;
    m_editing = true;
    // The edited cell is remembered separately, so a later change of the current cell does not
    // change where the text is written.
    m_editCol = m_col;
    m_editRow = m_row;
    m_editor->setText(m_table->text(m_col, m_row));
    m_editor->setAlignment(m_table->alignment(m_col, m_row));
    QFont f = font();
    f.setBold(m_table->bold(m_col, m_row));
    m_editor->setFont(f);
    placeEditor();
    m_editor->show();
    // From here on the editor's keys and focus loss go through eventFilter.
    m_editor->setFocus(Qt::OtherFocusReason);
    // With selectAll the whole text is marked for replacement; otherwise the caret goes to the end
    // without selecting.
    if (selectAll)
        m_editor->selectAll();
    else
        m_editor->end(false);
    return true;
}

void CellGrid::endEditing(bool commit)
{
    if (!m_editing)
        return;
    // The flag is cleared first because setFocus below makes the editor lose focus, and its
    // FocusOut calls endEditing(true) again, which then returns at once.
    m_editing = false;
    const QString text = m_editor->text();
    const int col = m_editCol;
    const int row = m_editRow;
    // Focus goes back to the grid only if the editor had it, so closing does not take focus from
    // another widget.
    const bool hadFocus = m_editor->hasFocus() || window()->focusWidget() == m_editor;
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
    m_editor->hide();
    // The text is written only when the cell still exists and its text differs, so an unchanged
    // edit does not raise the set-text handler.
    if (commit && m_table->contains(col, row) && text != m_table->text(col, row))
        setCellText(col, row, text);
    viewport()->update();
}

bool CellGrid::filterKey(QChar &key)
{
    if (m_onKey)
        m_onKey(key);
    return !key.isNull();
}

void CellGrid::moveCurrent(int dcol, int drow)
{
    int col = m_col;
    int row = m_row;
    // Without a current cell, navigation keys do nothing.
    if (col < 0 || row < 0)
        return;
    // Clamping to the scrolling cells makes Home's delta of -colCount land on the first scrolling
    // column and End's on the last.
    col = qBound(fixedColCount() + 1, col + dcol, m_table->colCount() - 1);
    row = qBound(fixedRowCount() + 1, row + drow, m_table->rowCount() - 1);
    setCurrentCell(col, row);
}

bool CellGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_editor)
        return QAbstractScrollArea::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *ke = static_cast<QKeyEvent *>(event);
        // Escape closes the editor without writing its text.
        if (ke->key() == Qt::Key_Escape) {
            endEditing(false);
            return true;
        }
        const QString typed = ke->text();
        // Only plain typed characters go to the key handler; keys without text and Ctrl or Alt
        // combinations keep the editor's own handling.
        if (!typed.isEmpty() && !(ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            QChar key = typed.at(0);
            const QChar original = key;
            if (!filterKey(key))
                return true;
            // When the handler replaced the character with another printable one, the replacement
            // is inserted and the original swallowed. An unchanged key falls through to the
            // editor.
            if (key != original && key.isPrint()) {
                m_editor->insert(QString(key));
                return true;
            }
        }
        switch (ke->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Return commits without moving. Up, Down and Tab commit and then move the current
            // cell.
            endEditing(true);
            return true;
        case Qt::Key_Up:
            endEditing(true);
            moveCurrent(0, -1);
            return true;
        case Qt::Key_Down:
            endEditing(true);
            moveCurrent(0, 1);
            return true;
        case Qt::Key_Tab:
            endEditing(true);
            moveCurrent(1, 0);
            return true;
        default:
            break;
        }
        return false;
    }
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Losing focus to a popup or to another window keeps the edit open; any other focus loss
        // commits it, and the event still reaches the editor.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            endEditing(true);
        return false;
    }
    default:
        return false;
    }
}

void CellGrid::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        moveCurrent(-1, 0);
        return;
    case Qt::Key_Right:
        moveCurrent(1, 0);
        return;
    case Qt::Key_Up:
        moveCurrent(0, -1);
        return;
    case Qt::Key_Down:
        moveCurrent(0, 1);
        return;
    case Qt::Key_PageUp:
        // Moves by the number of whole scrolling rows below the fixed band, at least one. A
        // 200-pixel viewport with a 20-pixel fixed band and 20-pixel rows moves 9 rows.
        moveCurrent(0, -qMax(1, (viewport()->height() - fixedHeight()) / m_rowHeight));
        return;
    case Qt::Key_PageDown:
        moveCurrent(0, qMax(1, (viewport()->height() - fixedHeight()) / m_rowHeight));
        return;
    case Qt::Key_Home:
        // The full column count as a delta is clamped in moveCurrent to the first or last
        // scrolling column.
        moveCurrent(-m_table->colCount(), 0);
        return;
    case Qt::Key_End:
        moveCurrent(m_table->colCount(), 0);
        return;
    case Qt::Key_Tab:
        moveCurrent(1, 0);
        return;
    case Qt::Key_Backtab:
        moveCurrent(-1, 0);
        return;
    case Qt::Key_F2:
        startEditing(false);
        return;
    default:
        break;
    }
    const QString typed = event->text();
    // Keys without text, or with Ctrl or Alt held, go to the base class.
    if (typed.isEmpty() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    QChar key = typed.at(0);
    if (!filterKey(key))
        return;
    // A carriage return, the Return key's text, opens the editor with its text selected.
    if (key == QChar(13)) {
        startEditing(true);
        return;
    }
    // Any other printable key opens the editor and replaces the cell text with that character.
    // When editing cannot start, the event is ignored so it passes on to the parent.
    if (key.isPrint() && startEditing(false)) {
        m_editor->setText(QString(key));
        return;
    }
    event->ignore();
}

int CellGrid::resizeBorderAt(const QPoint &pos) const
{
    // Borders can be grabbed only inside the fixed rows at the top, only when resizing is enabled,
    // and only when at least one fixed row exists.
    if (!m_resizable || pos.y() >= qMax(fixedHeight(), 0) || fixedRowCount() == 0)
        return -1;
    for (int c = 1; c < m_table->colCount(); ++c) {
        // Row 1 is in the fixed band, so its rect gives each column's on-screen edges with
        // horizontal scrolling applied.
        const QRect r = cellRect(c, 1);
        if (r.isEmpty())
            continue;
        // A scrolling column pushed under the fixed columns is skipped, so its hidden edge cannot
        // be grabbed.
        if (c > fixedColCount() && r.right() < fixedWidth())
            continue;
        if (qAbs(pos.x() - (r.x() + r.width())) <= ResizeGrip)
            return c;
    }
    return -1;
}

void CellGrid::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton) {
        const int c = resizeBorderAt(pos);
        // A press on a border starts a resize and neither changes the current cell nor emits
        // mousePressed.
        if (c > 0) {
            m_resizingCol = c;
            m_resizeStartX = pos.x();
            m_resizeStartWidth = colWidth(c);
            return;
        }
    }
    const QPoint cell = cellAt(pos);
    // Clicking another cell commits the open edit; clicking the cell being edited leaves it open.
    if (m_editing && !(cell.x() == m_editCol && cell.y() == m_editRow))
        endEditing(true);
    if (cell.x() > 0)
        setCurrentCell(cell.x(), cell.y());
    // Emitted for every button, including clicks outside any cell, which report (-1, -1).
    emit mousePressed(event->button(), event->modifiers(), cell.x(), cell.y());
}

void CellGrid::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (m_resizingCol > 0) {
        // The width is measured from the press position. For example, a column of 64 dragged 20
        // pixels left becomes 44, and widths below 8 are raised to 8.
        m_table->setColumnWidth(m_resizingCol, qMax(8, m_resizeStartWidth + pos.x() - m_resizeStartX));
        return;
    }
    // Outside a drag, the cursor only shows whether a border is under the mouse.
    viewport()->setCursor(resizeBorderAt(pos) > 0 ? Qt::SplitHCursor : Qt::ArrowCursor);
}

void CellGrid::mouseReleaseEvent(QMouseEvent *)
{
    // Ends any column drag; other releases are unaffected.
    m_resizingCol = -1;
}

void CellGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPoint cell = cellAt(event->position().toPoint());
    // The first press of a double click has normally made the cell current in mousePressEvent
    // already. This step covers a press that was refused, and editing starts only if the cell is
    // then current.
    if (cell.x() > 0 && !(cell.x() == m_col && cell.y() == m_row))
        setCurrentCell(cell.x(), cell.y());
    if (cell.x() > 0 && cell.x() == m_col && cell.y() == m_row)
        startEditing(true);
    emit cellDoubleClicked(cell.x(), cell.y());
}

void CellGrid::paintCell(QPainter &p, int col, int row, const QRect &r)
{
    // A cell counts as fixed when it lies in the fixed rows or the fixed columns, including their
    // corner.
    const bool fixed = col <= fixedColCount() || row <= fixedRowCount();
    const bool current = col == m_col && row == m_row;
    // Background, in order of precedence from lowest: base colour, then the table's own background
    // or the button colour for fixed and ButtonFace cells. Fixed cells in the current row or
    // column then take the focused-title colour, and the current scrolling cell takes the
    // highlight colours last.
    QColor back = palette().color(QPalette::Base);
    if (m_table->hasBackground(col, row))
        back = rgbColor(m_table->background(col, row));
    else if (fixed || m_table->shade(col, row) == CellShade::ButtonFace)
        back = palette().color(QPalette::Button);
    if (fixed && (col == m_col || row == m_row) && m_focusedTitle.isValid())
        back = m_focusedTitle;
    QColor fore = palette().color(QPalette::Text);
    if (current && !fixed) {
        back = palette().color(QPalette::Highlight);
        fore = palette().color(QPalette::HighlightedText);
    }
    p.fillRect(r, back);
    p.setPen(palette().color(QPalette::Mid));
    // Only the right and bottom lines are drawn, so neighbouring cells share one line.
    p.drawLine(r.topRight(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.bottomRight());
    if (m_table->borders(col, row)) {
        p.setPen(palette().color(QPalette::Dark));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    const QString text = m_table->text(col, row);
    if (!text.isEmpty()) {
        QFont f = font();
        f.setBold(m_table->bold(col, row));
        p.setFont(f);
        p.setPen(fore);
        // Text is inset 3 pixels on each side and kept to one line.
        p.drawText(r.adjusted(3, 0, -3, 0), int(m_table->alignment(col, row)) | Qt::TextSingleLine, text);
    }
    // The dotted focus frame is left out while editing, because the editor covers the cell.
    if (current && hasFocus() && !m_editing) {
        p.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
        p.drawRect(r.adjusted(1, 1, -2, -2));
    }
}

void CellGrid::paintEvent(QPaintEvent *)
{
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), palette().color(QPalette::Window));
    const int cols = m_table->colCount();
    const int rows = m_table->rowCount();
    const int fw = fixedWidth();
    const int fh = fixedHeight();
    const QRect vp = viewport()->rect();
    // Scrolling cells first, then the fixed rows and columns on top of them.
    for (int pass = 0; pass < 4; ++pass) {
        // Pass 0 draws the scrolling cells, 1 the fixed rows, 2 the fixed columns and 3 their
        // shared corner. Each pass is clipped to its own band, so scrolled cells cannot paint over
        // fixed ones.
        const bool fixedRowsPass = pass == 1 || pass == 3;
        const bool fixedColsPass = pass == 2 || pass == 3;
        QRect clip = vp;
        if (!fixedRowsPass)
            clip.setTop(fh);
        else
            clip.setBottom(fh - 1);
        if (!fixedColsPass)
            clip.setLeft(fw);
        else
            clip.setRight(fw - 1);
        // With no fixed rows fh is 0, so the fixed-rows clip ends at -1 and is empty and those
        // passes are skipped; the same holds for columns.
        if (clip.isEmpty())
            continue;
        p.setClipRect(clip);
        for (int row = 1; row < rows; ++row) {
            if ((row <= fixedRowCount()) != fixedRowsPass)
                continue;
            for (int col = 1; col < cols; ++col) {
                if ((col <= fixedColCount()) != fixedColsPass)
                    continue;
                const QRect r = cellRect(col, row);
                if (r.intersects(clip))
                    paintCell(p, col, row, r);
            }
        }
    }
}

int CellGrid::gridColumnCount() const
{
    return m_table->colCount();
}

QString CellGrid::gridTitle(int col) const
{
    // Row 1 is the first drawn row, so its texts serve as the column titles.
    return m_table->text(col, 1);
}

void CellGrid::setGridTitle(int col, const QString &text)
{
    m_table->setText(col, 1, text);
}

QSize CellGrid::sizeHint() const
{
    const int frame = 2 * frameWidth();
    // The hint is capped at 900 by 600 pixels of content, plus the frame on both sides.
    return QSize(qMin(contentWidth(), 900) + frame, qMin(contentHeight(), 600) + frame);
}
