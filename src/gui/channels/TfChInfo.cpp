/*
 * Shows the document's channels in a grid and edits them in place. The grid gets the shared
 * Channels table and a ChannelCellDelegate, which asks boxOfColumn which drop-down to lay over a
 * cell and writes that box's value back when a choice is taken or Enter is pressed. Column titles,
 * widths and alignment kinds come from the hidden list BColText, which a language file can
 * relabel. FormShow and RelabelGrid hand the same texts to the table. Delete, paste and tone
 * picking act on the table through the grid's current and selected cells.
 */
#include "gui/channels/TfChInfo.h"

#include "core/app/Globals.h"
#include "core/base/TALL.h"
#include "core/codeplug/ChannelRules.h"
#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/ChannelTexts.h"
#include "core/codeplug/Codeplug.h"
#include "core/codeplug/ToneCodes.h"
#include "core/i18n/LanguageTexts.h"
#include "gui/channels/ChannelCellDelegate.h"
#include "gui/channels/ChannelEditCommands.h"
#include "gui/channels/ChannelGridView.h"
#include "gui/channels/TfToneOption.h"
#include "gui/widgets/FormLanguage.h"
#include "gui/widgets/RuleMessageBox.h"
#include "gui/widgets/Tag.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QVBoxLayout>

namespace {

// The widths and alignment kinds of the ten columns, after their titles in BColText.
const char *const kColumnLayout[] = {"80", "90", "90", "80", "80", "70", "70", "70", "70", "80",
                                     "2",  "3",  "3",  "3",  "3",  "2",  "2",  "2",  "2",  "2"};

// Sets the two editable tone boxes apart from the three list boxes, which carry tag 0.
constexpr int ToneBoxTag = -3;

QComboBox *makeBox(QWidget *parent, const char *name, int tag, bool editable, const QStringList &items)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    SetTag(box, tag);
    box->setEditable(editable);
    box->addItems(items);
    if (editable) {
        // NoInsert keeps typed tones out of the list, so the list keeps its fixed set of tones.
        box->setInsertPolicy(QComboBox::NoInsert);
        // The tone list is offered while typing, but a typed tone stays as typed: "88" must not
        // become "88.5" unless the offer is taken.
        auto *completer = new QCompleter(box->model(), box);
        completer->setCompletionMode(QCompleter::PopupCompletion);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        box->setCompleter(completer);
    }
    box->setMaxVisibleItems(16);
    // Hidden until the grid lays the box over a cell.
    box->hide();
    return box;
}

} // namespace

TfChInfo::TfChInfo(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("fChInfo"));
    setWindowTitle(QStringLiteral("Channel Information"));
    resize(870, 521);

    gvData = new ChannelGridView(this);
    gvData->setObjectName(QStringLiteral("gvData"));
    SetTag(gvData, -2);
    QFont cellFont = gvData->font();
    cellFont.setPointSize(8);
    gvData->setFont(cellFont);
    // Rows are six pixels taller than the 8-point font, and never less than 20 pixels.
    gvData->verticalHeader()->setDefaultSectionSize(qMax(20, gvData->fontMetrics().height() + 6));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(gvData);

    BColText = new QListWidget(this);
    BColText->setObjectName(QStringLiteral("BColText"));
    // BColText holds the titles first, then the ten widths, then the ten kinds; SetupColumns and
    // RelabelGrid rely on this order of three equal parts.
    const ChannelTexts texts = BuiltInChannelTexts();
    for (const QString &title : texts.titles)
        BColText->addItem(title);
    for (const char *t : kColumnLayout)
        BColText->addItem(QLatin1String(t));
    BColText->hide();

    // The boxes are the window's own, named in its language file; the grid lays them over the
    // cell being edited.
    const QStringList tones = DropDownToneList();
    cbQT = makeBox(this, "cbQT", ToneBoxTag, true, tones);
    cbDQT = makeBox(this, "cbDQT", ToneBoxTag, true, tones);
    cbfsgl = makeBox(this, "cbfsgl", 0, false, texts.power);
    cbkz = makeBox(this, "cbkz", 0, false, texts.width);
    cbHave = makeBox(this, "cbHave", 0, false, texts.yesNo);

    lNone = new QLabel(texts.noTone, this);
    lNone->setObjectName(QStringLiteral("lNone"));
    lNone->hide();

    // The delegate holds no boxes itself: it asks for a column's box and gets nullptr for columns
    // edited as text.
    m_delegate = new ChannelCellDelegate([this](int col) { return boxOfColumn(col); }, this);
    gvData->setChannelTable(Channels);
    gvData->setCellDelegate(m_delegate);
    // Choosing from a box's list writes the choice at once; typed tones are written on Enter,
    // Tab or leaving the box.
    for (QComboBox *box : {cbQT, cbDQT, cbfsgl, cbkz, cbHave})
        connect(box, &QComboBox::activated, this, [this, box] {
            // Activations while RelabelGrid replaces the item texts are not edits. A box also
            // writes only while it is the grid's open editor.
            if (!ALL->Relabeling && gvData->openEditor() == box)
                m_delegate->commit(box);
        });
    // While the tone list is offered, Enter reaches only the box's line: it writes the cell too.
    for (QComboBox *box : {cbQT, cbDQT})
        connect(box->lineEdit(), &QLineEdit::returnPressed, this, [this, box] {
            if (gvData->openEditor() == box)
                m_delegate->commitAndMoveDown(box);
        });
    connect(m_delegate, &ChannelCellDelegate::tonePickRequested, this, &TfChInfo::pickTone);
    // Rule messages the table raises while checking an edit are shown as message boxes.
    connect(Channels, &ChannelTable::ruleMessage, this,
            [](const QString &caption, const QString &text) { ShowRuleMessage(RuleMessage {caption, text}); });
}

