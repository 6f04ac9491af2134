/*
 * Shows each window of the program in English and in Chinese and reports any text that does not
 * fit. It catches text measured too narrow, glyphs drawn past the label's edge, widgets squeezed
 * below their minimum, text widgets overlapped by a sibling, and a title wider than its window.
 * The fixture copies both language files, opens a pseudo-terminal and registers it as a simulated
 * radio port, then removes that port again before closing the terminal. Two more tests check that
 * the tone picker's three tables show whole, with no scroll bars, and that each cell is wide
 * enough for its text.
 */
#include "core/app/Globals.h"
#include "core/base/TALL.h"
#include "core/codeplug/ChannelTable.h"
#include "core/i18n/LanguageTexts.h"
#include "core/radio/PortNames.h"
#include "gui/about/TfFrmAbout.h"
#include "gui/app/TfMainFrm.h"
#include "gui/channels/TfBBatchEdit.h"
#include "gui/channels/TfBInfoEdit.h"
#include "gui/channels/TfImportChannels.h"
#include "gui/channels/TfToneOption.h"
#include "gui/codeplug/TfCompare.h"
#include "gui/i18n/TfSetLanguage.h"
#include "gui/radio/TfReadRadio.h"
#include "gui/radio/TfSetPort.h"
#include "gui/radio/TfWriteRadio.h"
#include "gui/settings/TfBFunSet.h"
#include "gui/settings/TfEmbeddedMessage.h"
#include "gui/settings/TfModel.h"
#include "gui/settings/TfTestFrequency.h"
#include "gui/widgets/FormBuilding.h"
#include "gui/widgets/ToneTable.h"
#include "support/CoreFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QtMath>
#include <QStyleOptionButton>
#include <QTableWidgetItem>
#include <QTest>

#include <fcntl.h>
#include <functional>
#include <memory>
#include <stdlib.h>
#include <unistd.h>

