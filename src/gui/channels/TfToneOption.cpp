/*
 * Builds the tone picker and fills it on first show. The hidden lbValue list holds the tone texts:
 * its first CtcssEntries items fill the CTCSS table and the items after them fill both DCS tables.
 * The three radio buttons choose which table is visible, and the hidden lbSel list gives the
 * group's title by each button's tag. A double click in a table's pick column stores that cell's
 * text in PickedTone and accepts the dialog. PickTone runs the whole dialog and returns
 * PickedTone.
 */
#include "gui/channels/TfToneOption.h"

#include "core/app/Globals.h"
#include "core/base/TALL.h"
#include "core/codeplug/ToneCodes.h"
#include "gui/widgets/FormLanguage.h"
#include "gui/widgets/Tag.h"

#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>

namespace {

const QColor CtcssCodeColor(249, 141, 227);
const QColor CtcssLabelColor(225, 249, 112);
const QColor DcsNumberColor(47, 231, 220);
const QColor White(255, 255, 255);
// CtcssGroups × CtcssRows = 5 × 9 = 45 slots, exactly CtcssEntries, so every CTCSS entry gets a
// row. The DCS tables have DcsGroups × DcsRows = 8 × 11 = 88 slots, filled from the entries after
// the CTCSS ones.
constexpr int CtcssEntries = 45;
constexpr int CtcssGroups = 5;
constexpr int CtcssRows = 9;
constexpr int DcsGroups = 8;
constexpr int DcsRows = 11;

ToneTable *makeTable(QWidget *parent, const QString &name, int cols, int rows, int rowHeight)
{
    // The table is parented to the given widget, which owns and deletes it.
    auto *table = new ToneTable(cols, rows, rowHeight, parent);
    table->setObjectName(name);
    SetTag(table, -2);
    return table;
}

} // namespace