QComboBox *TfChInfo::boxOfColumn(int col) const
{
    switch (col) {
    case ColDecode:
        return cbQT;
    case ColEncode:
        return cbDQT;
    case ColPower:
        return cbfsgl;
    case ColWidth:
        return cbkz;
    case ColScanAdd:
    case ColBeatShift:
    case ColBusyLockout:
        return cbHave;
    default:
        return nullptr;
    }
}

QWidget *TfChInfo::frame()
{
    // Inside an MDI area, the sub-window is the frame that gets resized and minimised.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        return sub;
    return this;
}

void TfChInfo::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TfChInfo::closeEvent(QCloseEvent *event)
{
    // The channel table lives as long as the program: closing only minimises the window.
    event->ignore();
    frame()->showMinimized();
}

void TfChInfo::FormShow()
{
    if (ALL->LanguageIndex > 0)
        ApplyFormLanguage(this, ALL->LanguageName, true);
    // lNone takes the tone box's first item, so both show the same text after a language file
    // changes it.
    lNone->setText(cbQT->itemText(0));
    // The table takes the same texts from the language layer, so that everything showing a
    // channel (the report, a copy, a compare) says what this window says.
    Channels->setTexts(ChannelTextsForLanguage(ALL->LanguageIndex, LanguageFilePath(ALL->LanguageName)));
    SetupColumns();
}

void TfChInfo::SetupColumns()
{
    // There are three entries per column. With ten titles there are 30 items and n is 10, so
    // column c reads its width from item 9+c and its kind from item 19+c; columns past n keep what
    // they had.
    const int n = qMin(BColText->count() / 3, ChannelColumnCount);
    for (int c = 1; c <= n; ++c) {
        Channels->setColumnKind(c, BColText->item(2 * n + c - 1)->text().trimmed().toInt());
        gvData->setChannelColumnWidth(c, BColText->item(n + c - 1)->text().trimmed().toInt());
    }
    // The frame is widened to all columns plus 30 pixels of margin.
    frame()->resize(gvData->totalColumnWidth() + 30, frame()->height());
    ClearChannelTable();
}

void TfChInfo::ClearChannelTable()
{
    // Closed with false, unlike in CloseEditors, so the editor's text is not written into a table
    // that is being emptied.
    gvData->closeOpenEditor(false);
    // The count is compared with the one last shown, which is 0 before the first call. With 16
    // channels, a frame taller than 480 pixels shrinks to 480.
    const bool newPlaces = m_placesShown != Document->modelBand().ChannelCount;
    m_placesShown = Document->modelBand().ChannelCount;
    Document->clearChannels(Document->modelBand().ChannelCount);
    if (newPlaces && 30 * Document->modelBand().ChannelCount < frame()->height())
        frame()->resize(frame()->width(), 30 * Document->modelBand().ChannelCount);
}

QList<int> TfChInfo::selectedChannels() const
{
    QList<int> numbers = gvData->selectedRowChannels();
    if (numbers.isEmpty() && currentChannel() > 0)
        numbers.append(currentChannel());
    return numbers;
}

void TfChInfo::DeleteSelection()
{
    const QList<int> rows = gvData->selectedRowChannels();
    if (!rows.isEmpty()) {
        DeleteChannels(rows);
        return;
    }
    const int col = gvData->currentColumn();
    const bool canBeEmpty = col == ColRx || col == ColTx || col == ColDecode || col == ColEncode;
    // Delete empties the cell only when the table allows editing that channel's cell.
    if (canBeEmpty && Channels->isEditable(currentChannel(), col))
        Channels->setData(gvData->currentIndex(), QString());
}

void TfChInfo::PasteClipboard()
{
    // The target is the current channel and column, plus the channels selected in that column.
    PasteChannels({currentChannel(), gvData->currentColumn(), gvData->selectedChannelsInColumn(gvData->currentColumn())});
}

int TfChInfo::currentChannel() const
{
    return gvData->currentChannel();
}

void TfChInfo::pickTone(QComboBox *box)
{
    // The cell is taken before the picker runs, so the tone goes to the cell that asked for it.
    const QModelIndex cell = gvData->currentIndex();
    const QString tone = PickTone(this);
    if (tone.isEmpty())
        return;
    // If the box is still open, the tone goes through it and the delegate; otherwise it goes
    // straight into the cell.
    if (gvData->openEditor() == box) {
        box->setEditText(tone);
        m_delegate->commit(box);
    } else {
        Channels->setData(cell, tone);
    }
}

void TfChInfo::CloseEditors()
{
    gvData->closeOpenEditor(true);
}

void TfChInfo::RelabelGrid()
{
    // Relabeling keeps the boxes' activated handlers from writing while their item texts are
    // replaced.
    ALL->Relabeling = true;
    ApplyFormLanguage(this, ALL->LanguageName, true);
    lNone->setText(cbQT->itemText(0));
    Channels->setTexts(ChannelTextsOfLanguageFile(LanguageFilePath(ALL->LanguageName)));
    // The number column's width may have to grow for its new title.
    gvData->setChannelColumnWidth(ColNumber, BColText->item(BColText->count() / 3)->text().trimmed().toInt());
    ALL->Relabeling = false;
}
