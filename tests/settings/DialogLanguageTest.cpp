/*
 * Checks that dialogs take their texts from the shipped language files. Every key each dialog
 * reads must appear in both shipped files. In Chinese, the function-settings, channel-edit and
 * test-frequency dialogs show the file's captions and list items, while number lists keep their
 * digits. printFunctionSettings builds a body table with the report's fields and fills it from the
 * document's settings, so the report's texts can be compared with what the dialog shows.
 * ChineseDialogTest copies the shipped Chinese file into the test directory and selects it before
 * each test.
 */
#include "core/app/Globals.h"
#include "core/base/TALL.h"
#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/Codeplug.h"
#include "core/i18n/TLanguage.h"
#include "core/report/ReportTables.h"
#include "core/report/ReportTexts.h"
#include "core/report/TMemTable.h"
#include "core/values/TFun.h"
#include "gui/channels/TfBBatchEdit.h"
#include "gui/channels/TfBInfoEdit.h"
#include "gui/report/PrintCodeplug.h"
#include "gui/widgets/FormLanguage.h"
#include "gui/widgets/FrequencyBox.h"
#include "gui/widgets/ToneBox.h"
#include "settings/FunctionSettingsShown.h"
#include "core/i18n/LanguageTexts.h"
#include "gui/settings/TfBFunSet.h"
#include "gui/settings/TfEmbeddedMessage.h"
#include "gui/settings/TfModel.h"
#include "gui/settings/TfTestFrequency.h"
#include "support/CoreFixture.h"
#include "support/DocumentEdits.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QTest>

#include <functional>
#include <memory>

namespace {

QString shippedFile(const QString &name)
{
    // The shipped language files are looked for beside the test executable.
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

TEST(DialogLanguageFiles, EveryKeyADialogReadsIsInBothShippedFiles)
{
    struct Dialog
    {
        const char *name;
        std::function<QWidget *()> make;
        // translateItems tells the key functions whether list items are read as well as captions;
        // it is off for fModel.
        bool translateItems;
    };
    const Dialog dialogs[] = {
        {"fBInfoEdit", [] { return new TfBInfoEdit; }, true},
        {"fBBatchEdit", [] { return new TfBBatchEdit; }, true},
        {"fBFunSet", [] { return new TfBFunSet; }, true},
        {"fModel", [] { return new TfModel; }, false},
        {"fTestFrequency", [] { return new TfTestFrequency; }, true},
        {"fEmbeddedMessage", [] { return new TfEmbeddedMessage; }, true},
    };
    for (const char *file : {"English.Ini", "Chinese.Ini"}) {
        const QString path = shippedFile(QString::fromLatin1(file));
        ASSERT_TRUE(QFile::exists(path)) << file;
        for (const Dialog &d : dialogs) {
            std::unique_ptr<QWidget> window(d.make());
            // The object name must match the section name listed for the dialog.
            EXPECT_EQ(window->objectName(), QLatin1String(d.name));
            EXPECT_GT(FormLanguageKeys(window.get(), d.translateItems).size(), 1) << d.name;
            // Each dialog must read more than one key, and none of its keys may be missing from
            // either file.
            EXPECT_EQ(MissingLanguageKeys(window.get(), d.translateItems, path), QStringList()) << file << " " << d.name;
        }
    }
}

// The report's rows of the function settings, in the body table's fields.
void printFunctionSettings(TMemTable &body)
{
    // The same fields and widths as the report's body table, so texts are cut as they are in the
    // report.
    body.AddField(QStringLiteral("TypeID"), TMemTable::Integer);
    body.AddField(QStringLiteral("TypeName"), TMemTable::Text, 20);
    for (const char *f : {"AField", "AValue", "BField", "BValue"})
        body.AddField(QString::fromLatin1(f), TMemTable::Text, 100);
    AppendFunctionSettingRows(body, Document->fun(), ShownReportTexts(ModelBandLabels::builtIn()).settings, *Language);
}

// The dialogs in Chinese, from the shipped file.
class ChineseDialogTest : public CoreFixture
{
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        ASSERT_TRUE(QFile::copy(shippedFile(QStringLiteral("Chinese.Ini")), pathOf(QStringLiteral("Chinese.Ini"))));
        // Both the language index and the name are set, since the fixture's language state starts
        // from its defaults.
        ALL->LanguageIndex = 1;
        ALL->LanguageName = QStringLiteral("Chinese");
    }
};

TEST_F(ChineseDialogTest, FunctionSettingsTranslateCaptionsAndListsButNotNumbers)
{
    // SideKey 1 picks a translated item, TxTimeout 3 a numeric one, and squelch 4 shows as its
    // digit.
    SetFun(&TFun::SideKey, 1);
    SetFun(&TFun::TxTimeout, 3);
    SetFun(&TFun::SquelchLevel, 4);
    TfBFunSet dialog;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("功能设置"));
    EXPECT_EQ(dialog.cbMonikey->currentText(), QStringLiteral("监听"));
    EXPECT_EQ(dialog.cbTxTimeout->itemText(0), QStringLiteral("关闭"));
    // Item 0 of the timeout list is a word and gets translated, while item 3 stays the number 90.
    EXPECT_EQ(dialog.cbTxTimeout->currentText(), QStringLiteral("90"));
    EXPECT_EQ(dialog.cbSQvelch->currentText(), QStringLiteral("4"));