namespace {

// Where a label's text is drawn, in device pixels of the label: the columns from the first to
// past the last that differ from the background. The label is widened for the drawing on the
// side its alignment lets the text spill to, so that nothing of the text is clipped; `shift`
// tells how many device pixels it grew on its left. Empty when nothing is drawn.
std::pair<int, int> drawnColumns(QLabel *label, qreal &shift)
{
    const QRect kept = label->geometry();
    const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    // The extra 40 pixels of room let text that overflows the laid-out width be seen at all. The
    // room is added on the right for left-aligned text, on the left for right-aligned text, and
    // half on each side when centred; e.g. a centred label 100 wide gets 70 on each side.
    const int room = kept.width() + 40;
    const int left = align & Qt::AlignRight ? room : align & Qt::AlignHCenter ? room / 2 : 0;
    const int right = align & Qt::AlignRight ? 0 : align & Qt::AlignHCenter ? room / 2 : room;
    label->setGeometry(kept.adjusted(-left, 0, right, 0));
    // The label is grabbed while widened, then put back to its own geometry before anything else
    // reads it.
    const QImage image = label->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    // Inside the frame, if the label has one, clear of the frame's smoothed edge.
    const int edge = label->frameWidth() > 0 ? 1 : 0;
    const QRect inside = label->contentsRect().adjusted(edge, edge, -edge, -edge);
    label->setGeometry(kept);
    shift = left * ratio;
    // Logical edges become device pixels, rounded inward with ceil and floor so a partly covered
    // edge pixel is never scanned.
    const int x0 = qCeil(inside.left() * ratio);
    const int x1 = qFloor((inside.right() + 1) * ratio);
    const int y0 = qCeil(inside.top() * ratio);
    const int y1 = qFloor((inside.bottom() + 1) * ratio);
    // A corner the text cannot reach: on the side it was widened.
    const QRgb background = image.pixel(left > 0 ? x0 : x1 - 1, y0);
    // first starts past every column and last before every column, so any drawn pixel replaces
    // both; if last stays -1, nothing differed from the background.
    int first = image.width();
    int last = -1;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (image.pixel(x, y) != background) {
                first = qMin(first, x);
                last = qMax(last, x);
            }
    // The end is one past the last drawn column, so the pair reads as a half-open range.
    return last < 0 ? std::pair{0, 0} : std::pair{first, last + 1};
}

// A label laid out at exactly the width its font metrics give may still cut its text: glyphs
// that reach past their advance, and at a fractional scale the rounding of each glyph to device
// pixels, draw beyond that width, and the neighbour placed right after it leaves no room.
QString textDrawnOutside(const QWidget *w)
{
    // Only labels with unwrapped text are checked here; a wrapped label is judged by its height in
    // cutText.
    auto *label = qobject_cast<QLabel *>(const_cast<QWidget *>(w));
    if (!label || label->text().isEmpty() || label->wordWrap())
        return {};
    qreal shift = 0;
    const auto [first, last] = drawnColumns(label, shift);
    const qreal ratio = label->devicePixelRatioF();
    // The label's own area inside the widened grab runs from shift to shift plus its width in
    // device pixels. E.g. at ratio 1.5, width 80 and a left widening of 60 (shift 90), drawing
    // must stay within columns 90 to 210.
    if (first >= qFloor(shift) && last <= qCeil(shift + label->width() * ratio))
        return {};
    return QStringLiteral("%1 \"%2\" draws its text over %3 device pixels, has %4")
        .arg(label->objectName(), label->text())
        .arg(last - first)
        .arg(label->width() * ratio);
}

// What a widget needs to show its whole text, or an empty string when it shows it whole.
QString cutText(const QWidget *w)
{
    // Formats one finding as the widget's object name, the text, and the width or height it needs
    // against what it has.
    const auto report = [w](const QString &text, int needed, int has) {
        return QStringLiteral("%1 \"%2\" needs %3 has %4").arg(w->objectName(), text).arg(needed).arg(has);
    };
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        if (label->text().isEmpty())
            return {};
        if (label->wordWrap()) {
            // A wrapped label is measured by the height its text needs at its current width.
            const int needed = label->heightForWidth(label->width());
            return needed <= label->height() ? QString() : report(label->text(), needed, label->height());
        }
        // A fixed width also bounds the size hint; plain text is measured on its own.
        const QMargins margins = label->contentsMargins();
        // Rich text relies on the size hint, while plain text is measured directly with its
        // mnemonic and both kinds of margin.
        const int needed = label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text())
                               ? label->sizeHint().width()
                               : label->fontMetrics().size(Qt::TextShowMnemonic, label->text()).width()
                                     + margins.left() + margins.right() + 2 * label->margin();
        return needed <= label->width() ? QString() : report(label->text(), needed, label->width());
    }
    // Check boxes and radio buttons use their size hint, which also covers the indicator beside
    // the text.
    if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w)) {
        const auto *button = static_cast<const QAbstractButton *>(w);
        const int needed = button->sizeHint().width();
        return needed <= button->width() ? QString() : report(button->text(), needed, button->width());
    }
    if (const auto *button = qobject_cast<const QPushButton *>(w)) {
        if (button->text().isEmpty())
            return {};
        // The style's size hint also imposes a minimum button width; only the text and its margin count.
        QStyleOptionButton option;
        option.initFrom(button);
        const int needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width()
                           + button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
        return needed <= button->width() ? QString() : report(button->text(), needed, button->width());
    }
    if (const auto *group = qobject_cast<const QGroupBox *>(w)) {
        if (group->title().isEmpty())
            return {};
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.textAlignment = group->alignment();
        if (group->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        // The style gives where the title starts, so the title needs its left offset plus its own
        // width, e.g. a title at x 8 that is 120 wide needs 128.
        const QRect labelRect = group->style()->subControlRect(QStyle::CC_GroupBox,
                                                               &option, QStyle::SC_GroupBoxLabel, group);
        const int needed = labelRect.x() + group->fontMetrics().size(Qt::TextShowMnemonic, group->title()).width();
        return needed <= group->width() ? QString() : report(group->title(), needed, group->width());
    }
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(w); memo && memo->isReadOnly()) {
        // A read-only memo shows each of its lines unwrapped and all of them without scrolling.
        const int room = memo->viewport()->width() - 2 * qCeil(memo->document()->documentMargin());
        for (const QString &line : memo->toPlainText().split(QLatin1Char('\n'))) {
            const int needed = memo->fontMetrics().horizontalAdvance(line);
            if (needed > room)
                return report(line, needed, room);
        }
        // Lines that fit in width can still be too many, so a visible vertical scroll bar also
        // counts as cut.
        if (memo->verticalScrollBar()->isVisible())
            return QStringLiteral("%1 scrolls").arg(memo->objectName());
    }
    return {};
}

// Searches the layout and, recursively, every layout nested in it for the widget, because indexOf
// alone finds only direct items.
bool laysOut(const QLayout *layout, const QWidget *w)
{
    if (layout->indexOf(w) >= 0)
        return true;
    for (int i = 0; i < layout->count(); ++i)
        if (const QLayout *inner = layout->itemAt(i)->layout(); inner && laysOut(inner, w))
            return true;
    return false;
}

