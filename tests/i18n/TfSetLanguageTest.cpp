/*
 * Drives the TfSetLanguage dialog through its child widgets, found by object name. The tests check
 * which languages it lists, which one it preselects, how OK and Cancel change ALL->LanguageName,
 * ALL->LanguageIndex and the dialog's LanguageChanged, and when it refuses with a message. Each
 * test puts SysInfo.Ini or language files in the fixture directory, then calls ReadSysInfo so ALL
 * holds the settings. show() then builds a fresh dialog that reads from ALL. Message boxes are
 * recorded in the fixture's messages. The last tests check that the shipped language files cover
 * the dialog's keys and that Qt's standard buttons follow the chosen language.
 */
#include "core/app/Globals.h"
#include "core/app/SysInfo.h"
#include "core/base/TALL.h"
#include "core/i18n/LanguageTexts.h"
#include "core/i18n/TLanguage.h"
#include "gui/i18n/TfSetLanguage.h"
#include "gui/widgets/FormLanguage.h"
#include "support/CoreFixture.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

namespace {

class TfSetLanguageTest : public CoreFixture
{
protected:
    // An ASSERT failure here returns only from this helper.
    void write(const QString &name, const QByteArray &body)
    {
        QFile file(pathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(body);
    }

    // Shows the dialog as the main window does, without waiting in its event loop.
    void show()
    {
        // Replacing the pointer destroys any earlier dialog, which is why combo and fileNames are
        // looked up again each time.
        dialog = std::make_unique<TfSetLanguage>();
        dialog->show();
        combo = dialog->findChild<QComboBox *>(QStringLiteral("cbLanguage"));
        // The list named "Language" holds the file name for each combo entry, at the same index,
        // and stays hidden.
        fileNames = dialog->findChild<QListWidget *>(QStringLiteral("Language"));
        ASSERT_NE(combo, nullptr);
        ASSERT_NE(fileNames, nullptr);
    }

    void click(const char *name)
    {
        auto *button = dialog->findChild<QPushButton *>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr);
        button->click();
    }

    QStringList items() const
    {
        QStringList t;
        for (int i = 0; i < combo->count(); ++i)
            t << combo->itemText(i);
        return t;
    }

    QStringList files() const
    {
        QStringList t;
        for (int i = 0; i < fileNames->count(); ++i)
            t << fileNames->item(i)->text();
        return t;
    }

