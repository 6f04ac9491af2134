/*
 * Tests the model dialog TfModel and the ApplyModelChoice and RunModelChange functions behind it.
 * The fixture passes them callbacks that record: newCommand counts runs and notes model, band and
 * Fun at that moment, and offerSave notes the codeplug it was offered and returns goOn. The tests
 * check what the dialog opens on, when the clear-data question is asked, that the save offer sees
 * the old codeplug, that New runs last on the new model, and that nothing changes without
 * confirmation.
 */
#include "core/app/Globals.h"
#include "core/base/TALL.h"
#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/Codeplug.h"
#include "core/i18n/TLanguage.h"
#include "core/values/TEnMsg.h"
#include "core/values/TFun.h"
#include "core/values/TMacList.h"
#include "core/values/TTestFre.h"
#include "gui/settings/TfModel.h"
#include "support/CoreFixture.h"
#include "support/DocumentEdits.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

class ModelTest : public CoreFixture
{
protected:
    // The New command as the main window runs it, recording what it saw.
    std::function<void()> newCommand()
    {
        // Captures this, so the counters and records live in the fixture and the tests reset them
        // between cases.
        return [this] {
            ++newRuns;
            modelAtNew = Document->modelBand().ModelName;
            bandAtNew = Document->modelBand().BandText;
            funAtNew = *Fun;
        };
    }

    // The main window's offer to save, recording the codeplug it was offered; `goOn` false stands
    // for a save that failed or was cancelled.
    std::function<bool()> offerSave(bool goOn = true)
    {
        return [this, goOn] {
            ++offers;
            modelAtOffer = Document->modelBand().ModelName;
            bandAtOffer = Document->modelBand().BandText;
            funAtOffer = *Fun;
            return goOn;
        };
    }

    // Written only by the two callbacks; each test resets the counters it checks.
    int newRuns = 0;
    QString modelAtNew;
    QString bandAtNew;
    TFun funAtNew;
    int offers = 0;
    QString modelAtOffer;
    QString bandAtOffer;
    TFun funAtOffer;
};

TEST_F(ModelTest, OpensOnTheCurrentModelAndBand)
{
    const struct
    {
        const char *model, *band;
        const char *shownModel, *shownBand;
    } cases[] = {
        {"ZQ-410(VHF)", "136 - 174MHz", "ZQ-410(VHF)", "136 - 174MHz"},
        {"ZQ-410(UHF)", "400 - 480MHz", "ZQ-410(UHF)", "400 - 480MHz"},
        {"ZQ-999", "400 - 480MHz", "ZQ-410(UHF)", "400 - 480MHz"},
        {"ZQ-410(VHF)", "450 - 470MHz", "ZQ-410(VHF)", "136 - 150MHz"},
    };
    for (const auto &c : cases) {
        // A name the catalogue does not know leaves the model as it was.
        Document->setModel(MacList->FindByName(QString::fromLatin1(c.model)), QString::fromLatin1(c.band));
        // A name the catalogue does not list keeps the UHF model from the case before; a band the
        // model does not list shows 136 - 150MHz instead.
        TfModel dialog;
        dialog.show();
        EXPECT_EQ(dialog.cbCopmut->currentText(), QString::fromLatin1(c.shownModel)) << c.model;
        EXPECT_EQ(dialog.cbPd->currentText(), QString::fromLatin1(c.shownBand)) << c.band;
        // The dialog always offers the two models.
        EXPECT_EQ(dialog.cbCopmut->count(), 2);
        EXPECT_FALSE(dialog.Confirmed);
    }
}

TEST_F(ModelTest, SwitchingTheModelOffersItsBandsWithItsDefault)
{
    TfModel dialog;
    dialog.show();
    // The dialog opens on UHF; Down moves to VHF with its four bands and 150 - 174MHz chosen, and
    // Up returns to UHF with nine bands and 450 - 470MHz chosen.
    QTest::keyClick(dialog.cbCopmut, Qt::Key_Down);
    EXPECT_EQ(dialog.cbCopmut->currentText(), QStringLiteral("ZQ-410(VHF)"));
    EXPECT_EQ(dialog.cbPd->count(), 4);
    EXPECT_EQ(dialog.cbPd->currentText(), QStringLiteral("150 - 174MHz"));
    QTest::keyClick(dialog.cbCopmut, Qt::Key_Up);
    EXPECT_EQ(dialog.cbPd->count(), 9);
    EXPECT_EQ(dialog.cbPd->currentText(), QStringLiteral("450 - 470MHz"));
}