// These five widget types are the ones checked for being covered by a sibling.
bool isTextWidget(const QWidget *w)
{
    return qobject_cast<const QLabel *>(w) || qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w)
           || qobject_cast<const QPushButton *>(w) || qobject_cast<const QGroupBox *>(w);
}

// Every visible text widget of the window that does not show its whole text.
QStringList cutTexts(const QWidget *window)
{
    QStringList cut;
    // findChildren returns descendants at every depth, so nested group boxes and their contents
    // are all checked.
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window))
            continue;
        // A width or height shortfall is reported before the pixel check, so a widget gives at
        // most one report about its text.
        const QString text = cutText(w);
        if (!text.isEmpty())
            cut.append(text);
        else if (const QString drawn = textDrawnOutside(w); !drawn.isEmpty())
            cut.append(drawn);
        // A layout that has too little room squeezes its widgets below what they need.
        const QLayout *layout = w->parentWidget()->layout();
        // Only widgets placed by their parent's layout are checked for squeezing, and those whose
        // horizontal policy is Ignored are exempt.
        if (layout && laysOut(layout, w) && w->sizePolicy().horizontalPolicy() != QSizePolicy::Ignored
            && w->width() < w->minimumSizeHint().width())
            cut.append(QStringLiteral("%1 is squeezed to %2 of %3")
                           .arg(w->objectName())
                           .arg(w->width())
                           .arg(w->minimumSizeHint().width()));
        if (!isTextWidget(w))
            continue;
        // Geometries of siblings share their parent's coordinates, so any intersection means
        // overlap; other top-level windows and hidden siblings are skipped.
        for (const QObject *o : w->parentWidget()->children()) {
            const auto *sibling = qobject_cast<const QWidget *>(o);
            if (sibling && sibling != w && sibling->isVisibleTo(window) && !sibling->isWindow()
                && sibling->geometry().intersects(w->geometry()))
                cut.append(QStringLiteral("%1 is covered by %2").arg(w->objectName(), sibling->objectName()));
        }
    }
    // The title check applies to the window itself, not to its children.
    const int title = TitleBarWidth(window);
    if (title > window->width())
        cut.append(QStringLiteral("title \"%1\" needs %2 has %3").arg(window->windowTitle()).arg(title).arg(window->width()));
    return cut;
}

// A named factory, so that each window is built fresh for each language and destroyed after it is
// checked.
struct Window
{
    const char *name;
    std::function<std::unique_ptr<QWidget>()> make;
};

template <typename T>
Window window(const char *name)
{
    // The concrete window is made by default construction and handed back as a plain QWidget
    // pointer.
    return {name, [] { return std::unique_ptr<QWidget>(std::make_unique<T>()); }};
}

// A language's name as used for its text file, and the index stored with it.
struct Language
{
    const char *name;
    int index;
};

class WindowFitTest : public CoreFixture
{
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        // Both language files must be in the fixture's directory before any window loads its
        // texts.
        for (const char *name : {"English.Ini", "Chinese.Ini"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(ZQ_DATA_DIR "/") + QLatin1String(name), pathOf(name)));
        // A simulated radio's port gives the longest port text the windows show.
        m_terminal = posix_openpt(O_RDWR | O_NOCTTY);
        // Each step of opening the pseudo-terminal is asserted, so a failure stops setup before a
        // bad device name reaches UseSimulatedPort.
        ASSERT_GE(m_terminal, 0);
        ASSERT_EQ(grantpt(m_terminal), 0);
        ASSERT_EQ(unlockpt(m_terminal), 0);
        UseSimulatedPort(*Ports, *ALL, QString::fromLocal8Bit(ptsname(m_terminal)));
    }
    void TearDown() override
    {
        // The simulated port is removed before its terminal is closed.
        ForgetSimulatedPort(*Ports, *ALL);
        if (m_terminal >= 0)
            close(m_terminal);
        CoreFixture::TearDown();
    }
    // The name, the index and the loaded texts change together, so windows made afterwards show
    // the new language.
    void useLanguage(const Language &language)
    {
        ALL->LanguageName = QLatin1String(language.name);
        ALL->LanguageIndex = language.index;
        LoadLanguageTexts(ALL->LanguageName);
    }

private:
    int m_terminal = -1;
};