    // The fixture owns the dialog; combo and fileNames point into it and are valid only until the
    // next show().
    std::unique_ptr<TfSetLanguage> dialog;
    QComboBox *combo = nullptr;
    QListWidget *fileNames = nullptr;
};

TEST_F(TfSetLanguageTest, WithoutSysInfoOffersTheBuiltInLists)
{
    ReadSysInfo(*ALL);
    show();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Language File Setup"));
    // With no SysInfo.Ini the built-in lists apply: Chinese display names and the files Chinese
    // and English.
    EXPECT_EQ(items(), QStringList({"中文", "英文"}));
    EXPECT_EQ(files(), QStringList({"Chinese", "English"}));
    EXPECT_FALSE(fileNames->isVisible());
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_FALSE(dialog->LanguageChanged);

    // Entry 1 maps to the file name at index 1, "English", which becomes LanguageName.
    combo->setCurrentIndex(1);
    click("btnOk");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(dialog->LanguageChanged);
    EXPECT_EQ(ALL->LanguageName, QStringLiteral("English"));
    EXPECT_EQ(ALL->LanguageIndex, 1);
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(TfSetLanguageTest, OkWithTheCurrentLanguageOrCancelChangesNothing)
{
    write(QStringLiteral("SysInfo.Ini"), "[SysInfo]\nLanguage=English|Chinese\nEnglish=English|Chinese\n");
    ReadSysInfo(*ALL);
    show();
    // The English key gives the display names, and DefaultLanguage is absent, so entry 0 is
    // preselected.
    EXPECT_EQ(items(), QStringList({"English", "Chinese"}));
    // OK on the language already in use closes the dialog without setting LanguageChanged.
    click("btnOk");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->LanguageChanged);
    EXPECT_EQ(ALL->LanguageName, QStringLiteral("English"));

    show();
    combo->setCurrentIndex(1);
    // Cancel rejects and leaves ALL as it was, even after the choice was moved to entry 1.
    click("btnCancel");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(dialog->LanguageChanged);
    EXPECT_EQ(ALL->LanguageName, QStringLiteral("English"));
    EXPECT_EQ(ALL->LanguageIndex, 0);
}

TEST_F(TfSetLanguageTest, RelabelsItselfAndTakesTheFileNamesTheLanguageFileGives)
{
    write(QStringLiteral("SysInfo.Ini"), "[SysInfo]\nLanguage=English|Chinese|German\nDefaultLanguage=1\n"
                                         "Chinese=英文|中文|德文\n");
    // Chinese.Ini relabels the dialog from its [fSetLanguage] section. cbLanguage.0 has no effect
    // because the combo entries come from SysInfo.Ini. Language.2 replaces the third file name,
    // German, with Deutsch.
    write(QStringLiteral("Chinese.Ini"), "[fSetLanguage]\nfSetLanguage.Caption=语言文件设置\n"
                                         "lbName.Caption=语言模式：\ncbLanguage.0=never read\n"
                                         "Language.2=Deutsch\n");
    ReadSysInfo(*ALL);
    show();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("语言文件设置"));
    EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("lbName"))->text(), QStringLiteral("语言模式："));
    // A caption the file does not give keeps its built-in text.
    EXPECT_EQ(dialog->findChild<QPushButton *>(QStringLiteral("btnOk"))->text(), QStringLiteral("&Ok"));
    EXPECT_EQ(items(), QStringList({"英文", "中文", "德文"}));
    EXPECT_EQ(files(), QStringList({"English", "Chinese", "Deutsch"}));
    // DefaultLanguage=1 preselects entry 1.
    EXPECT_EQ(combo->currentIndex(), 1);

    combo->setCurrentIndex(2);
    click("btnOk");
    EXPECT_TRUE(dialog->LanguageChanged);
    // The stored name is the overridden file name, not the one in SysInfo.Ini.
    EXPECT_EQ(ALL->LanguageName, QStringLiteral("Deutsch"));
    EXPECT_EQ(ALL->LanguageIndex, 2);
}

TEST_F(TfSetLanguageTest, ALanguageWithoutAFileNameIsRefusedWithAMessage)
{
    // There is no Chinese display key, so the built-in two names are shown against a file list
    // with one name. Entry 1 therefore has no file name.
    write(QStringLiteral("SysInfo.Ini"), "[SysInfo]\nLanguage=Chinese\n");
    ReadSysInfo(*ALL);
    show();
    EXPECT_EQ(items(), QStringList({"中文", "英文"}));
    combo->setCurrentIndex(1);
    click("btnOk");
    // The refusal shows the hidden label lbNoFile's text under Language->Caution, keeps the dialog
    // open and leaves ALL unchanged.
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.asked().first().caption, Language->Caution);
    EXPECT_EQ(messages.asked().first().text,
              dialog->findChild<QLabel *>(QStringLiteral("lbNoFile"))->text());
    EXPECT_FALSE(messages.asked().first().text.isEmpty());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->LanguageChanged);
    EXPECT_EQ(ALL->LanguageName, QStringLiteral("Chinese"));
    EXPECT_EQ(ALL->LanguageIndex, 0);

    click("btnCancel");
    EXPECT_FALSE(dialog->LanguageChanged);
}

