#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The texts a channel is shown with in one language: the column titles from the channel number
// to busy lockout, the no-tone text and the items of the list columns.
struct ChannelTexts
{
    std::array<QString, 10> titles;
    QString noTone;
    QStringList power; // Low, High
    QStringList width; // Wide, Narrow
    QStringList yesNo; // Yes, No

    bool operator==(const ChannelTexts &other) const = default;
};

// The channel window's own texts, shown while no language file has been applied.
ChannelTexts BuiltInChannelTexts();

// The texts the channel window shows once a language file has re-labelled it: the file's column
// titles (BColText.0 to .9), its first item of the decode tone box as the no-tone text (cbQT.0)
// and its list items, the built-in text for every key the file lacks.
ChannelTexts ChannelTextsOfLanguageFile(const QString &path);

// The texts the channel window shows for the language selected: its built-in texts for the first
// language of the list (index 0), the language file's otherwise.
ChannelTexts ChannelTextsForLanguage(int languageIndex, const QString &languageFilePath);
