/*
 * Builds the captions and list items of the function settings window, first from fixed English
 * texts and then, for any language but the first, with the [fBFunSet] section of a language file
 * laid over them. Each Setting ties a TFun field, reached by member pointer, to its kind, its
 * component names, its caption and its items, and setting() finds one by that pointer. shows,
 * storedNumber, shownText and choices turn a stored qint32 into what the window displays. A value
 * the control cannot show falls back to a marked stored-value text. fromLanguageFile starts from
 * builtIn, so every key it reads has the built-in text as its default.
 */
#include "core/codeplug/FunctionSettingTexts.h"

#include "core/base/IniFile.h"
#include "core/i18n/TLanguage.h"

namespace {

// Every key of the language file is read from this one section, including the title, whose key is
// the section name plus ".Caption".
const QString Section = QStringLiteral("fBFunSet");

QStringList offOn()
{
    return {QStringLiteral("Off"), QStringLiteral("On")};
}

// The squelch list: "0" to "9", ten items, each at the index equal to its digit.
QStringList digits()
{
    QStringList items;
    for (int i = 0; i <= 9; ++i)
        items << QString::number(i);
    return items;
}

// The time-out list: "Off" at index 0, then "30" to "300" in steps of 30, eleven items in all, so
// index 1 is 30 and index 10 is 300.
QStringList timeouts()
{
    QStringList items{QStringLiteral("Off")};
    for (int s = 30; s <= 300; s += 30)
        items << QString::number(s);
    return items;
}

using Kind = FunctionSettingTexts::Kind;

// A check box carries its own caption, so its component and caption key are the same name, and it
// has no items.
FunctionSettingTexts::Setting check(qint32 TFun::*field, const char *component, const char *caption)
{
    return {field, Kind::Check, QLatin1String(component), QLatin1String(component), QLatin1String(caption), {}};
}

// A list's caption comes from a separate label component, named apart from the list that holds the
// value.
FunctionSettingTexts::Setting list(qint32 TFun::*field, const char *component, const char *label, const char *caption,
                                   const QStringList &items)
{
    return {field, Kind::List, QLatin1String(component), QLatin1String(label), QLatin1String(caption), items};
}

// How many leading items of a list a language file may replace: none of the squelch digits, only
// the time-out's "Off", every item of the other lists.
int translatedItems(const FunctionSettingTexts::Setting &setting)
{
    if (setting.component == QLatin1String("cbSQvelch"))
        return 0;
    if (setting.component == QLatin1String("cbTxTimeout"))
        return 1;
    return int(setting.items.size());
}

} // namespace

FunctionSettingTexts FunctionSettingTexts::builtIn()
{
    FunctionSettingTexts texts;
    texts.m_title = QStringLiteral("Function Setting");
    // The order here is the order settings() returns. The VOX gain is the only Level entry, and it
    // is written out in full because neither helper builds that kind.
    texts.m_settings = {
        check(&TFun::BatterySave, "cbBattSave", "Battery Save"),
        check(&TFun::BeepTone, "cbBeepTone", "Clew Voice"),
        check(&TFun::HighVolInhibitTx, "cbVolhigh", "High Vol Inhibit Tx"),
        check(&TFun::LowVolInhibitTx, "cbVolLow", "Low Vol Inhibit Tx"),
        list(&TFun::SquelchLevel, "cbSQvelch", "Label1", "Squelch level", digits()),
        list(&TFun::SideKey, "cbMonikey", "Label2", "Side Key",
             {QStringLiteral("Off"), QStringLiteral("Monmome"), QStringLiteral("H/L Power"), QStringLiteral("Alarm")}),
        list(&TFun::TxTimeout, "cbTxTimeout", "Label3", "TX Time Out", timeouts()),
        list(&TFun::ScanMode, "cxScan", "Label5", "Scan", offOn()),
        list(&TFun::VoicePrompt, "cxWaveof", "Label4", "Voice", offOn()),
        list(&TFun::VoiceLanguage, "cbVoice", "Label10", "Voice Annunciation",
             {QStringLiteral("English"), QStringLiteral("Chinese")}),
        list(&TFun::Alarm, "cxAlt", "Label6", "Incept Alarm", offOn()),
        list(&TFun::FmRadio, "cxFM", "Label7", "FM", {QStringLiteral("Interdict"), QStringLiteral("Turn on")}),
        check(&TFun::VoxEnabled, "chVoxFun", "VOX Function"),
        {&TFun::VoxLevel, Kind::Level, QStringLiteral("seVoxLevel"), QStringLiteral("Label8"),
         QStringLiteral("VOX Gain Level"), {}},
        check(&TFun::VoxInhibitOnReceive, "chVoxInhibit", "VOX Inhibit OnReceive"),
    };
    return texts;
}

