/*
 * Keeps the band table and translates between band texts and their one-byte codes. RegisterBands
 * adds every band in a fixed order. CodeOf and TextOf scan that order and return the first match,
 * so for a duplicate the earlier entry wins, and anything not found falls back to the first
 * registered band.
 */
#include "core/values/TFrqList.h"

void TFrqList::AddBand(const QString &text, quint8 code)
{
    m_bands.append({text, code});
}

quint8 TFrqList::CodeOf(const QString &text) const
{
    for (const auto &b : m_bands)
        if (b.first == text)
            return b.second;
    // Text that is not in the table gives the first band's code. An empty table gives 0.
    return m_bands.isEmpty() ? 0 : m_bands.first().second;
}

QString TFrqList::TextOf(int code) const
{
    for (const auto &b : m_bands)
        if (b.second == code)
            return b.first;
    // An unknown code, including any int above 255 that no quint8 code can equal, gives the first
    // band's text. An empty table gives an empty string.
    return m_bands.isEmpty() ? QString() : m_bands.first().first;
}

void RegisterBands(TFrqList &frqList)
{
    // The texts must match the band texts the models offer character for character, leading space
    // included. The first row is the fallback of both lookups.
    static const struct { const char *text; quint8 code; } bands[] = {
        {" 27 -  72MHz", 253}, {"136 - 150MHz", 241}, {"136 - 174MHz", 242}, {"150 - 174MHz", 240},
        {"216 - 223MHz", 243}, {"350 - 370MHz", 250}, {"350 - 390MHz", 251}, {"370 - 390MHz", 252},
        {"400 - 420MHz", 248}, {"400 - 480MHz", 247}, {"440 - 480MHz", 249}, {"450 - 470MHz", 244},
        {"450 - 490MHz", 245}, {"470 - 650MHz", 246},
    };
    for (const auto &b : bands)
        frqList.AddBand(QString::fromLatin1(b.text), b.code);
}