TEST_F(TfSetLanguageTest, AnIndexOutsideTheListShowsNoChoice)
{
    // Both indexes lie outside the two-entry list.
    for (const QByteArray index : {"5", "-1"}) {
        write(QStringLiteral("SysInfo.Ini"), "[SysInfo]\nLanguage=English|Chinese\nDefaultLanguage=" + index + "\n");
        ReadSysInfo(*ALL);
        const QString name = ALL->LanguageName;
        show();
        // The combo then shows no choice.
        EXPECT_EQ(combo->currentIndex(), -1) << index.constData();
        click("btnOk");
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_FALSE(dialog->LanguageChanged);
        // OK with no choice closes without a message and keeps the index as read, 5 or -1.
        EXPECT_EQ(ALL->LanguageIndex, index.toInt());
        EXPECT_EQ(ALL->LanguageName, name);
        EXPECT_EQ(messages.count(), 0);
    }
}

TEST_F(TfSetLanguageTest, ShippedFilesHoldEveryKeyOfTheDialog)
{
    ReadSysInfo(*ALL);
    show();
    QStringList read;
    // FormLanguageKeys lists the keys the dialog reads from a language file.
    for (const LanguageKey &k : FormLanguageKeys(dialog.get(), false))
        read << k.key;
    // The hidden list of file names is read too, but the shipped files leave it alone so that
    // SysInfo.Ini alone names the language files.
    EXPECT_TRUE(read.contains(QStringLiteral("Language.0")));
    for (const char *file : {"English.Ini", "Chinese.Ini"}) {
        const QString path = QStringLiteral(ZQ_SOURCE_DATA_DIR "/") + QString::fromLatin1(file);
        // MissingLanguageKeys reports a missing key as "[section] key".
        QStringList missing = MissingLanguageKeys(dialog.get(), false, path);
        // The number of missing Language.N keys must equal the number of file names, so the
        // shipped files give none of them. Every other key must be present.
        EXPECT_EQ(missing.removeIf([](const QString &k) { return k.startsWith(QLatin1String("[fSetLanguage] Language.")); }),
                  fileNames->count())
            << file;
        EXPECT_TRUE(missing.isEmpty()) << file << ": " << missing.join(QLatin1Char(' ')).toStdString();
    }
}

}

namespace {

// Builds a message box that is never shown, with five standard buttons. It returns their texts
// with '&' removed so that mnemonic markers do not affect the comparison.
QStringList messageBoxButtonTexts()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("m"),
                    QMessageBox::Ok | QMessageBox::Yes | QMessageBox::No | QMessageBox::Retry | QMessageBox::Cancel);
    QStringList texts;
    for (QMessageBox::StandardButton b : {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No, QMessageBox::Retry,
                                          QMessageBox::Cancel})
        texts << box.button(b)->text().remove(QLatin1Char('&'));
    return texts;
}

TEST_F(TfSetLanguageTest, TheChosenLanguageBringsQtsOwnTextsAlong)
{
    for (const char *file : {"English.Ini", "Chinese.Ini"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZQ_SOURCE_DATA_DIR "/") + QString::fromLatin1(file),
                                pathOf(QString::fromLatin1(file))));
    // Plain.Ini gives a message text but names no locale.
    write(QStringLiteral("Plain.Ini"), "[Language]\nReadOk=Done\n");
    const QStringList english {"OK", "Yes", "No", "Retry", "Cancel"};
    // Chinese comes again after English to check that the texts switch back and forth, not only
    // once.
    const struct
    {
        const char *language;
        QStringList buttons;
    } cases[] = {
        {"Chinese", {"确定", "是(Y)", "否(N)", "重试", "取消"}},
        {"English", english},
        {"Chinese", {"确定", "是(Y)", "否(N)", "重试", "取消"}},
        {"Plain", english}, // no locale named: Qt's built-in texts
        {"Missing", english},
    };
    for (const auto &c : cases) {
        // The button texts are read only after LoadLanguageTexts has run for that language.
        LoadLanguageTexts(QString::fromLatin1(c.language));
        EXPECT_EQ(messageBoxButtonTexts(), c.buttons) << c.language;
    }
}

} // namespace
