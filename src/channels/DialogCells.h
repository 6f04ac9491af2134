#pragma once

#include "channels/ChannelRules.h"

#include <QString>

#include <array>

class ChannelTable;
class QComboBox;
class ToneBox;

// The shown text a list column receives from a dialog's list box: the channel table's own item
// for the chosen index, so the table shows the channel window's texts whatever the dialog's
// language file calls its items; the box's text when the table has no such item.
QString ListCellText(const ChannelTable &table, int col, const QComboBox *box);

// The tones and list columns of a channel as a dialog's boxes show them, in the texts of the
// table. The list boxes are those of columns 6 to 10 in column order; rx and tx stay empty.
ChannelRowTexts DialogChannelTexts(const ChannelTable &table, const ToneBox *decode, const ToneBox *encode,
                                   const std::array<const QComboBox *, 5> &lists);
