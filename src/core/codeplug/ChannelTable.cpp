/*
 * Presents the codeplug's channels as a Qt table model with one row per channel place and one
 * column per ChannelColumn; the row is the channel number minus one and the model column is the
 * ChannelColumn minus one. Every read goes to the Codeplug, so the model itself keeps only the row
 * count, the alignment kind of each column, the open TX flag of each place and the current texts.
 * Edits go through setData, which turns typed frequencies, tone texts and list item indexes into a
 * new Channel and stores it inside a CodeplugEdit step. The document's channelsChanged signal then
 * reaches documentChanged, which refreshes or resets the rows. beginCellEdits and endCellEdits
 * bracket an in-place editor so that its edits belong to one edit series.
 */
#include "core/codeplug/ChannelTable.h"

#include "core/base/Utilities.h"
#include "core/codeplug/ChannelRules.h"
#include "core/codeplug/Codeplug.h"
#include "core/codeplug/CodeplugEdit.h"
#include "core/codeplug/ToneCodes.h"
#include "core/i18n/TLanguage.h"

namespace {

// The item index held in the channel's field for a list column, read through the member pointer
// that ListColumnOf gives; -1 for a column without such a field, which callers use to tell list
// columns from the others.
int listIndex(const Channel &channel, int col)
{
    const ListColumn list = ListColumnOf(col);
    return list.flag ? channel.*list.flag : -1;
}

// Turns a kind set by setColumnKind into a Qt alignment. Any kind outside 1 to 3, including the 0
// that every column starts with, gives an empty QVariant, so the view keeps its own alignment.
QVariant alignmentOfKind(int kind)
{
    switch (kind) {
    case 1:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case 2:
        return int(Qt::AlignHCenter | Qt::AlignVCenter);
    case 3:
        return int(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

// ChannelColumn runs from 1 to 10 without gaps, so this range check covers every column.
bool validColumn(int col)
{
    return col >= ColNumber && col <= ColBusyLockout;
}

} // namespace

// The row count and the open TX flags are sized from the codeplug as it is at construction; later
// changes in the number of places reach them through documentChanged.
ChannelTable::ChannelTable(Codeplug &codeplug, const TLanguage &language, QObject *parent)
    : QAbstractTableModel(parent),
      m_codeplug(codeplug),
      m_language(language),
      m_texts(BuiltInChannelTexts()),
      m_rows(codeplug.channelCount()),
      m_txOpen(codeplug.channelCount(), false)
{
    // Channel changes in the document, including those made by this model's own setData, come back
    // through this connection to refresh the rows.
    connect(&m_codeplug, &Codeplug::channelsChanged, this, &ChannelTable::documentChanged);
}

int ChannelTable::rowCount(const QModelIndex &parent) const
{
    // A flat table: a valid parent has no child rows.
    return parent.isValid() ? 0 : m_rows;
}

int ChannelTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ChannelColumnCount;
}

// Turns a channel number and a ChannelColumn, both counted from 1, into a model index; cell(1,
// ColRx) is row 0, column 1.
QModelIndex ChannelTable::cell(int number, int col) const
{
    return index(number - 1, col - 1);
}

QString ChannelTable::shownText(int number, int col) const
{
    // A number or column out of range gives empty text. The number column shows the number even
    // for a place not in use, while the other columns of such a place show empty text.
    if (number < 1 || number > m_rows || !validColumn(col))
        return {};
    if (col == ColNumber)
        return QString::number(number);
    const std::optional<Channel> channel = m_codeplug.channel(number);
    return channel ? ChannelShownText(*channel, col, m_texts) : QString();
}

QString ChannelTable::valueText(int number, int col) const
{
    // Unlike shownText, an unused place gives empty text in every column, the number column
    // included; that column gives "1" only for a channel in use.
    const std::optional<Channel> channel = m_codeplug.channel(number);
    if (!channel || !validColumn(col))
        return {};
    return col == ColNumber ? QStringLiteral("1") : ChannelValueText(*channel, col);
}

bool ChannelTable::isEditable(int number, int col) const
{
    // The rules per column: RX is editable for any existing place, because typing an RX frequency
    // is how an unused place becomes a channel. TX needs a channel or a TX cell opened by
    // openTxCells. Encode needs a channel that has a TX frequency. The number column is never
    // editable, and the rest need a channel.
    if (number < 1 || number > m_rows)
        return false;
    const std::optional<Channel> channel = m_codeplug.channel(number);
    switch (col) {
    case ColRx:
        return true;
    case ColTx:
        return channel || m_txOpen.value(number - 1);
    case ColEncode:
        return channel && channel->tx;
    case ColNumber:
        return false;
    default:
        return channel && validColumn(col);
    }
}

QVariant ChannelTable::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int number = numberOf(index);
    const int col = columnOf(index);
    // DisplayRole gives the language's text. EditRole gives a list column its item index as an
    // int, so an editor can select that item, and gives other columns their shown text. ValueRole
    // gives the language-free value text.
    switch (role) {
    case Qt::DisplayRole:
        return shownText(number, col);
    case Qt::EditRole: {
        // value_or(Channel()) only serves to find out whether the column is a list column. The
        // index is returned only for a place in use, so an unused place falls back to its empty
        // shown text.
        const int item = listIndex(m_codeplug.channel(number).value_or(Channel()), col);
        if (item >= 0 && m_codeplug.channel(number))
            return item;
        return shownText(number, col);
    }
    case ValueRole:
        return valueText(number, col);
    case Qt::TextAlignmentRole:
        // m_kinds is indexed by model column, which is the ChannelColumn minus one.
        return alignmentOfKind(m_kinds[index.column()]);
    default:
        return {};
    }
}

QVariant ChannelTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        // Rows are labelled with the channel number, so section 0 is channel 1.
        if (role == Qt::DisplayRole)
            return QString::number(section + 1);
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return {};
    }
    if (role == Qt::DisplayRole)
        return title(section + 1);
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}

