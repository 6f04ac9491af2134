#pragma once

#include "core/codeplug/ChannelTexts.h"
#include "core/values/Channel.h"

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <optional>

class Codeplug;
class TLanguage;

// The columns of the channel table, from the channel number to busy lockout. The table's
// model column of a ChannelColumn is one less.
enum ChannelColumn {
    ColNumber = 1,
    ColRx = 2,
    ColTx = 3,
    ColDecode = 4,
    ColEncode = 5,
    ColPower = 6,
    ColWidth = 7,
    ColScanAdd = 8,
    ColBeatShift = 9,
    ColBusyLockout = 10,
};
constexpr int ChannelColumnCount = 10;

// The channel table: the channels of the codeplug document, one row per channel place, shown in
// the texts of the current language. It holds no channel data of its own; an edit goes through
// the channel rules into the document as one undoable step, and the rows follow every change of
// the document.
class ChannelTable : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Role {
        // The value text: the frequency or tone text, the list column's item index, "1" in the
        // number column of a channel in use; empty where there is none.
        ValueRole = Qt::UserRole + 1,
    };

    ChannelTable(Codeplug &codeplug, const TLanguage &language, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Frequencies as typed (the channel window's frequency entry), tones as typed or picked (the
    // tone-text rule, told when it stores another tone), list columns by item index. A frequency text that is the one shown
    // changes nothing.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // The model index of channel `number`'s column.
    QModelIndex cell(int number, int col) const;
    static int columnOf(const QModelIndex &index) { return index.column() + 1; }
    static int numberOf(const QModelIndex &index) { return index.row() + 1; }
    QString shownText(int number, int col) const;
    QString valueText(int number, int col) const;
    bool isEditable(int number, int col) const;

    const ChannelTexts &texts() const { return m_texts; }
    // The texts of another language: every shown text follows.
    void setTexts(const ChannelTexts &texts);
    QString title(int col) const;
    QString noToneText() const { return m_texts.noTone; }
    // The item list a list column (power to busy lockout) takes its shown texts from.
    QStringList itemsOfColumn(int col) const;
    // The shown text of a list column for an item index; empty when the index is not in the list.
    QString itemText(int col, int index) const;
    // How a column's cells are aligned: 1 left, 2 centred, 3 right; another value leaves the
    // view's own alignment.
    void setColumnKind(int col, int kind);

    // Makes the TX cell of every place editable, also of places not in use, as a batch run
    // leaves them; a place's cell closes again when the document changes it.
    void openTxCells();

    // While an in-place box is open over a cell, the cell's edits are one step of the history
    // (a series of the document's edits).
    void beginCellEdits();
    void endCellEdits();

signals:
    // A frequency or tone entry has something to tell the user, in an information box.
    void ruleMessage(const QString &caption, const QString &text);

private:
    void documentChanged(int first, int last);
    bool setFrequency(int number, int col, const QString &typed);

    Codeplug &m_codeplug;
    const TLanguage &m_language;
    ChannelTexts m_texts;
    std::array<int, ChannelColumnCount> m_kinds{};
    int m_rows = 0;
    QVector<bool> m_txOpen; // per place
};

// A list column (power to busy lockout): the channel's field holding the item index and the
// item list its shown texts come from. Both null for the other columns.
struct ListColumn
{
    int Channel::*flag = nullptr;
    QStringList ChannelTexts::*items = nullptr;
};
ListColumn ListColumnOf(int col);

// The value text of a channel's column: the frequency text ("460.05000", empty for no TX), the
// tone text (empty for none), or the item index of a list column; empty for other columns.
QString ChannelValueText(const Channel &channel, int col);
// The shown text of a channel's column in the given texts: the tones show the no-tone text for
// none and the list columns their item text.
QString ChannelShownText(const Channel &channel, int col, const ChannelTexts &texts);
