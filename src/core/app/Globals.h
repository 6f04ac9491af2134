#pragma once

// The program's singletons. They are created together by TfMaindb (the data module) before the
// first window and live until it is destroyed; tests create a fresh data module per case.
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

extern TMacList *MacList;
extern TALL *ALL;
extern TTestFre *TestFre;
extern TEnMsg *EnMsg;
extern TFun *Fun;
extern TFrqList *FrqList;
extern TLanguage *Language;
// The codeplug being edited. EnMsg and Fun name its message and its function settings; changes
// go through the document, which announces them.
extern Codeplug *Document;
// The channel table: the document's channels in the texts of the current language, the model
// the channel window's grid shows.
extern ChannelTable *Channels;
// The port mappings of this run.
extern PortRegistry *Ports;
// The report's tables, held by the data module: the body rows (myAdo) and the page header
// (myMain). Created empty at start-up and refilled by every print run.
extern TMemTable *myAdo;
extern TMemTable *myMain;