Qt::ItemFlags ChannelTable::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // The editable flag comes from isEditable, so the view and setData apply the same rules.
    if (isEditable(numberOf(index), columnOf(index)))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool ChannelTable::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    const int number = numberOf(index);
    const int col = columnOf(index);
    if (!isEditable(number, col))
        return false;
    // Frequencies have their own path through the frequency entry, and that path can also erase a
    // channel or create one.
    if (col == ColRx || col == ColTx)
        return setFrequency(number, col, value.toString());

    // isEditable has already required a channel for the tone and list columns, so channel holds a
    // value from here on.
    std::optional<Channel> channel = m_codeplug.channel(number);
    std::optional<RuleMessage> message;
    if (col == ColDecode || col == ColEncode) {
        // The trimmed text is read against the no-tone text of the current language.
        // ToneAdjustedMessage gives a message only when the choice calls for one, for example when
        // the stored tone is not the one typed.
        const ToneChoice choice = ChooseTone(value.toString().trimmed(), m_texts.noTone);
        (col == ColDecode ? channel->decode : channel->encode) = ToneOfChoice(choice);
        message = ToneAdjustedMessage(choice, number, title(col), m_language);
    } else {
        // A list column takes an item index. A value that is not an integer, or that lies outside
        // the column's item list, is refused before anything changes.
        bool ok = false;
        const int item = value.toInt(&ok);
        if (!ok || item < 0 || item >= itemsOfColumn(col).size())
            return false;
        (*channel).*ListColumnOf(col).flag = item;
    }
    // Only a channel that differs from the stored one opens a CodeplugEdit step, whose lifetime
    // brackets setChannel. Picking the value a cell already holds therefore leaves no step in the
    // history.
    if (channel != m_codeplug.channel(number)) {
        CodeplugEdit step(m_codeplug, {&TLanguage::StepEditChannel, {QString::number(number)}});
        m_codeplug.setChannel(number, channel);
    }
    // Told after the cell shows what was stored; also when it held that already.
    if (message)
        emit ruleMessage(message->caption, message->text);
    return true;
}

bool ChannelTable::setFrequency(int number, int col, const QString &typed)
{
    // Committing an editor whose text is unchanged returns at once, before any step is opened.
    if (typed == shownText(number, col))
        return true;
    // Only a real change is a step, and only a step sets Modified: an entry that gives the
    // cell back what it held leaves the codeplug unmodified.
    CodeplugEdit step(m_codeplug, {&TLanguage::StepEditChannel, {QString::number(number)}});
    // EnterFrequency checks the text against the current model band and returns either an erase
    // outcome or the text to store. Its message, if there is one, is emitted before the channel is
    // touched.
    const FrequencyEntry entry = EnterFrequency(typed, FrequencyField::ChannelGrid, m_codeplug.modelBand(), m_language);
    if (entry.message)
        emit ruleMessage(entry.message->caption, entry.message->text);
    std::optional<Channel> channel = m_codeplug.channel(number);
    // Erasing RX takes the whole place out of use. Erasing TX keeps the channel, now without a TX
    // frequency.
    if (entry.outcome == FrequencyEntry::Outcome::Erased) {
        if (col == ColRx)
            channel.reset();
        else if (channel)
            channel->tx.reset();
        m_codeplug.setChannel(number, channel);
        return true;
    }
    double mhz = 0.0;
    // The entry text is parsed as MHz and converted to the Frequency type the channel stores.
    ParseNumber(entry.text, mhz);
    const Frequency frequency = FrequencyFromMhz(mhz);
    if (!channel) {
        // A place not in use becomes a channel only through its RX frequency.
        if (col == ColRx)
            m_codeplug.setChannel(number, NewChannel(frequency));
        return true;
    }
    if (col == ColRx)
        channel->rx = frequency;
    else
        channel->tx = frequency;
    m_codeplug.setChannel(number, channel);
    return true;
}

