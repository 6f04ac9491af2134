/*
 * Appends the function settings from the document to the report body, captioned with the texts
 * loaded for the current language index and language file.
 */
#include "report/TPrint.h"

#include "app/Globals.h"
#include "app/TALL.h"
#include "codeplug/Codeplug.h"
#include "codeplug/FunctionSettingTexts.h"
#include "i18n/LanguageTexts.h"
#include "report/ReportTables.h"

bool TPrint::PrintFunSet(TMemTable &body)
{
    const FunctionSettingTexts texts =
        FunctionSettingTexts::forLanguage(ALL->LanguageIndex, LanguageFilePath(ALL->LanguageName));
    AppendFunctionSettingRows(body, Document->fun(), texts, *Language);
    return true;
}
