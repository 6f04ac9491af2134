#pragma once

#include "core/base/FileLocations.h"

#include <QString>

#include <memory>

class TMacList;
class TALL;
class TTestFre;
class TFun;
class TEnMsg;
class TFrqList;
class TLanguage;
class ChannelTable;
class PortRegistry;
class Codeplug;
class TMemTable;
struct RadioCatalogue;

// The data module: the program's context. It creates, in the fixed start-up order, everything
// the windows share and owns it until it is destroyed: the model catalogue and band table, the
// application state and settings (ALL), the test frequencies, the codeplug document with its
// channel table, the message texts, the port registry and the report's tables. The core's
// functions are given the parts they need; the windows and tools reach the context of the run
// through the accessors of app/Globals.h. One context is current at a time, the one created
// last; tests create a fresh one per case.
class TfMaindb
{
public:
    // The running executable's folder, portable or installed as its files say.
    TfMaindb();
    // Every file looked up beside appDir, as a portable program.
    explicit TfMaindb(const QString &appDir) : TfMaindb(appDir, FileLocations{}) {}
    // appDir with the files where they are given; an installed user's SysInfo.Ini is created
    // from the shipped one when missing.
    TfMaindb(const QString &appDir, const FileLocations &files);
    ~TfMaindb();

    TfMaindb(const TfMaindb &) = delete;
    TfMaindb &operator=(const TfMaindb &) = delete;

    // The context of the run; none before the first is created and after the last is gone.
    static TfMaindb *current();

    TMacList &macList() { return *m_macList; }
    TALL &all() { return *m_all; }
    TTestFre &testFre() { return *m_testFre; }
    Codeplug &document() { return *m_codeplug; }
    TFrqList &frqList() { return *m_frqList; }
    TLanguage &language() { return *m_language; }
    ChannelTable &channels() { return *m_channelRows; }
    PortRegistry &ports() { return *m_ports; }
    TMemTable &reportBody() { return *m_myAdo; }
    TMemTable &reportHeader() { return *m_myMain; }
    const RadioCatalogue &catalogue() { return *m_catalogue; }

    // The language file of a language, where this run looks for it.
    QString languageFilePath(const QString &languageName) const;
    // Loads the message texts of a language and Qt's own texts of its locale.
    void loadLanguageTexts(const QString &languageName);

private:
    void DataModuleCreate(const QString &appDir, const FileLocations &files);

    std::unique_ptr<TMacList> m_macList;
    std::unique_ptr<TALL> m_all;
    std::unique_ptr<TTestFre> m_testFre;
    std::unique_ptr<Codeplug> m_codeplug;
    std::unique_ptr<TFrqList> m_frqList;
    std::unique_ptr<TLanguage> m_language;
    std::unique_ptr<ChannelTable> m_channelRows;
    std::unique_ptr<PortRegistry> m_ports;
    std::unique_ptr<TMemTable> m_myAdo;
    std::unique_ptr<TMemTable> m_myMain;
    std::unique_ptr<RadioCatalogue> m_catalogue;
    TfMaindb *m_previous = nullptr;
};
