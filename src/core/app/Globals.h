#pragma once

// The names through which the windows and the tools reach the program's shared state: accessors
// of the context of the run (TfMaindb, the data module), which creates and owns it. The core
// never reads them: its functions are given what they need.
#if defined(ZQ_CORE_LIBRARY) && !defined(ZQ_CONTEXT_ACCESSORS)
#error "The core takes what it needs as parameters; only windows and tools reach the context."
#endif

#include "core/app/TfMaindb.h"

struct CheckTexts;
struct RadioCatalogue;

// One part of the current context, used like the pointer it stands for (ALL->PortName, *Fun,
// if (Document) ...); null while no context exists.
template <class Part, Part *(*Get)()>
struct ContextPart
{
    Part *operator->() const { return Get(); }
    Part &operator*() const { return *Get(); }
    operator Part *() const { return Get(); }
};

namespace ContextParts {
template <class Part, Part &(TfMaindb::*Member)()>
Part *of()
{
    TfMaindb *context = TfMaindb::current();
    return context ? &(context->*Member)() : nullptr;
}
const TFun *fun();
const TEnMsg *message();
} // namespace ContextParts

inline constexpr ContextPart<TMacList, &ContextParts::of<TMacList, &TfMaindb::macList>> MacList {};
inline constexpr ContextPart<TALL, &ContextParts::of<TALL, &TfMaindb::all>> ALL {};
inline constexpr ContextPart<TTestFre, &ContextParts::of<TTestFre, &TfMaindb::testFre>> TestFre {};
inline constexpr ContextPart<TFrqList, &ContextParts::of<TFrqList, &TfMaindb::frqList>> FrqList {};
inline constexpr ContextPart<TLanguage, &ContextParts::of<TLanguage, &TfMaindb::language>> Language {};
// The codeplug being edited; every change of it goes through it and its edit history.
inline constexpr ContextPart<Codeplug, &ContextParts::of<Codeplug, &TfMaindb::document>> Document {};
// The document's function settings and embedded message, to read; Document changes them.
inline constexpr ContextPart<const TFun, &ContextParts::fun> Fun {};
inline constexpr ContextPart<const TEnMsg, &ContextParts::message> EnMsg {};
// The channel table: the document's channels in the texts of the current language, the model
// the channel window's grid shows.
inline constexpr ContextPart<ChannelTable, &ContextParts::of<ChannelTable, &TfMaindb::channels>> Channels {};
// The port mappings of this run.
inline constexpr ContextPart<PortRegistry, &ContextParts::of<PortRegistry, &TfMaindb::ports>> Ports {};
// The model catalogue and band table together.
inline constexpr ContextPart<const RadioCatalogue, &ContextParts::of<const RadioCatalogue, &TfMaindb::catalogue>>
    Catalogue {};
// The report's tables: the body rows (myAdo) and the page header (myMain), refilled by every
// print run.
inline constexpr ContextPart<TMemTable, &ContextParts::of<TMemTable, &TfMaindb::reportBody>> myAdo {};
inline constexpr ContextPart<TMemTable, &ContextParts::of<TMemTable, &TfMaindb::reportHeader>> myMain {};

// The message texts of the current language, or the built-in ones while there is no context.
const TLanguage &CurrentLanguage();
// The language file of a language, where this run looks for it.
QString LanguageFilePath(const QString &languageName);
// Loads the message texts of a language and Qt's own texts of its locale.
void LoadLanguageTexts(const QString &languageName);
// The texts the check before a write is told in, in the language the windows show.
CheckTexts CurrentCheckTexts();