FunctionSettingTexts FunctionSettingTexts::fromLanguageFile(const QString &filePath)
{
    // Starting from the built-in texts means any key the file lacks keeps its built-in text. The
    // list sizes never change, so item indexes stay in step with stored values.
    FunctionSettingTexts texts = builtIn();
    const IniFile file(filePath);
    texts.m_title = file.readString(Section, Section + QStringLiteral(".Caption"), texts.m_title);
    for (Setting &setting : texts.m_settings) {
        // Caption keys are "<captionKey>.Caption": "Label2.Caption" for Side Key, and
        // "cbBattSave.Caption" for a check box, whose caption key is its own component.
        setting.caption = file.readString(Section, setting.captionKey + QStringLiteral(".Caption"), setting.caption);
        // Item keys are "<component>.<index>", so "cbMonikey.0" to "cbMonikey.3". For the time-out
        // only "cbTxTimeout.0" is read, and the numbers 30 to 300 stay as built.
        for (int n = 0; n < translatedItems(setting); ++n)
            setting.items[n] = file.readString(Section, setting.component + QLatin1Char('.') + QString::number(n),
                                               setting.items[n]);
    }
    return texts;
}

FunctionSettingTexts FunctionSettingTexts::forLanguage(int languageIndex, const QString &languageFilePath)
{
    // Index 0 or any negative index gives the built-in texts, and the file path is then not read.
    return languageIndex > 0 ? fromLanguageFile(languageFilePath) : builtIn();
}

// A linear search by member pointer. A field with no entry is treated as never asked for, since
// falling out of the loop is marked unreachable.
const FunctionSettingTexts::Setting &FunctionSettingTexts::setting(qint32 TFun::*field) const
{
    for (const Setting &s : m_settings) {
        if (s.field == field)
            return s;
    }
    Q_UNREACHABLE();
}

bool FunctionSettingTexts::shows(const Setting &setting, qint32 value) const
{
    switch (setting.kind) {
    case Kind::Check:
        return value == 0 || value == 1;
    case Kind::List:
        return value >= 0 && value < setting.items.size();
    case Kind::Level:
        // The stored gain runs 0 to 4 and shows as 1 to 5, so with LowestLevel 1 and HighestLevel
        // 5 the accepted stored range is 0 to 4.
        return value >= LowestLevel - 1 && value <= HighestLevel - 1;
    }
    return false;
}

QString FunctionSettingTexts::storedNumber(const Setting &setting, qint32 value) const
{
    // Widened first, so that the highest stored value cannot overflow.
    return QString::number(setting.kind == Kind::Level ? qint64(value) + 1 : qint64(value));
}

QString FunctionSettingTexts::shownText(const Setting &setting, qint32 value, const TLanguage &language) const
{
    // An out-of-range value, such as 12 for the four-item side key list, is never used as an
    // index. It is shown through the StoredValue text with the number filled in, which is one more
    // for the gain.
    if (!shows(setting, value))
        return language.StoredValue.arg(storedNumber(setting, value));
    switch (setting.kind) {
    case Kind::Check:
        // Only 1 gives the on text; shows has already ruled out anything but 0 and 1.
        return value == 1 ? language.Open : language.Close;
    case Kind::List:
        return setting.items.at(value);
    case Kind::Level:
        return storedNumber(setting, value);
    }
    return QString();
}

QStringList FunctionSettingTexts::choices(const Setting &setting, const TLanguage &language) const
{
    switch (setting.kind) {
    case Kind::Check:
        return {language.Close, language.Open};
    case Kind::List:
        return setting.items;
    case Kind::Level: {
        QStringList levels;
        // Offers the shown numbers 1 to 5. The choice at position p stores p, since "1" sits at
        // position 0 and stands for stored 0.
        for (int n = LowestLevel; n <= HighestLevel; ++n)
            levels << QString::number(n);
        return levels;
    }
    }
    return {};
}
