/*
 * Resets the test frequency table. Every entry is emptied, then entries 1 to 6 get fixed
 * receive/transmit defaults, while 7 to 16 and the unused index 0 stay empty.
 */
#include "core/values/TTestFre.h"

void TTestFre::ResetDefaults()
{
    for (auto &f : RxFreq)
        f.clear();
    for (auto &f : TxFreq)
        f.clear();
    static const char *defaults[][2] = {
        {"460.05000", "460.10000"}, {"440.05000", "440.10000"}, {"479.95000", "479.90000"},
        {"460.00000", "460.00000"}, {"460.20000", "460.20000"}, {"460.40000", "460.40000"},
    };
    for (int i = 0; i < 6; ++i) {
        // Row i of the defaults fills entry i + 1, so the first row lands in RxFreq[1] and
        // TxFreq[1].
        RxFreq[size_t(i + 1)] = QString::fromLatin1(defaults[i][0]);
        TxFreq[size_t(i + 1)] = QString::fromLatin1(defaults[i][1]);
    }
}
