/*
 * Reads the Locale key of a language file and installs Qt's own qtbase translation for that
 * locale. The translator is a child of the application with a fixed object name. Each call finds
 * the previous translator by that name and deletes it, so at most one stays installed.
 */
#include "core/i18n/ToolkitTranslation.h"

#include "core/base/IniFile.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// The installed translator is found again by its name, so the application owns it.
const char TranslatorName[] = "zqToolkitTranslation";

} // namespace

QString LanguageLocale(const QString &languageFilePath)
{
    const IniFile file(languageFilePath);
    return file.readString(QStringLiteral("Language"), QStringLiteral("Locale"), QString()).trimmed();
}

bool UseToolkitTranslation(const QString &locale)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return false;
    // Deleting a QTranslator removes it from the application, so an empty or unknown locale leaves
    // Qt's English texts rather than the previous language.
    delete app->findChild<QTranslator *>(QLatin1String(TranslatorName), Qt::FindDirectChildrenOnly);
    if (locale.isEmpty())
        return false;
    auto *translator = new QTranslator(app);
    translator->setObjectName(QLatin1String(TranslatorName));
    if (!translator->load(QStringLiteral("qtbase_") + locale, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}
