#pragma once

#include "i18n/FileLocations.h"

#include <QString>

#include <memory>

class TMacList;
class TALL;
class TTestFre;
class TEnMsg;
class TFun;
class TFrqList;
class TLanguage;
class ChannelTable;
class PortRegistry;
class Codeplug;
class TMemTable;

// The data module: creates every singleton in the fixed start-up order and owns them.
// Only one exists at a time.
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
};
