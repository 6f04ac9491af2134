#pragma once

#include "core/codeplug/ChannelTexts.h"
#include "core/codeplug/FunctionSettingTexts.h"

#include <QString>

// The captions of the main window's model and band labels, which head every page of the report.
struct ModelBandLabels
{
    QString model; // lMode, "Model Type: "
    QString band;  // Label4, "Frequency: "

    // The main window's own captions.
    static ModelBandLabels builtIn();
    // Those of section [fMainFrm] of a language file, the built-in one for a key it lacks.
    static ModelBandLabels fromLanguageFile(const QString &filePath);
    // What the main window shows for the language selected at start-up: its built-in captions for
    // the first language of the list (index 0), the language file's otherwise.
    static ModelBandLabels forLanguage(int languageIndex, const QString &languageFilePath);

    bool operator==(const ModelBandLabels &other) const = default;
};

// Every label of the report in one language, as the windows show it: the page header's model and
// band captions, the channel window's column titles and list texts, the function settings
// window's captions and items. The on and off words, the channel section's title and a stored
// value's note come from the message texts.
struct ReportTexts
{
    ModelBandLabels header = ModelBandLabels::builtIn();
    ChannelTexts channels = BuiltInChannelTexts();
    FunctionSettingTexts settings = FunctionSettingTexts::builtIn();

    // The windows' built-in texts for the first language of the list (index 0), the language
    // file's otherwise.
    static ReportTexts forLanguage(int languageIndex, const QString &languageFilePath);
};
