#pragma once

#include "core/values/ModelBand.h"

class Codeplug;

// The UHF model as the rules see it (300 to 650 MHz, 16 channels) with the band 450 - 470 MHz,
// without a catalogue entry behind it.
ModelBand UhfModel();

// Makes a codeplug one of the catalogue's UHF model with the band 450 - 470 MHz and its 16
// channel places empty, without a program context.
void UseUhfModel(Codeplug &codeplug);
