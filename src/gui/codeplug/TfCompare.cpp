/*
 * Builds the compare window. It lists the differences CompareCodeplugs finds between the image of
 * the open Document and the stored other image, one table row each, worded by DescribeDifference
 * with the texts cached in m_texts. SetOther stores a new other codeplug and compares at once.
 * Change signals from Document only schedule a refresh, so a burst of changes brings one
 * comparison on a later pass of the event loop. The selected row decides whether Go to Channel is
 * enabled and what channelChosen carries. OfferTake shows a button that hands the other image to a
 * callback once.
 */
#include "gui/codeplug/TfCompare.h"

#include "core/app/Globals.h"
#include "core/base/TALL.h"
#include "core/codeplug/ChannelTable.h"
#include "core/i18n/LanguageTexts.h"
#include "gui/widgets/FormBuilding.h"
#include "gui/widgets/FormLanguage.h"
#include "gui/widgets/TitledTable.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The texts the windows show now: the channel grid's, the function settings window's and the
// message texts.
ComparisonTexts currentTexts()
{
    // The texts are gathered from the channel grid, the function settings of the current language
    // index and file, and a copy of the Language messages.
    ComparisonTexts texts;
    texts.channels = Channels->texts();
    texts.settings = FunctionSettingTexts::forLanguage(ALL->LanguageIndex, LanguageFilePath(ALL->LanguageName));
    texts.messages = *Language;
    return texts;
}

QTableWidgetItem *cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    // The flags leave out ItemIsEditable, so cells can be selected but not edited.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // A whole channel is longer than its column: the tip shows all of it.
    item->setToolTip(text);
    return item;
}

} // namespace

TfCompare::TfCompare(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fCompare"));
    setWindowTitle(QStringLiteral("Compare Codeplugs"));

    lOther = makeLabel(this, "lOther", QStringLiteral("Other codeplug:"));
    stOther = makeLabel(this, "stOther", QString());
    SetStaticText(stOther);
    stOther->setTextInteractionFlags(Qt::TextSelectableByMouse);
    stNotes = makeLabel(this, "stNotes", QString());
    SetStaticText(stNotes);
    stNotes->setWordWrap(true);
    stNotes->hide();
    lSame = makeLabel(this, "lSame", QStringLiteral("The two codeplugs are the same."));
    lSame->setAlignment(Qt::AlignCenter);
    QFont bold = lSame->font();
    bold.setBold(true);
    lSame->setFont(bold);
    lSame->hide();

    gvDifferences = named(new TitledTable(this), "gvDifferences");
    gvDifferences->setColumnCount(3);
    gvDifferences->setGridTitle(1, QStringLiteral("Item"));
    gvDifferences->setGridTitle(2, QStringLiteral("Open codeplug"));
    gvDifferences->setGridTitle(3, QStringLiteral("Other codeplug"));
    gvDifferences->verticalHeader()->hide();
    gvDifferences->setSelectionBehavior(QAbstractItemView::SelectRows);
    gvDifferences->setSelectionMode(QAbstractItemView::SingleSelection);
    gvDifferences->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gvDifferences->setWordWrap(false);
    // The item column takes the width of its contents, and the two value columns share the rest of
    // the width.
    gvDifferences->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    gvDifferences->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    gvDifferences->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);

    btnGoTo = named(new QPushButton(QStringLiteral("&Go to Channel"), this), "btnGoTo");
    btnClose = named(new QPushButton(QStringLiteral("&Close"), this), "btnClose");
    btnTakeOther = named(new QPushButton(QStringLiteral("&Take as New Codeplug"), this), "btnTakeOther");
    // With autoDefault off, Enter does not press these buttons just because one has focus.
    btnTakeOther->setAutoDefault(false);
    btnTakeOther->hide();
    btnGoTo->setAutoDefault(false);
    btnClose->setAutoDefault(false);

    auto *source = new QHBoxLayout;
    source->addWidget(lOther);
    source->addWidget(stOther, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnGoTo);
    buttons->addWidget(btnTakeOther);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(source);
    layout->addWidget(stNotes);
    layout->addWidget(lSame);
    layout->addWidget(gvDifferences, 1);
    layout->addLayout(buttons);
    resize(640, 360);

    connect(btnGoTo, &QPushButton::clicked, this, &TfCompare::GoToChannel);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
    connect(btnTakeOther, &QPushButton::clicked, this, [this] {
        // Taken once: the other codeplug is then the open one.
        const auto take = std::move(m_take);
        // The callback is moved out before OfferTake clears m_take, so it still exists to be
        // called. The button is already hidden when the callback runs with m_other.
        OfferTake({});
        if (take)
            take(m_other);
    });
    connect(gvDifferences, &QTableWidget::itemSelectionChanged, this, &TfCompare::UpdateGoTo);
    connect(gvDifferences, &QTableWidget::cellDoubleClicked, this, &TfCompare::GoToChannel);
    // All four kinds of change go through ScheduleRefresh, so they share a single pending
    // comparison.
    connect(Document, &Codeplug::channelsChanged, this, &TfCompare::ScheduleRefresh);
    connect(Document, &Codeplug::funChanged, this, &TfCompare::ScheduleRefresh);
    connect(Document, &Codeplug::messageChanged, this, &TfCompare::ScheduleRefresh);
    connect(Document, &Codeplug::modelChanged, this, &TfCompare::ScheduleRefresh);

    if (ALL->LanguageIndex > 0)
        ApplyFormLanguage(this, ALL->LanguageName, false);
    // The texts are taken after the language is applied. UpdateGoTo then disables Go to, since no
    // row is selected yet.
    m_texts = currentTexts();
    UpdateGoTo();
}

