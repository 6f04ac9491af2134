#include "gui/report/PrintCodeplug.h"

#include "core/app/Globals.h"
#include "core/base/TALL.h"
#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/Codeplug.h"
#include "core/codeplug/CodeplugComparison.h"
#include "core/i18n/LanguageTexts.h"
#include "core/i18n/TLanguage.h"
#include "core/report/ReportTables.h"
#include "core/report/ReportTexts.h"
#include "core/report/TMemTable.h"
#include "gui/report/ReportPreview.h"

ReportTexts ShownReportTexts(const ModelBandLabels &labels)
{
    // The function settings window is made anew for every use and so shows the texts of the
    // current language; the channel window keeps those of its last re-labelling in the table.
    return {labels, Channels->texts(),
            FunctionSettingTexts::forLanguage(ALL->LanguageIndex, LanguageFilePath(ALL->LanguageName))};
}

void FillReportTables(const ReportTexts &texts)
{
    FillReportTables(*myMain, *myAdo, ALL->ProductTitle, CodeplugImageOf(*Document), texts, *Language);
}

void PrintCodeplug(QWidget *mainWindow, bool preview, const ModelBandLabels &labels)
{
    FillReportTables(ShownReportTexts(labels));
    if (preview)
        PreviewReport(mainWindow, *myMain, *myAdo);
    else
        PrintReport(mainWindow, *myMain, *myAdo);
}
