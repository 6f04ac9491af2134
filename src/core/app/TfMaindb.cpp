#include "app/TfMaindb.h"

#include "app/Globals.h"
#include "app/TALL.h"
#include "codeplug/ChannelTable.h"
#include "radio/PortRegistry.h"
#include "codeplug/Codeplug.h"
#include "codeplug/TEnMsg.h"
#include "codeplug/TFrqList.h"
#include "codeplug/TFun.h"
#include "codeplug/TMacList.h"
#include "codeplug/TTestFre.h"
#include "i18n/FileLocations.h"
#include "i18n/LanguageTexts.h"
#include "i18n/SysInfo.h"
#include "radio/PortNames.h"
#include "i18n/TLanguage.h"
#include "report/ReportTables.h"
#include "report/TMemTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

TMacList *MacList = nullptr;
TALL *ALL = nullptr;
TTestFre *TestFre = nullptr;
TEnMsg *EnMsg = nullptr;
TFun *Fun = nullptr;
Codeplug *Document = nullptr;
TFrqList *FrqList = nullptr;
TLanguage *Language = nullptr;
ChannelTable *Channels = nullptr;
PortRegistry *Ports = nullptr;
TMemTable *myAdo = nullptr;
TMemTable *myMain = nullptr;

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
    myMain = nullptr;
    myAdo = nullptr;
    Ports = nullptr;
    Channels = nullptr;
    Language = nullptr;
    FrqList = nullptr;
    Fun = nullptr;
    EnMsg = nullptr;
    Document = nullptr;
    TestFre = nullptr;
    ALL = nullptr;
    MacList = nullptr;
}

void TfMaindb::DataModuleCreate(const QString &appDir, const FileLocations &files)
{
    // Numbers use "." whatever the regional settings say; the core formats with QLocale::c()
    // explicitly, and this makes the widgets' number boxes agree with it.
    QLocale::setDefault(QLocale::c());

    // The report tables, empty, first the body and then the page header.
    m_myAdo = std::make_unique<TMemTable>(); DefineBodyFields(*m_myAdo); myAdo = m_myAdo.get();
    m_myMain = std::make_unique<TMemTable>(); DefineHeaderFields(*m_myMain); myMain = m_myMain.get();

    // The singletons, in their fixed order.
    m_macList = std::make_unique<TMacList>();
    MacList = m_macList.get();
    m_all = std::make_unique<TALL>();
    ALL = m_all.get();
    m_testFre = std::make_unique<TTestFre>();
    TestFre = m_testFre.get();
    m_codeplug = std::make_unique<Codeplug>();
    Document = m_codeplug.get();
    EnMsg = &m_codeplug->m_message;
    Fun = &m_codeplug->m_fun;
    m_frqList = std::make_unique<TFrqList>();
    FrqList = m_frqList.get();
    m_language = std::make_unique<TLanguage>();
    Language = m_language.get();
    m_channelRows = std::make_unique<ChannelTable>(*Document, *ALL, *Language);
    Channels = m_channelRows.get();
    m_ports = std::make_unique<PortRegistry>();
    Ports = m_ports.get();

    // The directory of the executable, with a trailing separator, and where the files are.
    ALL->AppDir = AsFolder(appDir);
    ALL->Files = files;

    // Bands, then models (which also sets the product title).
    RegisterBands(*FrqList);
    RegisterModels(*MacList, *ALL);

    // Default settings and an empty message.
    Document->resetSettings();

    // The system configuration, then the message texts of its language.
    ReadSysInfo(*ALL);
    LoadPortOverrides(SysInfoReadPath(ALL->AppDir, ALL->Files));
    LoadLanguageTexts(ALL->LanguageName);

    // No relabelling is under way.
    ALL->Relabeling = false;
}
