#include "channels/TfChInfo.h"

#include "app/Globals.h"
#include "app/TALL.h"
#include "app/Tag.h"
#include "app/Utilities.h"
#include "channels/CellGrid.h"
#include "channels/ChannelRules.h"
#include "channels/TfToneOption.h"
#include "channels/ToneBox.h"
#include "channels/ToneCodes.h"
#include "codeplug/ChannelTable.h"
#include "codeplug/Codeplug.h"
#include "codeplug/CodeplugEdit.h"
#include "i18n/FormLanguage.h"
#include "i18n/TLanguage.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char *const kColumnDefinitions[] = {
    "Channel No.", "RX Frequency", "TX Frequency", "QT/DQT Dec", "QT/DQT Enc", "TX Power", "W/N", "Scan Add",
    "Beat Shift", "Busy Lockout", "80", "90", "90", "80", "80", "70", "70", "70", "70", "80",
    "2", "3", "3", "3", "3", "2", "2", "2", "2", "2"};

QComboBox *makeBox(QWidget *parent, const char *name, int tag, bool editable, const QStringList &items)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    SetTag(box, tag);
    box->setEditable(editable);
    if (editable) {
        box->setInsertPolicy(QComboBox::NoInsert);
        // A typed tone is taken as typed: "88" must not complete to "88.5".
        box->setCompleter(nullptr);
    }
    box->addItems(items);
    box->setMaxVisibleItems(16);
    box->hide();
    return box;
}

// Background of the rows selected by their channel number.
constexpr quint32 SelectedRowColour = 0xCCE0F5;

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

TfChInfo::TfChInfo(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("fChInfo"));
    setWindowTitle(QStringLiteral("Channel Information"));
    resize(870, 521);

    gvData = new CellGrid(this);
    gvData->setObjectName(QStringLiteral("gvData"));
    SetTag(gvData, -2);
    QFont cellFont = gvData->font();
    cellFont.setPointSize(8);
    gvData->setFont(cellFont);
    gvData->setDefaultRowHeight(20);
    gvData->setEditingEnabled(true);
    gvData->setColumnsResizable(true);
    gvData->setFocusedTitleColor(QColor(255, 251, 240));
    gvData->setTable(Channels);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(gvData);

    BColText = new QListWidget(this);
    BColText->setObjectName(QStringLiteral("BColText"));
    for (const char *t : kColumnDefinitions)
        BColText->addItem(QLatin1String(t));
    BColText->hide();

    const QStringList tones = DropDownToneList();
    cbQT = makeBox(this, "cbQT", -3, true, tones);
    cbDQT = makeBox(this, "cbDQT", -3, true, tones);
    cbfsgl = makeBox(this, "cbfsgl", 0, false, {QStringLiteral("Low"), QStringLiteral("High")});
    cbkz = makeBox(this, "cbkz", 0, false, {QStringLiteral("Wide"), QStringLiteral("Narrow")});
    cbHave = makeBox(this, "cbHave", 0, false, {QStringLiteral("Yes"), QStringLiteral("No")});

    lNone = new QLabel(QStringLiteral("None"), this);
    lNone->setObjectName(QStringLiteral("lNone"));
    lNone->hide();

    gvData->setSelectHandler([this](int col, int row) { return gvDataSelectCell(col, row); });
    gvData->setKeyHandler([this](QChar &key) { gvDataKeyPress(key); });
    gvData->setSetTextHandler([this](int col, int row, QString &text) { gvDataSetForeText(col, row, text); });
    connect(gvData, &CellGrid::mousePressed, this, [this](Qt::MouseButton, Qt::KeyboardModifiers modifiers, int col, int row) {
        if (col == ColNumber && row >= FirstChannelRow)
            selectRow(row - 1, modifiers);
        else
            gvDataMouseDown(col, row);
    });
    // Rows rebuilt for another channel count lose their selection with their backgrounds.
    connect(Channels, &ChannelTable::tableReset, this, [this] {
        if (Channels->rowCount() != m_rowsWhenSelected)
            m_selected.clear();
    });

    for (QComboBox *box : boxes()) {
        box->installEventFilter(this);
        if (isToneBox(box)) {
            box->lineEdit()->installEventFilter(this);
            connect(box->lineEdit(), &QLineEdit::textEdited, this, [this] { m_toneTyped = true; });
            connect(box, &QComboBox::activated, this, [this, box] {
                m_toneTyped = false;
                ComBoxSetData(box);
            });
        } else {
            connect(box, &QComboBox::currentIndexChanged, this, [this, box] { ComBoxSetData(box); });
        }
    }
    connect(Channels, &ChannelTable::tableReset, this, [this] {
        for (QComboBox *box : boxes())
            box->hide();
    });
    // A box stays over its cell only while the grid does not scroll.
    connect(gvData->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TfChInfo::hideBoxes);
    connect(gvData->verticalScrollBar(), &QScrollBar::valueChanged, this, &TfChInfo::hideBoxes);
}

