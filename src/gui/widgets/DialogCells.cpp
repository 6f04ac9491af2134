/*
 * Reads a channel's tones and list settings back from a dialog's boxes.
 */
#include "gui/widgets/DialogCells.h"

#include "core/codeplug/ToneCodes.h"
#include "gui/widgets/ToneBox.h"

Tone ToneOfBox(const ToneBox *box)
{
    if (box->shownItemIndex() == 0)
        return Tone();
    return ToneOfChoice(ChooseTone(box->currentText(), box->itemText(0)));
}

Channel DialogChannelSettings(const ToneBox *decode, const ToneBox *encode,
                              const std::array<const QComboBox *, 5> &lists)
{
    Channel channel;
    channel.decode = ToneOfBox(decode);
    channel.encode = ToneOfBox(encode);
    // values[i] pairs with lists[i], so the caller's array must follow this order. Each field
    // takes its box's current index, which is -1 for an empty box.
    int *values[] = {&channel.power, &channel.width, &channel.scanAdd, &channel.beatShift, &channel.busyLockout};
    for (int i = 0; i < int(lists.size()); ++i)
        *values[i] = lists[i]->currentIndex();
    return channel;
}