void TfCompare::SetOther(const CodeplugImage &other, const QString &source, const QStringList &notes)
{
    m_other = other;
    // Any earlier offer is withdrawn, because it was made for the previous other codeplug.
    OfferTake({});
    stOther->setText(source);
    stNotes->setText(notes.join(QLatin1Char('\n')));
    stNotes->setVisible(!notes.isEmpty());
    Refresh();
}

void TfCompare::OfferTake(std::function<void(const CodeplugImage &)> take)
{
    m_take = std::move(take);
    btnTakeOther->setVisible(bool(m_take));
}

void TfCompare::Refresh()
{
    m_refreshPending = false;
    // The selected row is kept across the new comparison and clamped to the new list. For example,
    // row 7 with 5 differences becomes row 4, and no selection (-1) becomes row 0.
    const int selected = gvDifferences->currentRow();
    m_differences = CompareCodeplugs(CodeplugImageOf(*Document), m_other);
    // clearContents deletes the old items, and setRowCount sizes the table to the new list.
    gvDifferences->clearContents();
    gvDifferences->setRowCount(int(m_differences.size()));
    for (int row = 0; row < m_differences.size(); ++row) {
        const DifferenceTexts t = DescribeDifference(m_differences[row], m_texts);
        gvDifferences->setItem(row, 0, cell(t.item));
        gvDifferences->setItem(row, 1, cell(t.first));
        gvDifferences->setItem(row, 2, cell(t.second));
    }
    // With no differences, the window shows the "same" label instead of an empty table.
    lSame->setVisible(m_differences.isEmpty());
    gvDifferences->setVisible(!m_differences.isEmpty());
    if (!m_differences.isEmpty())
        gvDifferences->selectRow(qBound(0, selected, int(m_differences.size()) - 1));
    UpdateGoTo();
}

void TfCompare::Relabel()
{
    ApplyFormLanguage(this, ALL->LanguageName, false);
    m_texts = currentTexts();
    Refresh();
}

void TfCompare::ScheduleRefresh()
{
    if (m_refreshPending)
        return;
    // The flag stays set until Refresh clears it. A direct Refresh in the meantime therefore makes
    // the queued call do nothing. The timer's context is this dialog, so the call is dropped if
    // the dialog is destroyed first.
    m_refreshPending = true;
    QTimer::singleShot(0, this, [this] {
        if (m_refreshPending)
            Refresh();
    });
}

const CodeplugDifference *TfCompare::SelectedDifference() const
{
    const QList<QTableWidgetItem *> items = gvDifferences->selectedItems();
    if (items.isEmpty())
        return nullptr;
    const int row = items.first()->row();
    // A row beyond the list gives nullptr, just as no selection does.
    return row < m_differences.size() ? &m_differences[row] : nullptr;
}

void TfCompare::UpdateGoTo()
{
    const CodeplugDifference *d = SelectedDifference();
    // Go to is enabled only when the difference carries a channel number above zero.
    btnGoTo->setEnabled(d && d->channel > 0);
}

void TfCompare::GoToChannel()
{
    const CodeplugDifference *d = SelectedDifference();
    // A column of zero or less stands for the channel as a whole, which is sent as ColRx.
    if (d && d->channel > 0)
        emit channelChosen(d->channel, d->column > 0 ? d->column : int(ColRx));
}
