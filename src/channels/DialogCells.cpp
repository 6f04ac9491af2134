/*
 * Builds a channel row's cell texts from the dialog's tone boxes and its five lists. Where the
 * channel table has its own text for a list entry, that text is used.
 */
#include "channels/DialogCells.h"

#include "channels/ToneBox.h"
#include "codeplug/ChannelTable.h"

#include <QComboBox>

QString ListCellText(const ChannelTable &table, int col, const QComboBox *box)
{
    // Uses the table's item text for the box's current index in column col. When that text is
    // empty, the box's displayed text is used instead.
    const QString item = table.itemText(col, box->currentIndex());
    return item.isEmpty() ? box->currentText() : item;
}

ChannelRowTexts DialogChannelTexts(const ChannelTable &table, const ToneBox *decode, const ToneBox *encode,
                                   const std::array<const QComboBox *, 5> &lists)
{
    ChannelRowTexts texts;
    texts.decodeTone = decode->cellText(table.noToneText());
    texts.encodeTone = encode->cellText(table.noToneText());
    // List i fills column ColPower + i. Each cell gets its text and the box's current index as a
    // decimal string.
    for (int i = 0; i < int(lists.size()); ++i)
        texts.lists[i] = {ListCellText(table, ColPower + i, lists[i]), QString::number(lists[i]->currentIndex())};
    return texts;
}
