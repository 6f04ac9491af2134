#include "report/PrintCodeplug.h"

#include "app/Globals.h"
#include "app/TALL.h"
#include "codeplug/ChannelTable.h"
#include "codeplug/Codeplug.h"
#include "codeplug/CodeplugComparison.h"
#include "i18n/LanguageTexts.h"
#include "i18n/TLanguage.h"
#include "report/ReportPreview.h"
#include "report/ReportTables.h"
#include "report/ReportTexts.h"
#include "report/TMemTable.h"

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
