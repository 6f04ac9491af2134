/*
 * Resolves a language asked for on the command line to a language file and makes it current.
 * SetWantedLanguage stores the name in a function-local static, and UseCliLanguage reads it later,
 * once the data module exists. UseCliLanguage builds the candidate languages, each with its name,
 * locale and locale language as aliases. It matches the wanted name against them
 * case-insensitively, then falls back to a file of exactly that name. If nothing matches, it
 * prints the accepted names.
 */
#include "CliLanguage.h"

#include "CliOutput.h"

#include "core/app/Globals.h"
#include "core/app/SysInfo.h"
#include "core/base/TALL.h"
#include "core/i18n/LanguageTexts.h"
#include "core/i18n/ToolkitTranslation.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString &wantedLanguage()
{
    // An empty name means no language was asked for.
    static QString name;
    return name;
}

struct KnownLanguage
{
    QString name;
    // The file name comes first, followed by its locale and then the locale's part before "_". For
    // example, {Chinese, zh_CN, zh}.
    QStringList forms;
};

// The configured languages that have a file, with the names each answers to.
QList<KnownLanguage> knownLanguages(const QStringList &configured)
{
    QList<KnownLanguage> languages;
    for (const QString &name : configured) {
        const QString path = LanguageFilePath(name);
        if (name.isEmpty() || !QFileInfo::exists(path))
            continue;
        KnownLanguage language{name, {name}};
        const QString locale = LanguageLocale(path);
        if (!locale.isEmpty())
            language.forms << locale << locale.section(QLatin1Char('_'), 0, 0);
        // A locale without "_" such as "de" gives "de" twice, and one copy is dropped here.
        language.forms.removeDuplicates();
        languages << language;
    }
    return languages;
}

QString acceptedNames(const QList<KnownLanguage> &languages)
{
    QStringList names;
    for (const KnownLanguage &language : languages)
        names << (language.forms.size() > 1
                      ? QStringLiteral("%1 (%2)").arg(language.name, language.forms.mid(1).join(QStringLiteral(", ")))
                      : language.name);
    return names.join(QStringLiteral(", "));
}

}

bool TakeLanguageOption(QStringList &args, QString &wanted, QString &problem)
{
    // Only the first "--language" is taken out of the arguments; wanted is left unchanged when the
    // option is absent.
    const qsizetype at = args.indexOf(QStringLiteral("--language"));
    if (at < 0)
        return true;
    if (at + 1 >= args.size()) {
        problem = QStringLiteral("option --language needs a value");
        return false;
    }
    wanted = args.at(at + 1);
    // The option and its value are both removed, so a later argument parser never sees them.
    args.remove(at, 2);
    return true;
}

void SetWantedLanguage(const QString &wanted)
{
    wantedLanguage() = wanted;
}

bool UseCliLanguage(bool keepConfigured)
{
    const QString &wanted = wantedLanguage();
    if (wanted.isEmpty() && keepConfigured)
        return true;
    QStringList displayNames, fileNames;
    ReadLanguageLists(*ALL, displayNames, fileNames);
    QStringList candidates = fileNames;
    // English and Chinese become candidates even when the configured list lacks them, but only if
    // their files exist.
    candidates << QStringLiteral("English") << QStringLiteral("Chinese");
    candidates.removeDuplicates();
    const QList<KnownLanguage> languages = knownLanguages(candidates);

    // With no wanted name and keepConfigured false, English is chosen directly, and the loop below
    // skips because the name is already set.
    QString name = wanted.isEmpty() ? QStringLiteral("English") : QString();
    for (const KnownLanguage &language : languages)
        if (name.isEmpty() && language.forms.contains(wanted.trimmed(), Qt::CaseInsensitive))
            name = language.name;
    // A language file the configured list does not name is taken by its exact name.
    if (name.isEmpty() && QFileInfo::exists(LanguageFilePath(wanted)))
        name = wanted;
    if (name.isEmpty()) {
        PrintMessage(QStringLiteral("unknown language '%1': there is no language file %2; the languages are: %3")
                         .arg(wanted, QDir::toNativeSeparators(LanguageFilePath(wanted)), acceptedNames(languages)));
        return false;
    }
    // Past the list's end when the list does not name it, so that its file re-labels the windows.
    const int index = int(fileNames.indexOf(name));
    ALL->LanguageName = name;
    // For example, with three configured files and a name outside the list, the index is 3; with
    // an empty list it is 1, never 0.
    ALL->LanguageIndex = index >= 0 ? index : qMax(1, int(fileNames.size()));
    LoadLanguageTexts(name);
    return true;
}
