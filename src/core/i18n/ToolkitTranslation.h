#pragma once

#include <QString>

// Qt's own texts (the buttons of message boxes, the file and print dialogs, the print preview's
// tool bar) follow the language chosen for the program: its language file names a locale such
// as "zh_CN" under [Language] Locale. Without one, Qt's built-in English stays.

// The locale a language file names; empty when it names none.
QString LanguageLocale(const QString &languageFilePath);
// Installs Qt's translations for the locale in the running application, replacing those of the
// previous language. False when there is no application, the locale is empty or Qt ships no
// translation for it; Qt's English texts are then in use.
bool UseToolkitTranslation(const QString &locale);
