/*
 * Holds the edited codeplug: a channel table whose rows hold the channels, plus the function
 * settings and the embedded message, with an undo stack deciding whether it counts as modified.
 * Channel k lives on table row k+1, and reads and writes go through ReadChannelRow,
 * StoreChannelRow and ClearChannelRow. A whole codeplug moves as a CodeplugContent value:
 * content() snapshots it, setContent() changes only what differs, and beginEdit/endEdit keep the
 * snapshot taken before an edit. Every channel change is announced through channelsChanged, either
 * for one channel or, after a table reset, for all. The free functions fill, stage and read the
 * table's cells and turn a decoded image into the current codeplug.
 */
#include "codeplug/Codeplug.h"

#include "app/Globals.h"
#include "app/TALL.h"
#include "app/Utilities.h"
#include "channels/ChannelRules.h"
#include "codeplug/ChannelTable.h"
#include "codeplug/TFrqList.h"
#include "codeplug/TMacType.h"
#include "i18n/TLanguage.h"

namespace {

// Maps a column kind of 1, 2 or 3 to left, centred or right text, vertically centred. Any other
// kind clears known, and ClearChannelTable then leaves that column's alignment as it is.
Qt::Alignment alignmentOfKind(int kind, bool &known)
{
    known = true;
    switch (kind) {
    case 1:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case 2:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case 3:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        known = false;
        return {};
    }
}

// A list cell keeps the item's index as its value and the table's item text for that index as its
// shown text, so reading back uses the number whatever language the text is in.
void setListCell(ChannelTable &table, int col, int row, int index)
{
    table.setValue(col, row, QString::number(index));
    table.setText(col, row, table.itemText(col, index));
}

} // namespace

Codeplug::Codeplug(QObject *parent) : QObject(parent)
{
    // Row r shows channel r-1. While setChannel is storing a row, m_announcingChannel keeps each
    // cell's change from being announced on its own, and setChannel announces that channel once
    // afterwards.
    connect(&m_channels, &ChannelTable::cellChanged, this, [this](int, int row) {
        if (!m_announcingChannel && row >= FirstChannelRow)
            emit channelsChanged(row - 1, row - 1);
    });
    // An undo stack that goes back to its clean index makes the document unmodified again, and any
    // step away from it makes the document modified.
    connect(&m_history, &QUndoStack::cleanChanged, this, [this](bool clean) { setModified(!clean); });
    // A reset of the whole table names every channel, from 1 to the last row's number. An empty
    // table, with no channel rows, announces nothing.
    connect(&m_channels, &ChannelTable::tableReset, this, [this] {
        if (!m_announcingChannel && m_channels.rowCount() > FirstChannelRow)
            emit channelsChanged(1, m_channels.rowCount() - FirstChannelRow);
    });
}

// Returns nullopt for an empty row and also for a row whose cells cannot be read as a channel, so
// callers cannot tell those two cases apart here.
std::optional<Channel> Codeplug::channel(int number) const
{
    Channel c;
    if (ReadChannelRow(m_channels, number + 1, c) != RowState::InUse)
        return std::nullopt;
    return c;
}

// A nullopt clears the row, so the channel becomes unused. The flag is set before the store and
// cleared after it so that the cell signals fired on the way add nothing to the single
// announcement at the end.
void Codeplug::setChannel(int number, const std::optional<Channel> &channel)
{
    // The row's own redraw announcement would name every channel; this names the one.
    m_announcingChannel = true;
    if (channel)
        StoreChannelRow(m_channels, number + 1, *channel);
    else
        ClearChannelRow(m_channels, number + 1);
    m_announcingChannel = false;
    emit channelsChanged(number, number);
}

void Codeplug::clearChannels(int channelCount)
{
    ClearChannelTable(m_channels, channelCount);
}

// Equal settings are neither stored again nor announced, which lets setContent and apply call this
// without raising needless signals.
void Codeplug::setFun(const TFun &fun)
{
    if (m_fun == fun)
        return;
    m_fun = fun;
    emit funChanged();
}

void Codeplug::setMessage(const TEnMsg &message)
{
    if (m_message == message)
        return;
    m_message = message;
    emit messageChanged();
}

// Resets copies of the settings and stores them through the setters, so funChanged and
// messageChanged fire only when the defaults differ from what was held.
void Codeplug::resetSettings()
{
    TFun fun = m_fun;
    TEnMsg message = m_message;
    ResetSettings(fun, message);
    setFun(fun);
    setMessage(message);
}

