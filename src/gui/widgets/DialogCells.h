#pragma once

#include "core/values/Channel.h"

#include <array>

class QComboBox;
class ToneBox;

// The tone a tone box shows: none while it shows item 0, whatever a language file calls it.
Tone ToneOfBox(const ToneBox *box);

// The tones and list columns of a channel as a dialog's boxes show them. The list boxes are
// those of power, width, scan add, beat shift and busy lockout in that order; the frequencies
// stay unset.
Channel DialogChannelSettings(const ToneBox *decode, const ToneBox *encode,
                              const std::array<const QComboBox *, 5> &lists);
