#include "core/app/TfMaindb.h"

#include "core/app/SysInfo.h"
#include "core/base/FileLocations.h"
#include "core/base/TALL.h"
#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/Codeplug.h"
#include "core/i18n/LanguageTexts.h"
#include "core/i18n/TLanguage.h"
#include "core/i18n/ToolkitTranslation.h"
#include "core/radio/PortNames.h"
#include "core/radio/PortRegistry.h"
#include "core/report/ReportTables.h"
#include "core/report/TMemTable.h"
#include "core/values/RadioCatalogue.h"
#include "core/values/TFrqList.h"
#include "core/values/TMacList.h"
#include "core/values/TTestFre.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

namespace {

// The only process-wide pointer: the context the windows and tools reach through Globals.h.
TfMaindb *currentContext = nullptr;

} // namespace

TfMaindb::TfMaindb()
{
    const QString appDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    const FileLocations files = LocateFiles(appDir, DefaultUserFolder(), DefaultSharedFolder(appDir));
    // A user's folder that cannot be written shows when the settings are written at exit.
    SeedUserSysInfo(files);
    DataModuleCreate(appDir, files);
}

TfMaindb::TfMaindb(const QString &appDir, const FileLocations &files)
{
    SeedUserSysInfo(files);
    DataModuleCreate(appDir, files);
}

TfMaindb::~TfMaindb()
{
    if (currentContext == this)
        currentContext = m_previous;
}

TfMaindb *TfMaindb::current()
{
    return currentContext;
}

QString TfMaindb::languageFilePath(const QString &languageName) const
{
    return LanguageFilePath(*m_all, languageName);
}

void TfMaindb::loadLanguageTexts(const QString &languageName)
{
    const QString path = languageFilePath(languageName);
    LoadLanguageTexts(*m_language, path);
    UseToolkitTranslation(LanguageLocale(path));
}

void TfMaindb::DataModuleCreate(const QString &appDir, const FileLocations &files)
{
    // Numbers use "." whatever the regional settings say; the core formats with QLocale::c()
    // explicitly, and this makes the widgets' number boxes agree with it.
    QLocale::setDefault(QLocale::c());

    // The report tables, empty, first the body and then the page header.
    m_myAdo = std::make_unique<TMemTable>();
    DefineBodyFields(*m_myAdo);
    m_myMain = std::make_unique<TMemTable>();
    DefineHeaderFields(*m_myMain);

    // The parts of the context, in their fixed order.
    m_macList = std::make_unique<TMacList>();
    m_all = std::make_unique<TALL>();
    m_testFre = std::make_unique<TTestFre>();
    m_codeplug = std::make_unique<Codeplug>();
    m_frqList = std::make_unique<TFrqList>();
    m_catalogue = std::make_unique<RadioCatalogue>(RadioCatalogue{*m_macList, *m_frqList});
    m_language = std::make_unique<TLanguage>();
    m_codeplug->setStepLanguage(*m_language);
    m_channelRows = std::make_unique<ChannelTable>(*m_codeplug, *m_language);
    m_ports = std::make_unique<PortRegistry>();
    m_previous = std::exchange(currentContext, this);

    // The directory of the executable, with a trailing separator, and where the files are.
    m_all->AppDir = AsFolder(appDir);
    m_all->Files = files;

    // Bands, then models (which also sets the product title).
    RegisterBands(*m_frqList);
    RegisterModels(*m_macList, *m_all);

    // Default settings and an empty message.
    m_codeplug->resetSettings();

    // The system configuration, then the message texts of its language.
    ReadSysInfo(*m_all);
    m_ports->setConfigured(ReadPortOverrides(SysInfoReadPath(m_all->AppDir, m_all->Files)));
    loadLanguageTexts(m_all->LanguageName);

    // No relabelling is under way.
    m_all->Relabeling = false;
}