    TMemTable body;
    printFunctionSettings(body);
    // Rows follow the settings order, so row 5 is the side key and shows the same translated item
    // as the dialog.
    ASSERT_EQ(body.RowCount(), 15);
    EXPECT_EQ(body.TextAt(0, QStringLiteral("TypeName")), QStringLiteral("功能设置"));
    EXPECT_EQ(body.TextAt(5, QStringLiteral("AField")), QStringLiteral("侧键功能"));
    EXPECT_EQ(body.TextAt(5, QStringLiteral("AValue")), QStringLiteral("监听"));
}

// A stored value the window has no choice for is named in the language shown, in the window and
// in the report alike.
TEST_F(ChineseDialogTest, AStoredValueWithoutAChoiceIsNamedInTheLanguageShown)
{
    LoadLanguageTexts(ALL->LanguageName);
    // Neither 99 nor 2 is a choice in the window, so both the window and the report show the
    // language's stored-value text with the number.
    SetFun(&TFun::TxTimeout, 99);
    SetFun(&TFun::BatterySave, 2);
    TfBFunSet dialog;
    dialog.show();
    EXPECT_EQ(dialog.cbTxTimeout->currentText(), QStringLiteral("（所存数值 99）"));
    EXPECT_EQ(dialog.cbBattSave->text(), QStringLiteral("省电 （所存数值 2）"));

    TMemTable body;
    printFunctionSettings(body);
    ASSERT_EQ(body.RowCount(), 15);
    EXPECT_EQ(body.TextAt(0, QStringLiteral("AValue")), QStringLiteral("（所存数值 2）"));
    EXPECT_EQ(body.TextAt(6, QStringLiteral("AField")), QStringLiteral("发射限时"));
    EXPECT_EQ(body.TextAt(6, QStringLiteral("AValue")), QStringLiteral("（所存数值 99）"));
}

TEST_F(ChineseDialogTest, TheCoresSettingTextsAreWhatTheWindowShows)
{
    ExpectCoreTextsMatchTheWindow();
}