void ChannelTable::setTexts(const ChannelTexts &texts)
{
    // Equal texts are ignored. Otherwise all column titles are announced, along with the display
    // and edit texts of every cell, since both depend on the language.
    if (texts == m_texts)
        return;
    m_texts = texts;
    emit headerDataChanged(Qt::Horizontal, 0, ChannelColumnCount - 1);
    // An empty table gets no dataChanged, because index(-1, ...) would not be a valid index.
    if (m_rows > 0)
        emit dataChanged(index(0, 0), index(m_rows - 1, ChannelColumnCount - 1), {Qt::DisplayRole, Qt::EditRole});
}

QString ChannelTable::title(int col) const
{
    // titles starts at 0 and columns start at 1, so title(ColRx) is titles[1].
    return validColumn(col) ? m_texts.titles[col - 1] : QString();
}

QStringList ChannelTable::itemsOfColumn(int col) const
{
    const ListColumn list = ListColumnOf(col);
    return list.items ? m_texts.*list.items : QStringList();
}

QString ChannelTable::itemText(int col, int index) const
{
    // QStringList::value gives an empty string for an index outside the list; for example,
    // itemText(ColPower, 2) is empty with the two built-in power items.
    return itemsOfColumn(col).value(index);
}

void ChannelTable::setColumnKind(int col, int kind)
{
    if (!validColumn(col) || m_kinds[col - 1] == kind)
        return;
    m_kinds[col - 1] = kind;
    // Only the changed column is refreshed, and only for its alignment role.
    if (m_rows > 0)
        emit dataChanged(index(0, col - 1), index(m_rows - 1, col - 1), {Qt::TextAlignmentRole});
}

void ChannelTable::openTxCells()
{
    // The flags stay set until documentChanged clears them for the places it is told about.
    m_txOpen.fill(true);
    if (m_rows > 0)
        emit dataChanged(index(0, ColTx - 1), index(m_rows - 1, ColTx - 1));
}

void ChannelTable::beginCellEdits()
{
    // The two calls must be paired, since endEditSeries closes whichever series is open.
    m_codeplug.beginEditSeries();
}

void ChannelTable::endCellEdits()
{
    m_codeplug.endEditSeries();
}

void ChannelTable::documentChanged(int first, int last)
{
    // A change in the number of places resets the whole model and closes every TX cell. Otherwise
    // the reported range is clipped to existing places. Example: when a model goes from 200 to 100
    // places, the codeplug announces 1 to 200; count 100 differs from m_rows 200, so the model
    // resets. With an unchanged count of 200, an announcement of 1 to 250 refreshes rows 0 to 199.
    const int count = m_codeplug.channelCount();
    if (count != m_rows) {
        beginResetModel();
        m_rows = count;
        m_txOpen.fill(false, count);
        endResetModel();
        return;
    }
    first = qMax(first, 1);
    last = qMin(last, count);
    if (first > last)
        return;
    // A place the document changed loses its open TX cell, so after a batch run only untouched
    // places keep one.
    for (int k = first; k <= last; ++k)
        m_txOpen[k - 1] = false;
    emit dataChanged(index(first - 1, 0), index(last - 1, ChannelColumnCount - 1));
}

ListColumn ListColumnOf(int col)
{
    // Pairs each list column with the channel field that holds its item index and the texts list
    // that names the items; the three yes/no columns share one list.
    switch (col) {
    case ColPower:
        return {&Channel::power, &ChannelTexts::power};
    case ColWidth:
        return {&Channel::width, &ChannelTexts::width};
    case ColScanAdd:
        return {&Channel::scanAdd, &ChannelTexts::yesNo};
    case ColBeatShift:
        return {&Channel::beatShift, &ChannelTexts::yesNo};
    case ColBusyLockout:
        return {&Channel::busyLockout, &ChannelTexts::yesNo};
    default:
        return {};
    }
}

QString ChannelValueText(const Channel &channel, int col)
{
    // Free of language: frequencies as FrequencyText writes them, tones by their own text and list
    // columns by index.
    switch (col) {
    case ColRx:
        return FrequencyText(channel.rx);
    case ColTx:
        return channel.tx ? FrequencyText(*channel.tx) : QString();
    case ColDecode:
        return channel.decode.text();
    case ColEncode:
        return channel.encode.text();
    default: {
        const int index = listIndex(channel, col);
        return index < 0 ? QString() : QString::number(index);
    }
    }
}

QString ChannelShownText(const Channel &channel, int col, const ChannelTexts &texts)
{
    switch (col) {
    case ColDecode:
    case ColEncode: {
        const Tone &tone = col == ColDecode ? channel.decode : channel.encode;
        return tone.isNone() ? texts.noTone : tone.text();
    }
    default: {
        const ListColumn list = ListColumnOf(col);
        // A list column looks up its item text by the stored index, and an index outside the list
        // shows empty text. Frequency columns fall through to ChannelValueText.
        return list.flag ? (texts.*list.items).value(channel.*list.flag) : ChannelValueText(channel, col);
    }
    }
}
