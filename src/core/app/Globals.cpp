/*
 * Connects the accessors that Globals.h declares to the current context. Each returns null, a
 * built-in fallback or a default when no TfMaindb context exists, so it can be called before the
 * context is created or after it is gone.
 */
#include "core/app/Globals.h"

#include "core/base/TALL.h"
#include "core/codeplug/Codeplug.h"
#include "core/codeplug/CodeplugCheck.h"
#include "core/i18n/TLanguage.h"

namespace ContextParts {

const TFun *fun()
{
    TfMaindb *context = TfMaindb::current();
    return context ? &context->document().fun() : nullptr;
}

const TEnMsg *message()
{
    TfMaindb *context = TfMaindb::current();
    return context ? &context->document().message() : nullptr;
}

} // namespace ContextParts

// Without a language from the context, this falls back to one default-built TLanguage, created on
// first use and kept for the rest of the run.
const TLanguage &CurrentLanguage()
{
    static const TLanguage builtIn;
    return Language ? *Language : builtIn;
}

QString LanguageFilePath(const QString &languageName)
{
    TfMaindb *context = TfMaindb::current();
    // Without a context, the path is just the name with ".Ini" added, which is relative to the
    // working folder.
    return context ? context->languageFilePath(languageName) : languageName + QStringLiteral(".Ini");
}

void LoadLanguageTexts(const QString &languageName)
{
    if (TfMaindb *context = TfMaindb::current())
        context->loadLanguageTexts(languageName);
}

CheckTexts CurrentCheckTexts()
{
    // Without ALL, the check texts use language index 0 and no language file.
    const int index = ALL ? ALL->LanguageIndex : 0;
    const QString file = ALL ? LanguageFilePath(ALL->LanguageName) : QString();
    return CheckTexts::forLanguage(CurrentLanguage(), index, file);
}