QList<QComboBox *> TfChInfo::boxes() const
{
    return {cbQT, cbDQT, cbfsgl, cbkz, cbHave};
}

bool TfChInfo::isToneBox(const QComboBox *box) const
{
    return TagOf(box) == -3;
}

QWidget *TfChInfo::frame()
{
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

void TfChInfo::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    hideBoxes();
}

void TfChInfo::hideBoxes()
{
    for (QComboBox *box : boxes())
        if (box->isVisible())
            ComBoxExit(box);
}

void TfChInfo::FormShow()
{
    if (ALL->LanguageIndex > 0)
        ApplyFormLanguage(this, ALL->LanguageName, true);
    lNone->setText(cbQT->itemText(0));
    PublishListTexts();
    SetupColumns();
}

void TfChInfo::PublishListTexts()
{
    auto items = [](const QComboBox *box) {
        QStringList list;
        for (int i = 0; i < box->count(); ++i)
            list.append(box->itemText(i));
        return list;
    };
    Channels->setNoToneText(lNone->text());
    Channels->setPowerItems(items(cbfsgl));
    Channels->setWidthItems(items(cbkz));
    Channels->setYesNoItems(items(cbHave));
}

void TfChInfo::SetupColumns()
{
    const int n = BColText->count() / 3;
    Channels->beginUpdate();
    Channels->setColCount(n + 1);
    Channels->setFixedCols(1);
    int total = 0;
    for (int c = 1; c <= n; ++c) {
        const int width = BColText->item(n + c - 1)->text().trimmed().toInt();
        Channels->setColumnWidth(c, width);
        Channels->setColumnKind(c, BColText->item(2 * n + c - 1)->text().trimmed().toInt());
        Channels->setText(c, HeaderRow, BColText->item(c - 1)->text());
        total += width;
    }
    frame()->resize(total + 30, frame()->height());
    Channels->endUpdate();
    ClearChannelTable();
}

void TfChInfo::ClearChannelTable()
{
    for (QComboBox *box : boxes())
        box->hide();
    gvData->endEditing(false);
    const bool rebuild = Channels->rowCount() != ALL->ChannelCount + 2;
    Document->clearChannels(ALL->ChannelCount);
    if (rebuild && 30 * ALL->ChannelCount < frame()->height())
        frame()->resize(frame()->width(), 30 * ALL->ChannelCount);
}

bool TfChInfo::gvDataSelectCell(int col, int row)
{
    EditCol = col;
    EditRow = row;
    ShowCellEditor();
    return true;
}

void TfChInfo::selectRow(int number, Qt::KeyboardModifiers modifiers)
{
    QSet<int> selected;
    if (modifiers & Qt::ShiftModifier) {
        const int anchor = m_anchor > 0 ? m_anchor : number;
        if (modifiers & Qt::ControlModifier)
            selected = m_selected;
        for (int k = qMin(anchor, number); k <= qMax(anchor, number); ++k)
            selected.insert(k);
    } else {
        if (modifiers & Qt::ControlModifier) {
            selected = m_selected;
            if (!selected.remove(number))
                selected.insert(number);
        } else {
            selected.insert(number);
        }
        m_anchor = number;
    }
    setSelection(selected);
    gvData->setCurrentCell(ColRx, number + 1);
}

void TfChInfo::setSelection(const QSet<int> &selected)
{
    Channels->beginUpdate();
    for (int k : m_selected + selected) {
        const bool on = selected.contains(k);
        for (int col = ColNumber; col < Channels->colCount(); ++col) {
            if (on)
                Channels->setBackground(col, k + 1, SelectedRowColour);
            else
                Channels->clearBackground(col, k + 1);
        }
    }
    Channels->endUpdate();
    m_selected = selected;
    m_rowsWhenSelected = Channels->rowCount();
}