TEST_F(WindowFitTest, EveryWindowShowsItsTextsWholeInEachLanguage)
{
    const Window windows[] = {
        window<TfMainFrm>("main window"),
        window<TfBInfoEdit>("channel dialog"),
        window<TfBBatchEdit>("batch edit"),
        window<TfToneOption>("tone picker"),
        window<TfBFunSet>("function settings"),
        window<TfModel>("model"),
        window<TfSetPort>("port"),
        window<TfSetLanguage>("language"),
        window<TfFrmAbout>("about"),
        window<TfEmbeddedMessage>("embedded message"),
        window<TfTestFrequency>("test frequency"),
        window<TfReadRadio>("read from radio"),
        window<TfWriteRadio>("write to radio"),
        window<TfCompare>("compare"),
        {"import preview with the band offered", [] {
             // A small channel list with one row whose frequency field is not a number. The global
             // Language object is named with :: because the local struct of the same name hides
             // it.
             const QByteArray list = "Location,Name,Frequency\n1,70 cm calling,432.1\n2,Marine 16,156.8\n3,x,4x\n";
             return std::unique_ptr<QWidget>(
                 std::make_unique<TfImportChannels>(ReadChannelCsv(list, *::Language), QStringLiteral("list.csv")));
         }},
    };
    for (const Language &language : {Language{"English", 0}, Language{"Chinese", 1}}) {
        useLanguage(language);
        for (const Window &w : windows) {
            SCOPED_TRACE(std::string(w.name) + " in " + language.name);
            // Each window is made after the language changes, so it is built in that language, and
            // destroyed at the end of the loop pass.
            const std::unique_ptr<QWidget> shown = w.make();
            shown->show();
            // Sizes are only final once the window is exposed, and pending events are processed
            // before measuring.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(shown.get()));
            // Layouts follow texts set while showing through posted events.
            QCoreApplication::processEvents();
            const QStringList cut = cutTexts(shown.get());
            EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
        }
    }
}

TEST_F(WindowFitTest, ToneTablesShowWholeWithoutScrollBars)
{
    for (const Language &language : {Language{"English", 0}, Language{"Chinese", 1}}) {
        useLanguage(language);
        TfToneOption picker;
        picker.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
        for (auto [button, grid] : {std::pair{picker.rCTCSS, picker.gvCtcss}, std::pair{picker.rDCSN, picker.gvDcsN},
                                    std::pair{picker.rDCSI, picker.gvDcsI}}) {
            SCOPED_TRACE(grid->objectName().toStdString() + " in " + language.name);
            // Clicking the radio button shows the table it selects, so each table is measured only
            // once it is visible.
            button->click();
            ASSERT_TRUE(grid->isVisible());
            EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
            EXPECT_FALSE(grid->verticalScrollBar()->isVisible());
            // The viewport must hold the whole size hint less both frame edges, so showing every
            // cell needs no scrolling.
            EXPECT_GE(grid->viewport()->width(), grid->sizeHint().width() - 2 * grid->frameWidth());
            EXPECT_GE(grid->viewport()->height(), grid->sizeHint().height() - 2 * grid->frameWidth());
            EXPECT_LE(grid->horizontalHeader()->length(), grid->viewport()->width());
            EXPECT_LE(grid->verticalHeader()->length(), grid->viewport()->height());
            // The table must lie inside its group box, and the group box inside the picker.
            EXPECT_TRUE(picker.gbList->rect().contains(grid->geometry()));
            EXPECT_TRUE(picker.rect().contains(picker.gbList->geometry()));
        }
    }
}

TEST_F(WindowFitTest, EveryToneTableCellIsWideEnoughForItsText)
{
    for (const Language &language : {Language{"English", 0}, Language{"Chinese", 1}}) {
        useLanguage(language);
        TfToneOption picker;
        picker.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
        for (ToneTable *table : {picker.gvCtcss, picker.gvDcsN, picker.gvDcsI}) {
            SCOPED_TRACE(table->objectName().toStdString() + " in " + language.name);
            // The style keeps a margin on either side of a cell's text.
            const int margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
            int texts = 0;
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c) {
                    const QTableWidgetItem *cell = table->item(r, c);
                    if (!cell || cell->text().isEmpty())
                        continue;
                    ++texts;
                    // The table's font with the cell's bold setting measures the text as the table
                    // draws it.
                    QFont font = table->font();
                    font.setBold(cell->font().bold());
                    const int needed = QFontMetrics(font, table).horizontalAdvance(cell->text()) + margins;
                    const int room = table->visualItemRect(cell).width();
                    EXPECT_LE(needed, room) << cell->text().toStdString() << " in column " << c;
                }
            // More than 100 texts across the table proves the cells were filled, so an empty table
            // cannot pass the loop trivially.
            EXPECT_GT(texts, 100);
        }
    }
}

} // namespace
