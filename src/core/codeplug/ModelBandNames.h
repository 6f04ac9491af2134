#pragma once

#include <QString>

class TFrqList;
class TMacList;
class TMacType;

// The model and the band as people write them on a command line or in a file.

// The model named by its full name ("ZQ-410(VHF)"), the part in brackets ("VHF") or its code
// ("5918"), in any case, with or without blanks and punctuation; none when no model fits.
const TMacType *FindModelNamed(const TMacList &models, const QString &text);
// Every form FindModelNamed takes, for a message: "ZQ-410(UHF), UHF or 5917; ZQ-410(VHF), ...".
QString AcceptedModelNames(const TMacList &models);

// The model's band named by its text, with or without blanks and "MHz", in any case
// ("136 - 174MHz", "136-174", "136-174mhz"), or by its band code in decimal or hexadecimal
// ("242", "0xF2"); empty when the model offers no such band.
QString FindBandNamed(const TMacType &model, const TFrqList &bands, const QString &text);
// The model's bands with their codes, for a message: "136 - 150MHz (241), 136 - 174MHz (242), ...".
QString AcceptedBandNames(const TMacType &model, const TFrqList &bands);