QList<int> TfChInfo::selectedChannels() const
{
    QList<int> numbers;
    for (int k : m_selected)
        if (k >= 1 && k <= Document->channelCount())
            numbers.append(k);
    std::sort(numbers.begin(), numbers.end());
    if (numbers.isEmpty() && currentChannel() > 0)
        numbers.append(currentChannel());
    return numbers;
}

int TfChInfo::currentChannel() const
{
    const int number = gvData->currentRow() - 1;
    return number >= 1 && number <= Document->channelCount() ? number : 0;
}

void TfChInfo::gvDataMouseDown(int, int)
{
    if (!m_selected.isEmpty())
        setSelection({});
    const int col = gvData->currentCol();
    const int row = gvData->currentRow();
    if (col == ColRx || (col == ColTx && Document->channel(row - 1))) {
        gvData->startEditing(true);
        return;
    }
    if (col == ColTx)
        return;
    ShowCellEditor();
}

void TfChInfo::gvDataKeyPress(QChar &key)
{
    // Frequencies are written with "." whatever the system's number format says.
    if (key == QLatin1Char(','))
        key = QLatin1Char('.');
    if (key == QChar(8) || key == QChar(13) || key == QLatin1Char('.') || isDigit(key))
        return;
    key = QChar();
}

void TfChInfo::gvDataSetForeText(int col, int row, QString &text)
{
    const int number = row - 1;
    CodeplugEdit step(*Document, Language->StepEditChannel.arg(number));
    Document->setModified(true);
    if (col != ColRx && col != ColTx)
        return;
    const FrequencyEntry entry = EnterFrequency(text, FrequencyField::ChannelGrid, *ALL, *Language);
    ShowRuleMessage(entry.message);
    std::optional<Channel> channel = Document->channel(number);
    if (entry.outcome == FrequencyEntry::Outcome::Erased) {
        text.clear();
        if (col == ColRx)
            channel.reset();
        else if (channel)
            channel->tx.reset();
        Document->setChannel(number, channel);
        return;
    }
    text = entry.text;
    double mhz = 0.0;
    ParseNumber(text, mhz);
    const Frequency frequency = FrequencyFromMhz(mhz);
    if (!channel) {
        // A place not in use becomes a channel only through its RX frequency.
        if (col == ColRx)
            Document->setChannel(number, NewChannel(frequency));
        else
            text.clear();
        return;
    }
    if (col == ColRx)
        channel->rx = frequency;
    else
        channel->tx = frequency;
    Document->setChannel(number, channel);
}

void TfChInfo::ShowCellEditor()
{
    const std::optional<Channel> channel = Document->channel(EditRow - 1);
    if (!channel || EditCol <= ColTx)
        return;
    QComboBox *box = nullptr;
    switch (EditCol) {
    case ColDecode:
        box = cbQT;
        break;
    case ColEncode:
        if (!channel->tx)
            return;
        box = cbDQT;
        break;
    case ColPower:
        box = cbfsgl;
        break;
    case ColWidth:
        box = cbkz;
        break;
    case ColScanAdd:
    case ColBeatShift:
    case ColBusyLockout:
        box = cbHave;
        break;
    default:
        return;
    }
    for (QComboBox *other : boxes())
        if (other != box && other->isVisible())
            ComBoxExit(other);
    const QRect cell = gvData->cellRect(EditCol, EditRow);
    const QPoint at = gvData->viewport()->mapTo(this, cell.topLeft());
    box->setGeometry(at.x() + 2, at.y() + 2, Channels->columnWidth(EditCol), box->sizeHint().height());

    // Loading the box is not an edit: no value change reaches the cell.
    m_loadingBox = true;
    const QString value = ChannelValueText(*channel, EditCol);
    if (isToneBox(box)) {
        box->setEditText(ChannelShownText(*channel, EditCol, *Channels));
    } else {
        if (box == cbHave)
            box->setCurrentText(ChannelShownText(*channel, EditCol, *Channels));
        const int index = value.isEmpty() ? 0 : value.toInt();
        box->setCurrentIndex(index >= 0 && index < box->count() ? index : 0);
    }
    m_loadingBox = false;
    m_toneTyped = false;
    m_boxCol = EditCol;
    m_boxRow = EditRow;
    box->show();
    box->raise();
    box->setFocus(Qt::OtherFocusReason);
    if (isToneBox(box))
        box->lineEdit()->selectAll();
}

