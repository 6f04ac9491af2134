#pragma once

#include "core/values/TFun.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

class TLanguage;

// How the function settings window names and shows each setting in one language: the caption of
// its label or check box, and the items of its list. The window builds itself from these texts,
// and the report, the check before a write and a compare name settings and values with them, so
// that every place says what the window shows.
class FunctionSettingTexts
{
public:
    enum class Kind {
        Check, // a check box: on exactly when the field is 1
        List,  // a fixed list: the field is the item index
        Level, // the VOX gain spin box: shows the field plus one, 1 to 5
    };

    // The lowest and highest value the VOX gain spin box shows.
    static constexpr int LowestLevel = 1;
    static constexpr int HighestLevel = 5;

    struct Setting
    {
        qint32 TFun::*field = nullptr;
        Kind kind = Kind::List;
        QString component;   // the window's component that shows the value, "cbMonikey"
        QString captionKey;  // the component whose caption names it, "Label2"
        QString caption;     // "Side Key"
        QStringList items;   // the list's items; empty for the other kinds
    };

    // The window's own texts, shown while the first language of the list is selected.
    static FunctionSettingTexts builtIn();
    // The built-in texts with those of section [fBFunSet] of a language file over them: every
    // caption and list item the file has, except the squelch digits and the time-out's numbers.
    static FunctionSettingTexts fromLanguageFile(const QString &filePath);
    // The texts the window shows for the language selected: its built-in texts for the first
    // language of the list (index 0), the language file's otherwise.
    static FunctionSettingTexts forLanguage(int languageIndex, const QString &languageFilePath);

    // The window's caption, "Function Setting".
    QString title() const { return m_title; }
    // Every setting, in the order the report lists them.
    const QVector<Setting> &settings() const { return m_settings; }
    const Setting &setting(qint32 TFun::*field) const;

    // Whether the window can show the stored value as it is: an item of the list, 0 or 1 for a
    // check box, 0 to 4 for the VOX gain.
    bool shows(const Setting &setting, qint32 value) const;
    // A stored value as the window counts it: the number itself, one more for the VOX gain.
    QString storedNumber(const Setting &setting, qint32 value) const;
    // What the window shows for a stored value: the list's item, the on or off text of the
    // message texts for a check box, the spin box's number; for a value it cannot show, the
    // value marked as the stored one ("(stored value 99)").
    QString shownText(const Setting &setting, qint32 value, const TLanguage &language) const;
    // The choices the window offers, as it shows them ("Off", "30" … "300"; the on and off texts;
    // "1" … "5").
    QStringList choices(const Setting &setting, const TLanguage &language) const;

private:
    QString m_title;
    QVector<Setting> m_settings;
};
