/*
 * Sets the start values of the radio-wide function settings and forces each field into its range.
 * Normalize walks FunFieldRanges and writes through each entry's member pointer, so a field has
 * only the checks its entry gives it.
 */
#include "core/values/TFun.h"

void TFun::ResetDefaults()
{
    // The constructor calls this, so these values, not the zero member initializers, are what a
    // new TFun holds.
    BatterySave = 1;
    BeepTone = 1;
    SquelchLevel = 5;
    SideKey = 1;
    TxTimeout = 6;
    VoxEnabled = 0;
    VoxInhibitOnReceive = 0;
    VoxLevel = 4;
    VoiceLanguage = 1;
    ScanMode = 0;
    VoicePrompt = 1;
    HighVolInhibitTx = 1;
    LowVolInhibitTx = 1;
    Alarm = 0;
    FmRadio = 1;
}

void TFun::Normalize()
{
    for (const FunFieldRange &r : FunFieldRanges()) {
        qint32 &value = this->*r.field;
        // SquelchLevel 12 is above 9 and becomes its fallback 5. BatterySave 2 becomes 2 & 1 = 0
        // and 3 becomes 1. A negative on/off value also keeps only its low bit.
        if (value < r.lowest || value > r.highest)
            value = r.lowBitOnly ? value & 1 : r.fallback;
    }
}

const std::array<FunFieldRange, 15> &FunFieldRanges()
{
    // A field left out of this table is never checked by Normalize. The declared count of 15 must
    // match the rows.
    static const std::array<FunFieldRange, 15> ranges = {{
        {"BatterySave", &TFun::BatterySave, 0, 1, 0, true},
        {"BeepTone", &TFun::BeepTone, 0, 1, 0, true},
        {"SquelchLevel", &TFun::SquelchLevel, 0, 9, 5, false},
        {"SideKey", &TFun::SideKey, 0, 5, 0, false},
        {"TxTimeout", &TFun::TxTimeout, 0, 10, 6, false},
        {"VoxEnabled", &TFun::VoxEnabled, 0, 1, 0, true},
        {"VoxInhibitOnReceive", &TFun::VoxInhibitOnReceive, 0, 1, 0, true},
        {"VoxLevel", &TFun::VoxLevel, 0, 4, 4, false},
        {"VoiceLanguage", &TFun::VoiceLanguage, 0, 1, 0, true},
        {"ScanMode", &TFun::ScanMode, 0, 1, 0, true},
        {"VoicePrompt", &TFun::VoicePrompt, 0, 1, 0, true},
        {"HighVolInhibitTx", &TFun::HighVolInhibitTx, 0, 1, 0, true},
        {"LowVolInhibitTx", &TFun::LowVolInhibitTx, 0, 1, 0, true},
        {"Alarm", &TFun::Alarm, 0, 1, 0, true},
        {"FmRadio", &TFun::FmRadio, 0, 1, 0, true},
    }};
    return ranges;
}
