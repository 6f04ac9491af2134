#pragma once

#include <QString>
#include <QStringList>

// The language of the tool's messages: English unless "--language NAME" chooses another. NAME is
// a language file's name in any case ("chinese"), the locale it names ("zh_CN") or that locale's
// language ("zh").

// Takes "--language NAME" out of the arguments. False, with the reason, when NAME is missing.
bool TakeLanguageOption(QStringList &args, QString &wanted, QString &problem);

// Remembers the language asked for on the command line, for UseCliLanguage.
void SetWantedLanguage(const QString &wanted);

// Once the data module exists: makes the language current as the language dialog would (its
// name, its place in the configured list, its message texts): the wanted language, else English,
// or with keepConfigured the configured one. False, after telling the accepted names on standard
// error, when no language file answers to the wanted name: a usage error.
bool UseCliLanguage(bool keepConfigured = false);
