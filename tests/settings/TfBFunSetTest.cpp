/*
 * Tests the function settings dialog TfBFunSet: fields of TFun are set with SetFun, the dialog is
 * opened with open(), its controls are read or changed, and ok() or Cancel decides whether the
 * values reach Fun and mark the document modified. It also covers stored values the dialog has no
 * choice for, shown through Language->StoredValue and kept on Ok, the report rows built by
 * AppendFunctionSettingRows, and the shared check that the core's texts match the window.
 */
#include "core/app/Globals.h"
#include "core/base/TALL.h"
#include "core/codeplug/Codeplug.h"
#include "core/i18n/TLanguage.h"
#include "core/report/ReportTables.h"
#include "core/report/ReportTexts.h"
#include "core/report/TMemTable.h"
#include "core/values/TFun.h"
#include "gui/report/PrintCodeplug.h"
#include "gui/settings/TfBFunSet.h"
#include "settings/FunctionSettingsShown.h"
#include "support/CoreFixture.h"
#include "support/DocumentEdits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace {

// open() replaces any dialog left by an earlier open in the same test, so each open reads Fun
// afresh; TearDown destroys the dialog before the core fixture's teardown.
class FunSetTest : public CoreFixture
{
protected:
    void open()
    {
        dialog = std::make_unique<TfBFunSet>();
        dialog->show();
    }
    void ok() { QTest::mouseClick(dialog->btnOk, Qt::LeftButton); }

    void TearDown() override
    {
        dialog.reset();
        CoreFixture::TearDown();
    }

    std::unique_ptr<TfBFunSet> dialog;
};

