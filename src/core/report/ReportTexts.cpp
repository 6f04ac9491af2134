/*
 * Gathers the report's labels for one language. It uses either the built-in English captions or
 * captions read from a language file's fMainFrm section, with the built-in ones as defaults.
 */
#include "core/report/ReportTexts.h"

#include "core/base/IniFile.h"

ModelBandLabels ModelBandLabels::builtIn()
{
    return {QStringLiteral("Model Type: "), QStringLiteral("Frequency: ")};
}

ModelBandLabels ModelBandLabels::fromLanguageFile(const QString &filePath)
{
    const ModelBandLabels built = builtIn();
    const IniFile file(filePath);
    const QString section = QStringLiteral("fMainFrm");
    // Each key falls back to its built-in caption, so a file that lacks one still labels the
    // header.
    return {file.readString(section, QStringLiteral("lMode.Caption"), built.model),
            file.readString(section, QStringLiteral("Label4.Caption"), built.band)};
}

ModelBandLabels ModelBandLabels::forLanguage(int languageIndex, const QString &languageFilePath)
{
    // Index 0 never reads the file, whatever path is given.
    return languageIndex > 0 ? fromLanguageFile(languageFilePath) : builtIn();
}

ReportTexts ReportTexts::forLanguage(int languageIndex, const QString &languageFilePath)
{
    return {ModelBandLabels::forLanguage(languageIndex, languageFilePath),
            ChannelTextsForLanguage(languageIndex, languageFilePath),
            FunctionSettingTexts::forLanguage(languageIndex, languageFilePath)};
}