TfToneOption::TfToneOption(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fToneOption"));
    setWindowTitle(QStringLiteral("Channel Tone Option"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    // This is the designed size; fitTables later grows it by what the tables need beyond it.
    setFixedSize(585, 308);

    GroupBox1 = new QGroupBox(QStringLiteral("Channel Voice Selection"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 4, 569, 48);
    QGroupBox *voice = GroupBox1;
    rCTCSS = new QRadioButton(QStringLiteral("CTCSS"), voice);
    rCTCSS->setObjectName(QStringLiteral("rCTCSS"));
    SetTag(rCTCSS, 0);
    rCTCSS->setGeometry(24, 20, 170, 22);
    rCTCSS->setChecked(true);
    rDCSN = new QRadioButton(QStringLiteral("DCS-N"), voice);
    rDCSN->setObjectName(QStringLiteral("rDCSN"));
    SetTag(rDCSN, 1);
    rDCSN->setGeometry(200, 20, 170, 22);
    rDCSI = new QRadioButton(QStringLiteral("DCS-I"), voice);
    rDCSI->setObjectName(QStringLiteral("rDCSI"));
    SetTag(rDCSI, 2);
    rDCSI->setGeometry(376, 20, 170, 22);
    // Each button passes itself, so rCTCSSClick can use its tag (0, 1 or 2) as an index into
    // lbSel.
    for (QRadioButton *b : {rCTCSS, rDCSN, rDCSI})
        connect(b, &QRadioButton::clicked, this, [this, b] { rCTCSSClick(b); });

    lbSel = new QListWidget(this);
    lbSel->setObjectName(QStringLiteral("lbSel"));
    // The order matches the buttons' tags, so item n holds the title for the button tagged n.
    lbSel->addItems({QStringLiteral("CTCSS"), QStringLiteral("DCS-N"), QStringLiteral("DCS-I")});
    lbSel->hide();

    lbValue = new QListWidget(this);
    lbValue->setObjectName(QStringLiteral("lbValue"));
    SetTag(lbValue, -2);
    lbValue->addItems(PickerToneValues());
    lbValue->hide();

    gbList = new QGroupBox(QStringLiteral(" Code List"), this);
    gbList->setObjectName(QStringLiteral("gbList"));
    gbList->setGeometry(8, 56, 569, 246);

    // CTCSS groups have three columns (code, tone, label) and DCS groups have two (number, code).
    // All three tables share one place in the group box and are shown one at a time.
    gvCtcss = makeTable(gbList, QStringLiteral("gvCtcss"), 3 * CtcssGroups, CtcssRows, 24);
    gvDcsN = makeTable(gbList, QStringLiteral("gvDcsN"), 2 * DcsGroups, DcsRows, 20);
    gvDcsI = makeTable(gbList, QStringLiteral("gvDcsI"), 2 * DcsGroups, DcsRows, 20);
    for (ToneTable *t : {gvCtcss, gvDcsN, gvDcsI})
        t->setGeometry(6, 18, 557, 222);
    connect(gvCtcss, &QTableWidget::cellDoubleClicked, this, &TfToneOption::gvCtcssDblClick);
    connect(gvDcsN, &QTableWidget::cellDoubleClicked, this, &TfToneOption::gvDcsNDblClick);
    connect(gvDcsI, &QTableWidget::cellDoubleClicked, this, &TfToneOption::gvDcsIDblClick);
    // Only the CTCSS table starts visible, to match rCTCSS being checked.
    gvDcsN->hide();
    gvDcsI->hide();
}

void TfToneOption::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // m_shown keeps FormShow to the first show, so the tables are not filled again and the dialog
    // is not grown again when it is shown later.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TfToneOption::FormShow()
{
    fillCtcss();
    fillDcs();
    fitTables();
    // The tone is cleared here, so closing without a double click returns an empty tone.
    PickedTone.clear();
    if (ALL->LanguageIndex > 0)
        ApplyFormLanguage(this, ALL->LanguageName, false);
    // The dialog itself is passed as sender. The tables follow whichever button is checked, but
    // the title changes only if the dialog's tag indexes an item of lbSel; otherwise item()
    // returns nullptr.
    rCTCSSClick(this);
}

void TfToneOption::fillCtcss()
{
    ToneTable &t = *gvCtcss;
    // Painting is off while the cells are set, so the table is not repainted once for each cell.
    t.setUpdatesEnabled(false);
    const QColor colors[3] = {CtcssCodeColor, White, CtcssLabelColor};
    const int widths[3] = {32, 43, 32};
    // Five groups of code, tone and label, filled down each group before the next begins.
    for (int g = 0; g < CtcssGroups; ++g) {
        for (int k = 0; k < 3; ++k)
            t.setColumnWidth(3 * g + k, widths[k]);
        t.setPickColumn(3 * g + 1);
        for (int r = 0; r < CtcssRows; ++r) {
            // Entries run down each group. For example, group 1, row 2 is entry 11, and it goes to
            // columns 3 to 5, with the tone in pick column 4. If a text has fewer parts than
            // three, parts.value gives an empty string for the missing ones.
            const int entry = g * CtcssRows + r;
            const QStringList parts = entry < CtcssEntries ? lbValue->item(entry)->text().split(QLatin1Char('-'))
                                                           : QStringList();
            for (int k = 0; k < 3; ++k)
                t.setCell(r, 3 * g + k, parts.value(k), colors[k], k == 1);
        }
    }
    t.setUpdatesEnabled(true);
}

void TfToneOption::fillDcs()
{
    gvDcsN->setUpdatesEnabled(false);
    gvDcsI->setUpdatesEnabled(false);
    // Eight groups of number and code; both tables have the same numbers and codes, each with
    // its own suffix.
    for (int g = 0; g < DcsGroups; ++g) {
        for (ToneTable *t : {gvDcsN, gvDcsI}) {
            t->setColumnWidth(2 * g, 25);
            t->setColumnWidth(2 * g + 1, 43);
            t->setPickColumn(2 * g + 1);
        }
        for (int r = 0; r < DcsRows; ++r) {
            const int entry = CtcssEntries + g * DcsRows + r;
            const QString text = entry < lbValue->count() ? lbValue->item(entry)->text() : QString();
            const QStringList parts = text.split(QLatin1Char('-'));
            const QString number = text.isEmpty() ? QString() : parts.value(0);
            const QString code = text.isEmpty() ? QString() : parts.value(1);
            gvDcsN->setCell(r, 2 * g, number, DcsNumberColor, false);
            gvDcsI->setCell(r, 2 * g, number, DcsNumberColor, false);
            gvDcsN->setCell(r, 2 * g + 1, code.isEmpty() ? QString() : code + QLatin1Char('N'), White, true);
            gvDcsI->setCell(r, 2 * g + 1, code.isEmpty() ? QString() : code + QLatin1Char('I'), White, true);
        }
    }
    gvDcsI->setUpdatesEnabled(true);
    gvDcsN->setUpdatesEnabled(true);
}

void TfToneOption::fitTables()
{
    // Each table shows whole, without scroll bars; the group and the dialog grow by what the
    // largest table needs beyond the designed room.
    QSize tables = gvCtcss->size();
    for (ToneTable *t : {gvCtcss, gvDcsN, gvDcsI}) {
        t->fitCells();
        tables = tables.expandedTo(t->sizeHint());
    }
    // The growth is measured against gvCtcss before it is resized. This works for all three tables
    // because the constructor gave them the same size.
    const QSize growth = tables - gvCtcss->size();
    for (ToneTable *t : {gvCtcss, gvDcsN, gvDcsI})
        t->resize(tables);
    gbList->resize(gbList->size() + growth);
    GroupBox1->resize(GroupBox1->width() + growth.width(), GroupBox1->height());
    setFixedSize(size() + growth);
}

void TfToneOption::rCTCSSClick(QObject *sender)
{
    gbList->setEnabled(false);
    gvCtcss->setVisible(rCTCSS->isChecked());
    gvDcsI->setVisible(rDCSI->isChecked());
    gvDcsN->setVisible(rDCSN->isChecked());
    if (QListWidgetItem *item = lbSel->item(TagOf(sender)))
        gbList->setTitle(item->text());
    gbList->setEnabled(true);
}

void TfToneOption::pick(ToneTable *table)
{
    // A double click on a code or label column does nothing, and the dialog stays open.
    if (!table->isPickColumn(table->currentColumn()))
        return;
    const QTableWidgetItem *cell = table->currentItem();
    // A pick-column cell without an item still accepts the dialog, with an empty tone.
    PickedTone = cell ? cell->text() : QString();
    accept();
}

void TfToneOption::gvCtcssDblClick()
{
    pick(gvCtcss);
}

void TfToneOption::gvDcsNDblClick()
{
    pick(gvDcsN);
}

void TfToneOption::gvDcsIDblClick()
{
    pick(gvDcsI);
}

QString PickTone(QWidget *parent)
{
    // The dialog lives on the stack, so PickedTone is read after exec returns and before the
    // dialog is destroyed.
    TfToneOption picker(parent);
    picker.exec();
    return picker.PickedTone;
}