// Marking the document unmodified also makes the undo stack clean. When that emits
// cleanChanged(true), the nested call sets m_modified and emits modifiedChanged; the outer call
// then finds m_modified already false and returns, so the signal fires only once.
void Codeplug::setModified(bool modified)
{
    if (!modified)
        m_history.setClean();
    if (m_modified == modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

// The snapshot includes the global band text and one entry for each channel row, with nullopt for
// an unused row, so its size matches the current table.
CodeplugContent Codeplug::content() const
{
    CodeplugContent content;
    content.bandText = ALL->BandText;
    const int count = qMax(0, m_channels.rowCount() - FirstChannelRow);
    content.channels.reserve(count);
    for (int k = 1; k <= count; ++k)
        content.channels.append(channel(k));
    content.fun = m_fun;
    content.message = m_message;
    return content;
}

// Only channels that differ are written, each one announced on its own. Rows past the end of
// content.channels become unused, while entries beyond the table's rows are ignored. For example,
// with 16 rows and 10 entries, channels 11 to 16 are cleared.
void Codeplug::setContent(const CodeplugContent &content)
{
    if (content.bandText != ALL->BandText)
        AssignBandText(*ALL, content.bandText);
    const int count = qMax(0, m_channels.rowCount() - FirstChannelRow);
    for (int k = 1; k <= count; ++k) {
        const std::optional<Channel> wanted = k <= content.channels.size() ? content.channels[k - 1] : std::nullopt;
        if (channel(k) != wanted)
            setChannel(k, wanted);
    }
    setFun(content.fun);
    setMessage(content.message);
}

// Edits may nest. Only the outermost beginEdit stores the text and the snapshot of the content
// before it, and only that call returns true. Each beginEdit has to be matched by an endEdit.
bool Codeplug::beginEdit(const QString &text)
{
    if (m_editDepth++ > 0)
        return false;
    m_editText = text;
    m_editBefore = content();
    return true;
}

// Hands back the stored text and the snapshot taken before the edit, leaving an empty content in
// its place.
CodeplugContent Codeplug::endEdit(QString &text)
{
    --m_editDepth;
    text = m_editText;
    return std::exchange(m_editBefore, {});
}

void Codeplug::setFileName(const QString &fileName)
{
    if (m_fileName == fileName)
        return;
    m_fileName = fileName;
    emit fileNameChanged(fileName);
}

// The model comes first, because it sets ALL->ChannelCount, which sizes the table when the
// channels are cleared. The channels are cleared and refilled within one update, and image entries
// past that count are dropped. Image entry k-1 goes to row k+1.
void Codeplug::apply(const CodeplugImage &image)
{
    MakeModelCurrent(*ALL, image.model);
    ALL->ModelCode = image.modelCode;
    AssignBandText(*ALL, image.bandText);
    m_channels.beginUpdate();
    clearChannels(ALL->ChannelCount);
    for (int k = 1; k <= image.channels.size() && k <= ALL->ChannelCount; ++k)
        if (const auto &c = image.channels[k - 1])
            StoreChannelRow(m_channels, k + 1, *c);
    m_channels.endUpdate();
    setFun(image.fun);
    setMessage(image.message);
}

// When the model does not offer the band that the code names, the model's default band replaces
// it, and defaultBandUsed records this so that DefaultBandNote can tell the user.
void SetImageModel(CodeplugImage &image, const TMacType &model, quint8 bandCode, const TFrqList &bands)
{
    image.model = &model;
    image.modelCode = model.Code;
    const QString band = bands.TextOf(bandCode);
    image.defaultBandUsed = !model.Bands.contains(band);
    image.bandText = image.defaultBandUsed ? model.DefaultBand : band;
}

QString DefaultBandNote(const CodeplugImage &image)
{
    // With no model set, the note names an empty model but still shows the band text.
    return Language->BandNotOffered.arg(image.model ? image.model->Name : QString(), image.bandText);
}

void ResetSettings(TFun &fun, TEnMsg &message)
{
    fun.ResetDefaults();
    message.ResetDefaults();
}

// A table that already has channelCount + 2 rows keeps its numbering, shading and alignment. Only
// the stored marker and the cells from rx on are blanked, and tx is locked again on every row. Any
// other row count rebuilds the grid. The number column and the header row are shaded, every cell
// is locked except rx on channel rows, and the columns are aligned by their kind.
void ClearChannelTable(ChannelTable &table, int channelCount)
{
    table.beginUpdate();
    const int last = table.colCount() - 1;
    // The stored marker in the number column's value is emptied so that the row no longer counts
    // as stored. StoreChannelRow sets it to "1".
    if (table.rowCount() == channelCount + 2) {
        for (int r = FirstChannelRow; r < table.rowCount(); ++r) {
            table.setValue(ColNumber, r, QString());
            for (int c = ColRx; c <= last; ++c) {
                table.setText(c, r, QString());
                table.setValue(c, r, QString());
            }
        }
        for (int r = 0; r < table.rowCount(); ++r)
            table.setReadOnly(ColTx, r, true);
    } else {
        // The count drops to two rows first and then grows to channelCount + 2. Each channel row's
        // number text is r-1, so row 2 shows channel 1.
        table.setRowCount(2);
        table.setRowCount(channelCount + 2);
        table.setFixedRows(1);
        for (int r = FirstChannelRow; r < table.rowCount(); ++r) {
            table.setText(ColNumber, r, QString::number(r - 1));
            table.setValue(ColNumber, r, QString());
            for (int c = ColRx; c <= last; ++c) {
                table.setText(c, r, QString());
                table.setValue(c, r, QString());
            }
        }
        for (int r = 0; r < table.rowCount(); ++r)
            table.setShade(ColNumber, r, CellShade::ButtonFace);
        for (int c = 0; c <= last; ++c)
            table.setShade(c, HeaderRow, CellShade::ButtonFace);
        for (int r = 0; r < table.rowCount(); ++r)
            for (int c = 0; c <= last; ++c)
                table.setReadOnly(c, r, true);
        for (int r = FirstChannelRow; r < table.rowCount(); ++r)
            table.setReadOnly(ColRx, r, false);
        // Column 0 is skipped here because it is the number column. The header row is then centred
        // whatever its column's kind.
        for (int c = 1; c <= last; ++c) {
            bool known = false;
            const Qt::Alignment a = alignmentOfKind(table.columnKind(c), known);
            if (!known)
                continue;
            for (int r = 0; r < table.rowCount(); ++r)
                table.setAlignment(c, r, a);
        }
        for (int c = 0; c <= last; ++c)
            table.setAlignment(c, HeaderRow, Qt::AlignHCenter | Qt::AlignVCenter);
    }
    table.endUpdate();
}

// Gives the staging grid the same row layout as the channel table, channelCount + 2 rows, without
// any of its shading or locking.
void ResetStagingGrid(ChannelTable &staging, int channelCount)
{
    staging.beginUpdate();
    staging.setRowCount(2);
    staging.setRowCount(channelCount + 2);
    staging.endUpdate();
}

// Rebuilds the table from raw staged cells. A row whose staged rx text is empty stays unused. An
// empty staged tone shows as the table's no-tone text, and each list column copies its staged
// index and looks up the table's item text for it. Rows beyond either grid's length are skipped.
void LoadStagedChannels(ChannelTable &table, const ChannelTable &staging, int channelCount)
{
    ClearChannelTable(table, channelCount);
    table.beginUpdate();
    for (int r = FirstChannelRow; r < table.rowCount() && r < staging.rowCount(); ++r) {
        if (staging.text(ColRx, r).isEmpty())
            continue;
        table.setValue(ColNumber, r, QStringLiteral("1"));
        table.setReadOnly(ColTx, r, false);
        table.setText(ColRx, r, staging.text(ColRx, r));
        table.setText(ColTx, r, staging.text(ColTx, r));
        for (int c : {ColDecode, ColEncode}) {
            const QString tone = staging.text(c, r);
            table.setText(c, r, tone.isEmpty() ? table.noToneText() : tone);
        }
        for (int c = ColPower; c <= ColBusyLockout; ++c) {
            const QString v = staging.value(c, r);
            table.setValue(c, r, v);
            table.setText(c, r, table.itemText(c, v.toInt()));
        }
    }
    table.endUpdate();
}

// The whole row is written within one update. The tx cell is unlocked because the row now holds a
// channel. A tone that is none is shown as the table's no-tone text rather than as the tone's own
// text.
void StoreChannelRow(ChannelTable &table, int row, const Channel &channel)
{
    table.beginUpdate();
    table.setValue(ColNumber, row, QStringLiteral("1"));
    table.setReadOnly(ColTx, row, false);
    table.setText(ColRx, row, FrequencyText(channel.rx));
    table.setText(ColTx, row, channel.tx ? FrequencyText(*channel.tx) : QString());
    table.setText(ColDecode, row, channel.decode.isNone() ? table.noToneText() : channel.decode.text());
    table.setText(ColEncode, row, channel.encode.isNone() ? table.noToneText() : channel.encode.text());
    setListCell(table, ColPower, row, channel.power);
    setListCell(table, ColWidth, row, channel.width);
    setListCell(table, ColScanAdd, row, channel.scanAdd);
    setListCell(table, ColBeatShift, row, channel.beatShift);
    setListCell(table, ColBusyLockout, row, channel.busyLockout);
    table.endUpdate();
}

// Writes the raw form that LoadStagedChannels reads. Tones keep their own text, and list columns
// hold only their index as a value, with no shown text. The no-tone substitution and the text
// lookup are left for loading.
void StageChannelRow(ChannelTable &staging, int row, const Channel &channel)
{
    staging.setText(ColRx, row, FrequencyText(channel.rx));
    staging.setText(ColTx, row, channel.tx ? FrequencyText(*channel.tx) : QString());
    staging.setText(ColDecode, row, channel.decode.text());
    staging.setText(ColEncode, row, channel.encode.text());
    staging.setValue(ColPower, row, QString::number(channel.power));
    staging.setValue(ColWidth, row, QString::number(channel.width));
    staging.setValue(ColScanAdd, row, QString::number(channel.scanAdd));
    staging.setValue(ColBeatShift, row, QString::number(channel.beatShift));
    staging.setValue(ColBusyLockout, row, QString::number(channel.busyLockout));
}

// An rx cell that is empty or holds only spaces means the row is not in use, and nothing is
// checked further. The first cell that fails to parse decides the result, and problem is written
// only on failure and only when it is not null. For example, an rx of "146.5x" gives "'146.5x' is
// not a valid floating point value".
RowState ReadChannelRow(const ChannelTable &table, int row, Channel &channel, QString *problem)
{
    const QString rxText = table.text(ColRx, row).trimmed();
    if (rxText.isEmpty())
        return RowState::NotInUse;
    auto fail = [&](const QString &what) {
        if (problem)
            *problem = what;
        return RowState::Invalid;
    };
    auto notANumber = [&](const QString &text) {
        return fail(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    };
    ChannelData c;
    if (!ParseNumber(rxText, c.rx))
        return notANumber(rxText);
    const QString txText = table.text(ColTx, row).trimmed();
    // An empty tx cell is stored as -1.0 in the record data instead of failing.
    c.tx = -1.0;
    if (!txText.isEmpty() && !ParseNumber(txText, c.tx))
        return notANumber(txText);
    const QString noTone = table.noToneText();
    c.decodeTone = table.text(ColDecode, row) == noTone ? QString() : table.text(ColDecode, row);
    c.encodeTone = table.text(ColEncode, row) == noTone ? QString() : table.text(ColEncode, row);
    // The pointers are in the same order as the columns from ColPower to ColBusyLockout, so col -
    // ColPower picks the field. This relies on those five columns being next to each other in that
    // order.
    int *values[] = {&c.power, &c.width, &c.scanAdd, &c.beatShift, &c.busyLockout};
    for (int col = ColPower; col <= ColBusyLockout; ++col) {
        bool ok = false;
        // List columns are read from the stored index value, not from the shown text, so the
        // language of the items does not matter.
        const QString v = table.value(col, row).trimmed();
        const int n = v.toInt(&ok);
        if (!ok)
            return fail(QStringLiteral("'%1' is not a valid integer value").arg(v));
        *values[col - ColPower] = n;
    }
    // The numbers parsed, but the channel is still refused if ChannelFromRecordData cannot build a
    // typed channel from them.
    const std::optional<Channel> typed = ChannelFromRecordData(c);
    if (!typed)
        return fail(UnencodableChannelProblem());
    channel = *typed;
    return RowState::InUse;
}

QString UnencodableChannelProblem()
{
    return QStringLiteral("its frequencies or tones are not valid.");
}