void TfChInfo::ComBoxSetData(QComboBox *box)
{
    if (ALL->Relabeling || m_loadingBox || !box->isVisible())
        return;
    const int number = m_boxRow - 1;
    std::optional<Channel> channel = Document->channel(number);
    if (!channel)
        return;
    if (isToneBox(box)) {
        const ToneChoice choice = ChooseTone(box->currentText(), lNone->text());
        const Tone tone = choice.noTone ? Tone() : Tone::fromText(choice.tone).value_or(Tone());
        (m_boxCol == ColDecode ? channel->decode : channel->encode) = tone;
    } else {
        int *values[] = {&channel->power, &channel->width, &channel->scanAdd, &channel->beatShift,
                         &channel->busyLockout};
        if (m_boxCol < ColPower || m_boxCol > ColBusyLockout)
            return;
        *values[m_boxCol - ColPower] = box->currentIndex();
    }
    CodeplugEdit step(*Document, Language->StepEditChannel.arg(number));
    Document->setChannel(number, channel);
    Document->setModified(true);
}

void TfChInfo::commitBox(QComboBox *box)
{
    if (isToneBox(box) && m_toneTyped) {
        m_toneTyped = false;
        ComBoxSetData(box);
    }
}

void TfChInfo::ComBoxExit(QComboBox *box)
{
    commitBox(box);
    box->hide();
}

bool TfChInfo::ComBoxKeyPress(QComboBox *box, QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        ComBoxExit(box);
        gvData->setFocus(Qt::OtherFocusReason);
        return true;
    }
    const QString typed = event->text();
    if (typed.isEmpty() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    if (!isToneBox(box))
        return false;
    const QChar original = typed.at(0);
    const QChar key = FilterToneKey(original);
    if (key.isNull())
        return true;
    if (key != original) {
        box->lineEdit()->insert(QString(key));
        m_toneTyped = true;
        return true;
    }
    return false;
}

void TfChInfo::ComBoxDblClick(QComboBox *box)
{
    const int col = m_boxCol;
    const int row = m_boxRow;
    const QString tone = PickTone(this);
    if (tone.isEmpty() || !Document->channel(row - 1))
        return;
    m_boxCol = col;
    m_boxRow = row;
    box->setEditText(tone);
    m_toneTyped = false;
    if (!box->isVisible()) {
        box->show();
        box->setFocus(Qt::OtherFocusReason);
    }
    ComBoxSetData(box);
}

bool TfChInfo::eventFilter(QObject *watched, QEvent *event)
{
    for (QComboBox *box : boxes()) {
        const bool onBox = watched == box;
        const bool onEdit = isToneBox(box) && watched == box->lineEdit();
        if (!onBox && !onEdit)
            continue;
        switch (event->type()) {
        case QEvent::ShortcutOverride: {
            // Editing keys act on the typed tone rather than on the window's menu shortcuts.
            auto *ke = static_cast<QKeyEvent *>(event);
            if (onBox && isToneBox(box)
                && (ke->matches(QKeySequence::SelectAll) || ke->matches(QKeySequence::Copy)
                    || ke->matches(QKeySequence::Paste) || ke->matches(QKeySequence::Cut)
                    || ke->matches(QKeySequence::Undo))) {
                event->accept();
                return true;
            }
            return false;
        }
        case QEvent::KeyPress:
            if (onBox)
                return ComBoxKeyPress(box, static_cast<QKeyEvent *>(event));
            return false;
        case QEvent::FocusOut: {
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            if (onBox && box->isVisible() && reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                ComBoxExit(box);
            return false;
        }
        case QEvent::MouseButtonDblClick:
            if (isToneBox(box)) {
                ComBoxDblClick(box);
                return true;
            }
            return false;
        default:
            return false;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TfChInfo::CloseEditors()
{
    gvData->endEditing(true);
    hideBoxes();
}

void TfChInfo::RelabelGrid()
{
    ALL->Relabeling = true;
    ApplyFormLanguage(this, ALL->LanguageName, true);
    Channels->beginUpdate();
    const int n = BColText->count() / 3;
    for (int c = 1; c <= n && c < Channels->colCount(); ++c)
        Channels->setText(c, HeaderRow, BColText->item(c - 1)->text());
    lNone->setText(cbQT->itemText(0));
    PublishListTexts();
    // The shown texts come again from the channels, in the new language.
    ShowChannels(*Channels, *Document, 1, Document->channelCount());
    Channels->endUpdate();
    ALL->Relabeling = false;
}
