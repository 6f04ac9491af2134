/*
 * Tests the about window TfFrmAbout. Without a language file it shows numbered placeholders, and a
 * language file overrides single labels and memo lines. The shipped English and Chinese files name
 * the licence and the holders. Clicks on the background or a label close the window, but clicks on
 * the memo or the icon do not. CoreFixture's pathOf gives the place where the language files are
 * written.
 */
#include "core/app/Globals.h"
#include "core/base/TALL.h"
#include "gui/about/TfFrmAbout.h"
#include "support/CoreFixture.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

namespace {

class AboutTest : public CoreFixture
{
protected:
    // Writes Test.Ini with a [fFrmAbout] section holding the given keys, replacing any earlier
    // file.
    void writeLanguage(const QByteArray &section)
    {
        QFile f(pathOf("Test.Ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[fFrmAbout]\n" + section);
    }
};

TEST_F(AboutTest, WithoutLanguageTextsShowsItsPlaceholders)
{
    // A language name with no file, so every text falls back to its placeholder.
    ALL->LanguageName = "Missing";
    TfFrmAbout about;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    EXPECT_EQ(about.windowTitle(), "ZQ-410");
    EXPECT_EQ(about.size(), QSize(408, 269));
    // The labels are read in display order, Label8 coming before Label4 and Label9 last, so they
    // hold placeholders 1 to 6.
    const QStringList shown = {about.Label1->text(), about.Label2->text(), about.Label3->text(),
                               about.Label8->text(), about.Label4->text(), about.Label9->text()};
    EXPECT_EQ(shown, (QStringList{"1", "2", "3", "4", "5", "6"}));
    // The memo lines come from placeholders 7 and 8, then an empty line, then 9.
    EXPECT_EQ(about.Memo1->toPlainText(), "7\n8\n\n9");
    EXPECT_FALSE(about.Panel1->isVisible());
}

TEST_F(AboutTest, TakesEveryLineFromTheLanguageFileEvenForTheFirstLanguage)
{
    // Label5 and Label7 feed the first and last memo lines. The caption key is given, but the
    // title is expected to stay ProductTitle.
    writeLanguage("fFrmAbout.Caption=Ignored\nLabel1.Caption=Title line\nLabel9.Caption=Sixth\n"
                  "Label5.Caption=Memo one\nLabel7.Caption=Memo three\n");
    ALL->LanguageName = "Test";
    ALL->LanguageIndex = 0;
    TfFrmAbout about;
    about.show();
    EXPECT_EQ(about.windowTitle(), ALL->ProductTitle);
    EXPECT_EQ(about.Label1->text(), "Title line");
    EXPECT_EQ(about.Label9->text(), "Sixth");
    // Keys the file leaves out keep their placeholders.
    EXPECT_EQ(about.Label2->text(), "2");
    EXPECT_EQ(about.Memo1->toPlainText(), "Memo one\n8\n\nMemo three");
}

// The program is free software under the GNU GPL; the shipped language files say so in the
// about window, each in its language.
TEST_F(AboutTest, TheShippedLanguagesNameTheLicence)
{
    const struct
    {
        const char *language;
        QString licence;
        QString holders;
    } cases[] = {
        {"English", "Free software under the GNU GPL, version 3 or later (GPL-3.0-or-later)",
         "Copyright (C) 2026 ZQ-410 programming software developers"},
        {"Chinese", QStringLiteral("自由软件，按 GNU 通用公共许可证第 3 版或更新版本 (GPL-3.0-or-later) 发布"),
         QStringLiteral("版权所有 (C) 2026 ZQ-410 写频软件开发者")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        const QString file = QLatin1String(c.language) + ".Ini";
        // Removed first, because QFile::copy does not overwrite an existing file.
        QFile::remove(pathOf(file));
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZQ_DATA_DIR "/") + file, pathOf(file)));
        ALL->LanguageName = c.language;
        TfFrmAbout about;
        about.show();
        const QStringList lines = {about.Label1->text(), about.Label2->text(), about.Label3->text(),
                                   about.Label8->text(), about.Label4->text(), about.Label9->text()};
        // The licence text may be on any of the six labels, and on failure all six are printed.
        EXPECT_TRUE(lines.contains(c.licence)) << lines.join('\n').toStdString();
        EXPECT_TRUE(lines.contains(c.holders)) << lines.join('\n').toStdString();
        EXPECT_TRUE(about.Label4->isVisible());
    }
}

TEST_F(AboutTest, ClosesOnAClickOnItsBackgroundOrALabelButNotOnTheMemoOrIcon)
{
    TfFrmAbout about;
    about.show();
    QTest::mouseClick(about.Memo1->viewport(), Qt::LeftButton);
    EXPECT_TRUE(about.isVisible());
    QTest::mouseClick(about.ImApp, Qt::LeftButton);
    EXPECT_TRUE(about.isVisible());
    // Even a right click on a label closes the window.
    QTest::mouseClick(about.Label4, Qt::RightButton);
    EXPECT_FALSE(about.isVisible());

    TfFrmAbout again;
    again.show();
    // A new window, because the first one is already closed. The click point lies on its
    // background, away from the memo and the icon.
    QTest::mouseClick(&again, Qt::LeftButton, {}, QPoint(400, 140));
    EXPECT_FALSE(again.isVisible());
}

} // namespace
