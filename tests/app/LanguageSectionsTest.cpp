/*
 * Checks the shipped English and Chinese language files against the main, channel, tone, about and
 * compare windows. Both files must hold every key these windows ask for, and applying the Chinese
 * file must really change the texts.
 */
#include "gui/about/TfFrmAbout.h"
#include "gui/app/TfMainFrm.h"
#include "gui/channels/TfChInfo.h"
#include "gui/channels/TfToneOption.h"
#include "gui/codeplug/TfCompare.h"
#include "gui/widgets/FormLanguage.h"
#include "support/CoreFixture.h"

#include <QLabel>
#include <QListWidget>

namespace {

class LanguageSectionsTest : public CoreFixture
{
protected:
    // Runs MissingLanguageKeys for the window against each shipped file in turn, and fails with
    // the language and the missing keys joined by commas; translateItems is passed through
    // unchanged.
    static void expectAllKeys(QWidget *window, bool translateItems)
    {
        for (const char *language : {"English", "Chinese"}) {
            const QString path = QStringLiteral(ZQ_DATA_DIR "/%1.Ini").arg(QLatin1String(language));
            const QStringList missing = MissingLanguageKeys(window, translateItems, path);
            EXPECT_TRUE(missing.isEmpty()) << language << ": " << missing.join(QStringLiteral(", ")).toStdString();
        }
    }
};

TEST_F(LanguageSectionsTest, ShippedFilesHoldEveryKeyOfTheseWindows)
{
    TfMainFrm main;
    expectAllKeys(&main, true);
    TfChInfo channels;
    expectAllKeys(&channels, true);
    // Only the main and channel windows are checked with their items; the other three pass false.
    TfToneOption picker;
    expectAllKeys(&picker, false);
    TfFrmAbout about;
    expectAllKeys(&about, false);
    TfCompare compare;
    expectAllKeys(&compare, false);
}

TEST_F(LanguageSectionsTest, ChineseFileTranslatesTheseWindows)
{
    TfMainFrm main;
    ApplyFormLanguageFile(&main, QStringLiteral(ZQ_DATA_DIR "/Chinese.Ini"), true);
    EXPECT_EQ(main.lMode->text(), QStringLiteral("机型: "));
    TfChInfo channels;
    ApplyFormLanguageFile(&channels, QStringLiteral(ZQ_DATA_DIR "/Chinese.Ini"), true);
    EXPECT_NE(channels.windowTitle(), "Channel Information");
    // Widths and alignment kinds are the same in both files.
    TfChInfo english;
    ApplyFormLanguageFile(&english, QStringLiteral(ZQ_DATA_DIR "/English.Ini"), true);
    // Only items 10 to 29 are compared, so the translated captions in the other items may differ
    // between the files.
    for (int i = 10; i < 30; ++i)
        EXPECT_EQ(english.BColText->item(i)->text(), channels.BColText->item(i)->text()) << i;
}

} // namespace