TEST_F(ModelTest, AChoiceOnUnmodifiedDataResetsTheCodeplugForTheNewModel)
{
    SetFun(&TFun::SquelchLevel, 9);
    SetMessage(&TEnMsg::Line1, QStringLiteral("HELLO"));
    // The squelch and message reset with the model, while the test frequency keeps its value.
    TestFre->RxFreq[1] = QStringLiteral("123.00000");
    EXPECT_TRUE(ApplyModelChoice(QStringLiteral("ZQ-410(VHF)"), QStringLiteral("136 - 174MHz"), offerSave(),
                                 newCommand()));
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(offers, 0) << "nothing to save";
    EXPECT_EQ(Document->modelBand().ModelName, QStringLiteral("ZQ-410(VHF)"));
    EXPECT_EQ(Document->modelBand().ModelCode, QStringLiteral("5918"));
    EXPECT_DOUBLE_EQ(Document->modelBand().ModelFreqLimitA, 300.0);
    EXPECT_DOUBLE_EQ(Document->modelBand().ModelFreqLimitB, 67.0);
    EXPECT_EQ(Document->modelBand().BandText, QStringLiteral("136 - 174MHz"));
    EXPECT_DOUBLE_EQ(Document->modelBand().BandLow, 136.0);
    EXPECT_DOUBLE_EQ(Document->modelBand().BandHigh, 174.0);
    EXPECT_EQ(Document->modelBand().ChannelCount, 16);
    // New runs last and already sees the new model with the default settings.
    EXPECT_EQ(newRuns, 1);
    EXPECT_EQ(modelAtNew, QStringLiteral("ZQ-410(VHF)"));
    EXPECT_EQ(bandAtNew, QStringLiteral("136 - 174MHz"));
    EXPECT_TRUE(funAtNew == TFun());
    EXPECT_TRUE(EnMsg->Line1.isEmpty());
    EXPECT_EQ(TestFre->RxFreq[1], QStringLiteral("123.00000"));
}

TEST_F(ModelTest, ModifiedDataAsksBeforeItIsClearedAndOffersToSaveItUnchanged)
{
    const struct
    {
        int clearAnswer;
        bool saveGoesOn;
        bool changed;
    } cases[] = {
        {ResultNo, true, false},
        {ScriptedMessages::Escape, true, false},
        {ResultYes, false, false}, // the save failed or its dialog was cancelled
        {ResultYes, true, true},
    };
    // Only Yes to clearing leads to the save offer, and the model changes only when that save goes
    // on.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.clearAnswer);
        SCOPED_TRACE(c.saveGoesOn);
        // Code 5917 is the UHF model on 450 - 470MHz, as the offer checks expect.
        useModel(QStringLiteral("5917"));
        SetFun(&TFun::SquelchLevel, 9);
        Document->setModified(true);
        messages.clear();
        messages.answer({c.clearAnswer});
        newRuns = 0;
        offers = 0;
        const bool changed = ApplyModelChoice(QStringLiteral("ZQ-410(VHF)"), QStringLiteral("150 - 174MHz"),
                                              offerSave(c.saveGoesOn), newCommand());
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.asked().at(0).caption, Language->Confirmation);
        EXPECT_EQ(messages.asked().at(0).text, Language->ClearData);
        EXPECT_EQ(messages.asked().at(0).type, 2);
        EXPECT_EQ(changed, c.changed);
        EXPECT_EQ(offers, c.clearAnswer == ResultYes ? 1 : 0);
        if (offers == 1) {
            // The save sees the codeplug as the user had it, not the new model's.
            EXPECT_EQ(modelAtOffer, QStringLiteral("ZQ-410(UHF)"));
            EXPECT_EQ(bandAtOffer, QStringLiteral("450 - 470MHz"));
            EXPECT_EQ(funAtOffer.SquelchLevel, 9);
        }
        EXPECT_EQ(newRuns, c.changed ? 1 : 0);
        EXPECT_EQ(Document->modelBand().ModelName, c.changed ? QStringLiteral("ZQ-410(VHF)") : QStringLiteral("ZQ-410(UHF)"));
        EXPECT_EQ(Document->modelBand().BandText, c.changed ? QStringLiteral("150 - 174MHz") : QStringLiteral("450 - 470MHz"));
        EXPECT_EQ(Fun->SquelchLevel, c.changed ? 5 : 9);
        // Neither ApplyModelChoice nor the recording New callback clears the flag.
        EXPECT_TRUE(Document->modified()) << "only the main window's New clears it";
    }
}

TEST_F(ModelTest, TheDialogChangesNothingUnlessConfirmed)
{
    for (bool confirm : {false, true}) {
        useModel(QStringLiteral("5917"));
        newRuns = 0;
        // The single shot runs once the modal dialog's event loop is going; model index 1 with
        // band index 0 gives 136 - 150MHz.
        QTimer::singleShot(0, [confirm] {
            auto *dialog = qobject_cast<TfModel *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            if (confirm) {
                dialog->cbCopmut->setCurrentIndex(1);
                dialog->cbPd->setCurrentIndex(0);
                QTest::mouseClick(dialog->btnOk, Qt::LeftButton);
            } else {
                QTest::mouseClick(dialog->btnCancel, Qt::LeftButton);
            }
        });
        const bool changed = RunModelChange(nullptr, offerSave(), newCommand());
        EXPECT_EQ(changed, confirm);
        EXPECT_EQ(newRuns, confirm ? 1 : 0);
        EXPECT_EQ(Document->modelBand().BandText, confirm ? QStringLiteral("136 - 150MHz") : QStringLiteral("450 - 470MHz"));
    }
}

} // namespace
