/*
 * Builds the texts that label a channel table: the built-in English set, or that set overlaid with
 * whatever keys a language file's fChInfo section supplies, chosen by language index.
 */
#include "core/codeplug/ChannelTexts.h"

#include "core/base/IniFile.h"

ChannelTexts BuiltInChannelTexts()
{
    ChannelTexts t;
    t.titles = {QStringLiteral("Channel No."), QStringLiteral("RX Frequency"), QStringLiteral("TX Frequency"),
                QStringLiteral("QT/DQT Dec"),  QStringLiteral("QT/DQT Enc"),   QStringLiteral("TX Power"),
                QStringLiteral("W/N"),         QStringLiteral("Scan Add"),     QStringLiteral("Beat Shift"),
                QStringLiteral("Busy Lockout")};
    t.noTone = QStringLiteral("None");
    t.power = {QStringLiteral("Low"), QStringLiteral("High")};
    t.width = {QStringLiteral("Wide"), QStringLiteral("Narrow")};
    t.yesNo = {QStringLiteral("Yes"), QStringLiteral("No")};
    return t;
}

ChannelTexts ChannelTextsOfLanguageFile(const QString &path)
{
    ChannelTexts t = BuiltInChannelTexts();
    const IniFile file(path);
    const QString section = QStringLiteral("fChInfo");
    // Each read falls back to the built-in text, so a key that is missing from the file keeps the
    // English wording.
    auto read = [&](const QString &key, const QString &fallback) { return file.readString(section, key, fallback); };
    // Title keys count from BColText.0, so array slot c is read from key c.
    for (int c = 0; c < int(t.titles.size()); ++c)
        t.titles[c] = read(QStringLiteral("BColText.%1").arg(c), t.titles[c]);
    // The window shows the first item of its decode tone box wherever a channel has no tone.
    t.noTone = read(QStringLiteral("cbQT.0"), t.noTone);
    // Each list column has two items, read from the keys ending .0 and .1.
    for (int i = 0; i < 2; ++i) {
        t.power[i] = read(QStringLiteral("cbfsgl.%1").arg(i), t.power[i]);
        t.width[i] = read(QStringLiteral("cbkz.%1").arg(i), t.width[i]);
        t.yesNo[i] = read(QStringLiteral("cbHave.%1").arg(i), t.yesNo[i]);
    }
    return t;
}

ChannelTexts ChannelTextsForLanguage(int languageIndex, const QString &languageFilePath)
{
    // Index 0 never reads a file; any other index reads the given path.
    return languageIndex > 0 ? ChannelTextsOfLanguageFile(languageFilePath) : BuiltInChannelTexts();
}