TEST_F(ChineseDialogTest, NumberListsKeepTheirDigitsWhateverTheFileSays)
{
    QFile file(pathOf(QStringLiteral("Odd.Ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // File entries replace list items only where the items are words. Timeout item 0 and side-key
    // item 1 take the file's text, while the squelch digits, timeout 90 and the batch list's
    // number ignore it.
    file.write("[fBFunSet]\ncbSQvelch.0=zero\ncbSQvelch.5=five\ncbTxTimeout.0=Never\ncbTxTimeout.3=ninety\n"
               "cbMonikey.1=Monitor\n[fBBatchEdit]\ncbJg.0=fast\n");
    file.close();
    ALL->LanguageName = QStringLiteral("Odd");
    SetFun(&TFun::SquelchLevel, 5);
    SetFun(&TFun::TxTimeout, 0);
    TfBFunSet dialog;
    dialog.show();
    EXPECT_EQ(dialog.cbSQvelch->itemText(0), QStringLiteral("0"));
    EXPECT_EQ(dialog.cbSQvelch->currentText(), QStringLiteral("5"));
    EXPECT_EQ(dialog.cbTxTimeout->currentText(), QStringLiteral("Never"));
    EXPECT_EQ(dialog.cbTxTimeout->itemText(3), QStringLiteral("90"));
    EXPECT_EQ(dialog.cbMonikey->itemText(1), QStringLiteral("Monitor"));
    // A key the file lacks keeps the built-in text.
    EXPECT_EQ(dialog.cbMonikey->itemText(2), QStringLiteral("H/L Power"));
    // The file has no caption key, so the title stays built-in.
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Function Setting"));
    ExpectCoreTextsMatchTheWindow();
    TfBBatchEdit batch;
    batch.show();
    EXPECT_EQ(batch.cbJg->itemText(0), QStringLiteral("25.0"));
}

TEST_F(ChineseDialogTest, ChannelEditStoresTheChannelTablesTexts)
{
    // The channel window still shows its built-in texts: the table's own no-tone text and
    // items are what the dialog writes, whatever the dialog's file calls them.
    TfBInfoEdit dialog;
    dialog.StartChannel = 1;
    dialog.setChannelCount(Document->modelBand().ChannelCount);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("信道编辑"));
    EXPECT_EQ(dialog.cbQT->itemText(0), QStringLiteral("无"));
    EXPECT_EQ(dialog.cbQT->itemText(1), QStringLiteral("67.0"));
    dialog.eReceive->selectAll();
    // Typing an RX frequency and pressing Return stores channel 1.
    QTest::keyClicks(dialog.eReceive, QStringLiteral("455"));
    QTest::keyClick(dialog.eReceive, Qt::Key_Return);
    // The table shows its own built-in None, High and No, while the dialog's power list shows the
    // Chinese 高 for the same value.
    EXPECT_EQ(Channels->shownText(1, ColDecode), QStringLiteral("None"));
    EXPECT_EQ(Channels->shownText(1, ColPower), QStringLiteral("High"));
    EXPECT_EQ(Channels->shownText(1, ColScanAdd), QStringLiteral("No"));
    EXPECT_EQ(dialog.cbfsgl->currentText(), QStringLiteral("高"));
}

TEST_F(ChineseDialogTest, TestFrequencyTitlesAndNoticeComeFromTheFile)
{
    TfTestFrequency dialog;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("测试频率"));
    EXPECT_EQ(dialog.Label1->text(), QStringLiteral("测试频率不一致。请从电台读取数据或写入电台。"));
    // gridTitle(2) is the title of column 1, because grid keys number the columns from 1.
    EXPECT_EQ(dialog.gvData->gridTitle(2), QStringLiteral("接收[MHz]"));
    EXPECT_EQ(dialog.gvData->horizontalHeaderItem(1)->text(), QStringLiteral("接收[MHz]"));
    EXPECT_EQ(dialog.gvData->item(0, 1)->text(), QStringLiteral("460.05000"));
}

TEST_F(ChineseDialogTest, TestFrequencyTitlesTakeTheGridKeysFromOne)
{
    QFile file(pathOf(QStringLiteral("Odd.Ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // gvData.N titles column N - 1, so keys 0 and 4 fall outside the three columns and are
    // ignored.
    file.write("[fTestFrequency]\ngvData.0=zero\ngvData.1=Ch\ngvData.3=TX\ngvData.4=four\n");
    file.close();
    ALL->LanguageName = QStringLiteral("Odd");
    TfTestFrequency dialog;
    dialog.show();
    EXPECT_EQ(dialog.gvData->columnCount(), 3);
    EXPECT_EQ(dialog.gvData->horizontalHeaderItem(0)->text(), QStringLiteral("Ch"));
    // A key the file lacks keeps the built-in title.
    EXPECT_EQ(dialog.gvData->horizontalHeaderItem(1)->text(), QStringLiteral("接收[MHz]"));
    EXPECT_EQ(dialog.gvData->horizontalHeaderItem(2)->text(), QStringLiteral("TX"));
    // Column 0 holds the channel number and column 1 the receive frequency.
    EXPECT_EQ(dialog.gvData->item(0, 0)->text(), QStringLiteral("1"));
    EXPECT_EQ(dialog.gvData->item(0, 1)->text(), QStringLiteral("460.05000"));
}

} // namespace