TEST_F(FunSetTest, ShowsEveryFieldAndStoresItBackOnOk)
{
    // BeepTone is not set here and still shows checked.
    SetFun(&TFun::BatterySave, 0);
    SetFun(&TFun::SquelchLevel, 7);
    SetFun(&TFun::SideKey, 3);
    SetFun(&TFun::TxTimeout, 10);
    SetFun(&TFun::VoiceLanguage, 0);
    SetFun(&TFun::ScanMode, 1);
    SetFun(&TFun::Alarm, 1);
    SetFun(&TFun::FmRadio, 0);
    const TFun before = *Fun;
    open();
    EXPECT_FALSE(dialog->cbBattSave->isChecked());
    EXPECT_TRUE(dialog->cbBeepTone->isChecked());
    // Squelch shows its stored number, SideKey 3 shows Alarm, and TxTimeout 10 shows 300.
    EXPECT_EQ(dialog->cbSQvelch->currentText(), QStringLiteral("7"));
    EXPECT_EQ(dialog->cbMonikey->currentText(), QStringLiteral("Alarm"));
    EXPECT_EQ(dialog->cbTxTimeout->currentText(), QStringLiteral("300"));
    EXPECT_EQ(dialog->cbVoice->currentText(), QStringLiteral("English"));
    EXPECT_EQ(dialog->cxScan->currentText(), QStringLiteral("On"));
    EXPECT_EQ(dialog->cxWaveof->currentText(), QStringLiteral("On"));
    EXPECT_EQ(dialog->cxAlt->currentText(), QStringLiteral("On"));
    EXPECT_EQ(dialog->cxFM->currentText(), QStringLiteral("Interdict"));
    // OK without a change stores the same values and still marks the codeplug modified.
    ok();
    EXPECT_TRUE(*Fun == before);
    EXPECT_TRUE(Document->modified());
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(FunSetTest, ChangedControlsReachTheSettingsOnlyOnOk)
{
    const TFun before = *Fun;
    // The cancelled pass runs first, then a reopen closed through close(); both must leave Fun and
    // the flag as they were before the Ok pass makes the same keyboard changes stick.
    for (bool confirm : {false, true}) {
        open();
        QTest::keyClick(dialog->cbBattSave, Qt::Key_Space);
        QTest::keyClick(dialog->cbMonikey, Qt::Key_Down);
        QTest::keyClick(dialog->cbSQvelch, Qt::Key_Up);
        if (confirm) {
            ok();
            EXPECT_EQ(Fun->BatterySave, 0);
            EXPECT_EQ(Fun->SideKey, 2);
            EXPECT_EQ(Fun->SquelchLevel, 4);
            EXPECT_TRUE(Document->modified());
        } else {
            QTest::mouseClick(dialog->btnCancel, Qt::LeftButton);
            EXPECT_TRUE(*Fun == before);
            EXPECT_FALSE(Document->modified());
            open();
            dialog->close();
            EXPECT_TRUE(*Fun == before);
            EXPECT_FALSE(Document->modified());
        }
    }
}

TEST_F(FunSetTest, VoxLevelIsShownOneHigherThanStored)
{
    // The spin box shows stored plus one; a chosen value of 0 leaves it untouched, otherwise
    // chosen minus one is stored. Example: stored 2 shows 3, choosing 5 stores 4.
    const struct
    {
        int stored, shown, chosen, storedAfter;
    } cases[] = {{0, 1, 0, 0}, {4, 5, 0, 4}, {2, 3, 5, 4}, {3, 4, 1, 0}};
    for (const auto &c : cases) {
        SetFun(&TFun::VoxLevel, c.stored);
        open();
        EXPECT_EQ(dialog->seVoxLevel->value(), c.shown) << c.stored;
        if (c.chosen)
            dialog->seVoxLevel->setValue(c.chosen);
        ok();
        EXPECT_EQ(Fun->VoxLevel, c.storedAfter) << c.stored;
    }
}

// A disabled VOX panel still shows and keeps its values on Ok; toggling chVoxFun enables and
// disables the panel.
TEST_F(FunSetTest, DisabledVoxPanelKeepsItsValues)
{
    SetFun(&TFun::VoxEnabled, 0);
    SetFun(&TFun::VoxInhibitOnReceive, 1);
    SetFun(&TFun::VoxLevel, 2);
    open();
    EXPECT_FALSE(dialog->Panel1->isEnabled());
    EXPECT_EQ(dialog->seVoxLevel->value(), 3);
    EXPECT_TRUE(dialog->chVoxInhibit->isChecked());
    ok();
    EXPECT_EQ(Fun->VoxEnabled, 0);
    EXPECT_EQ(Fun->VoxInhibitOnReceive, 1);
    EXPECT_EQ(Fun->VoxLevel, 2);

    open();
    QTest::keyClick(dialog->chVoxFun, Qt::Key_Space);
    EXPECT_TRUE(dialog->Panel1->isEnabled());
    QTest::keyClick(dialog->chVoxFun, Qt::Key_Space);
    EXPECT_FALSE(dialog->Panel1->isEnabled());
}

// A stored value the window has no choice for is shown as such, and OK keeps it unless the user
// chose another.
TEST_F(FunSetTest, StoredValuesWithoutAChoiceAreShownAndSurviveOk)
{
    // Each value lies outside what its control offers.
    SetFun(&TFun::BeepTone, 2);
    SetFun(&TFun::SideKey, 5);
    SetFun(&TFun::SquelchLevel, 12);
    SetFun(&TFun::TxTimeout, -1);
    SetFun(&TFun::VoxLevel, 9);
    SetFun(&TFun::FmRadio, 7);
    const TFun before = *Fun;
    open();
    const QString stored = Language->StoredValue;
    EXPECT_EQ(dialog->cbBeepTone->checkState(), Qt::PartiallyChecked);
    // The box turns tri-state and partly checked, with the stored value appended to its caption.
    EXPECT_EQ(dialog->cbBeepTone->text(), QStringLiteral("Clew Voice ") + stored.arg(2));
    EXPECT_EQ(dialog->cbMonikey->currentText(), stored.arg(5));
    EXPECT_EQ(dialog->cbMonikey->count(), 5) << "the four choices and the stored value";
    EXPECT_EQ(dialog->cbSQvelch->currentText(), stored.arg(12));
    EXPECT_EQ(dialog->cbTxTimeout->currentText(), stored.arg(-1));
    EXPECT_EQ(dialog->cxFM->currentText(), stored.arg(7));
    // VoxLevel 9 is shown as 10, counted the way the spin box counts.
    EXPECT_EQ(dialog->seVoxLevel->text(), stored.arg(10)) << "the level counted as the spin box counts";
    EXPECT_EQ(dialog->cbVoice->count(), 2) << "a list whose value it shows offers only its choices";
    ok();
    EXPECT_TRUE(*Fun == before);

    // A choice of the user replaces them; the marks go once the values are ones the window shows.
    open();
    // Side key index 2 is stored as 2, spin 2 as VoxLevel 1, and a click moves the beep box to
    // checked, stored as 1; the untouched squelch keeps 12.
    dialog->cbMonikey->setCurrentIndex(2);
    dialog->seVoxLevel->setValue(2);
    QTest::mouseClick(dialog->cbBeepTone, Qt::LeftButton);
    EXPECT_EQ(dialog->cbBeepTone->checkState(), Qt::Checked);
    ok();
    EXPECT_EQ(Fun->SideKey, 2);
    EXPECT_EQ(Fun->VoxLevel, 1);
    EXPECT_EQ(Fun->BeepTone, 1);
    EXPECT_EQ(Fun->SquelchLevel, 12);
    // With every value back in range, the extra list item, the tri-state box and the lowered spin
    // minimum are gone.
    open();
    EXPECT_EQ(dialog->cbMonikey->count(), 4);
    EXPECT_EQ(dialog->cbBeepTone->text(), QStringLiteral("Clew Voice"));
    EXPECT_FALSE(dialog->cbBeepTone->isTristate());
    EXPECT_EQ(dialog->seVoxLevel->minimum(), 1);

    // Stepping back to the stored value keeps it after all.
    SetFun(&TFun::VoxLevel, -5);
    SetFun(&TFun::Alarm, 3);
    open();
    // From the stored -5, stepUp lands on the minimum 1 and stepDown goes back to the stored
    // value; cxAlt index 2 is the stored-value item after its two choices, so both stored values
    // survive.
    dialog->seVoxLevel->stepUp();
    EXPECT_EQ(dialog->seVoxLevel->value(), 1);
    dialog->seVoxLevel->stepDown();
    dialog->cxAlt->setCurrentIndex(0);
    dialog->cxAlt->setCurrentIndex(2);
    ok();
    EXPECT_EQ(Fun->VoxLevel, -5);
    EXPECT_EQ(Fun->Alarm, 3);
}

TEST_F(FunSetTest, ReportRowsListEverySettingWithItsShownText)
{
    SetFun(&TFun::VoxEnabled, 1);
    SetFun(&TFun::VoxLevel, 1);
    SetFun(&TFun::BatterySave, 0);
    // A table shaped like the report body, with one existing row of TypeID 1, so the appended
    // settings start at row 1.
    TMemTable body;
    body.AddField(QStringLiteral("TypeID"), TMemTable::Integer);
    body.AddField(QStringLiteral("TypeName"), TMemTable::Text, 20);
    for (const char *f : {"AField", "AValue", "BField", "BValue"})
        body.AddField(QString::fromLatin1(f), TMemTable::Text, 100);
    body.Append({{QStringLiteral("TypeID"), 1}});

    const TFun before = *Fun;
    // Building the rows only reads the settings: neither Fun nor the modified flag may change.
    AppendFunctionSettingRows(body, Document->fun(), ShownReportTexts(ModelBandLabels::builtIn()).settings, *Language);
    EXPECT_TRUE(*Fun == before);
    EXPECT_FALSE(Document->modified());

    const QString on = Language->Open;
    const QString off = Language->Close;
    const QStringList fields = {"Battery Save", "Clew Voice", "High Vol Inhibit Tx", "Low Vol Inhibit Tx",
                                "Squelch level", "Side Key", "TX Time Out", "Scan", "Voice", "Voice Annunciation",
                                "Incept Alarm", "FM", "VOX Function", "VOX Gain Level", "VOX Inhibit OnReceive"};
    // VoxLevel 1 reads 2, matching the window's one-higher display.
    const QStringList values = {off, on, on, on, "5", "Monmome", "180", "Off", "On", "Chinese", "Off", "Turn on",
                                on, "2", off};
    // The existing row plus fifteen settings, each in its own row in the A columns with the B
    // columns empty.
    ASSERT_EQ(body.RowCount(), 16);
    for (int i = 0; i < 15; ++i) {
        const int row = i + 1;
        EXPECT_EQ(body.Value(row, QStringLiteral("TypeID")).toInt(), 9);
        EXPECT_EQ(body.TextAt(row, QStringLiteral("TypeName")), QStringLiteral("Function Setting"));
        EXPECT_EQ(body.TextAt(row, QStringLiteral("AField")), fields.at(i)) << i;
        EXPECT_EQ(body.TextAt(row, QStringLiteral("AValue")), values.at(i)) << i;
        EXPECT_TRUE(body.TextAt(row, QStringLiteral("BField")).isEmpty());
        EXPECT_TRUE(body.TextAt(row, QStringLiteral("BValue")).isEmpty());
    }
}

TEST_F(FunSetTest, TheCoresTextsAreWhatTheWindowShowsForEveryStoredValue)
{
    // Runs the shared check for the current language.
    ExpectCoreTextsMatchTheWindow();
}

} // namespace
