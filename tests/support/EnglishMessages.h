#pragma once

#include "core/i18n/LanguageTexts.h"
#include "core/i18n/TLanguage.h"

// The message texts of the shipped English language file. The including test names the data
// folder (ZQ_SOURCE_DATA_DIR).
inline TLanguage EnglishMessages()
{
    TLanguage l;
    LoadLanguageTexts(l, QStringLiteral(ZQ_SOURCE_DATA_DIR "/English.Ini"));
    return l;
}
