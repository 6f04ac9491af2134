/*
 * Drives the read, write and port dialogs, and the main window's read command, against simulated
 * radios while the fixture answers message boxes from a script. Each transfer dialog gets a
 * RadioBench factory preloaded with the programmed codeplug. The tests can then watch the frames
 * sent, the port state and the radio's memory while the dialog runs in real time. The checks cover
 * progress, self-closing, Cancel and its question, lost and unopenable ports, one Retry, verify
 * after write, refusal or normalising of bad values, port selection and the shipped language
 * files.
 */
#include "RadioCodeplug.h"
#include "RadioTestSupport.h"

#include "core/app/Globals.h"
#include "core/base/ShowMessage.h"
#include "core/base/TALL.h"
#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/Codeplug.h"
#include "core/i18n/LanguageTexts.h"
#include "core/i18n/TLanguage.h"
#include "core/radio/PortNames.h"
#include "core/radio/RadioRead.h"
#include "core/values/TFun.h"
#include "gui/radio/TfReadRadio.h"
#include "gui/radio/TfSetPort.h"
#include "gui/radio/TfWriteRadio.h"
#include "gui/widgets/FormLanguage.h"
#include "support/CoreFixture.h"
#include "support/DocumentEdits.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <cstring>
#include <memory>

namespace {

// This is the first handshake frame, so counting it in the bench log tells how many times a
// transfer began.
const QString WakeUp = QStringLiteral("02 50 52 4F 47 52 41 4D");

template <typename T>
T *child(QWidget *w, const char *name)
{
    // Looks a child up by object name; findChild yields null when no child has that name.
    return w->findChild<T *>(QString::fromLatin1(name));
}

class RadioDialogs : public CoreFixture
{
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        // Every test starts on COM1 with verify off, and the verify tests switch it on themselves.
        ALL->PortName = QStringLiteral("COM1");
        ALL->VerifyAfterWrite = false;
    }

    std::unique_ptr<RadioBench> radio(const RadioSim::Options &options = {})
    {
        // The bench runs in real time so the dialog's timers and bounds behave as in use, and the
        // radio starts with the programmed codeplug's memory.
        return std::make_unique<RadioBench>(RadioBench::Time::Real, options, TestCodeplug::Programmed().memory().bytes);
    }
    // The shipped English texts, as the program shows them with English chosen.
    void useEnglish()
    {
        // The copy must be in the application directory before LoadLanguageTexts runs; the tests
        // that compare literal English texts rely on it.
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZQ_SOURCE_DATA_DIR "/English.Ini"), ALL->AppDir + QStringLiteral("English.Ini")));
        ALL->LanguageName = QStringLiteral("English");
        ALL->LanguageIndex = 0;
        LoadLanguageTexts(ALL->LanguageName);
    }
};

TEST_F(RadioDialogs, ReadDialogReadsClosesByItselfAndLeavesTheReadToApply)
{
    auto bench = radio();
    TfReadRadio dialog(nullptr, bench->factory());
    auto *pBar = child<QProgressBar>(&dialog, "pBar");
    auto *btnOk = child<QPushButton>(&dialog, "btnOk");
    int highest = 0;
    bool okDisabledMeanwhile = false;
    // The handler records the highest progress value and whether OK was ever disabled while the
    // bar moved.
    QObject::connect(pBar, &QProgressBar::valueChanged, [&](int v) {
        highest = std::max(highest, v);
        okDisabledMeanwhile = okDisabledMeanwhile || !btnOk->isEnabled();
    });
    dialog.show();
    // The port opens as soon as the dialog shows, before OK is pressed.
    ASSERT_TRUE(WaitFor([&] { return dialog.portOpen(); }));
    EXPECT_TRUE(bench->portOpen());
    btnOk->click();
    ASSERT_TRUE(WaitFor([&] { return !dialog.isVisible(); }));
    EXPECT_TRUE(dialog.ReadDone());
    // 22 is the read progress maximum that the MemoryMap test expects of a 16-channel model.
    EXPECT_EQ(pBar->maximum(), 22);
    EXPECT_EQ(highest, 22);
    EXPECT_TRUE(okDisabledMeanwhile);
    EXPECT_EQ(messages.texts(), QStringList {Language->ReadOk});
    // The port is closed again once the dialog has closed itself.
    EXPECT_FALSE(bench->portOpen());
    // Applying the completed read is left to the caller; after it, the message line matches the
    // radio's.
    ASSERT_TRUE(ApplyRead(*Document, dialog.CompletedRead()));
    EXPECT_EQ(EnMsg->Line1, TestCodeplug::Programmed().message.Line1);
}

TEST_F(RadioDialogs, ReadOfABlankRadioNotesTheDefaultBandBeforeReadOk)
{
    // In this blank radio the memory image holds none of the programmed codeplug.
    RadioBench bench(RadioBench::Time::Real, {}, RadioMemory().bytes);
    TfReadRadio dialog(nullptr, bench.factory());
    dialog.show();
    ASSERT_TRUE(WaitFor([&] { return dialog.portOpen(); }));
    child<QPushButton>(&dialog, "btnOk")->click();
    ASSERT_TRUE(WaitFor([&] { return !dialog.isVisible(); }));
    ASSERT_NE(dialog.CompletedRead(), nullptr);
    // The band note comes before ReadOk and names the model and the default band.
    EXPECT_EQ(messages.texts(), (QStringList {Language->BandNotOffered.arg(QStringLiteral("ZQ-410(UHF)"),
                                                                          QStringLiteral("450 - 470MHz")),
                                              Language->ReadOk}));
}

TEST_F(RadioDialogs, CancelDuringAReadStopsTheTransferAndChangesNothing)
{
    auto bench = radio();
    TfReadRadio dialog(nullptr, bench->factory());
    const MemorySnapshot before = MemorySnapshot::take();
    dialog.show();
    ASSERT_TRUE(WaitFor([&] { return dialog.portOpen(); }));
    child<QPushButton>(&dialog, "btnOk")->click();
    // More than 20 logged frames means the transfer is under way when Cancel is pressed.
    ASSERT_TRUE(WaitFor([&] { return bench->log().size() > 20; }));
    child<QPushButton>(&dialog, "btnCancel")->click();
    EXPECT_FALSE(dialog.isVisible());
    // Cancel closes both the dialog and the port at once, without asking.
    EXPECT_FALSE(bench->portOpen());
    const qsizetype sent = bench->log().size();
    // The condition never holds, so this waits the full 300 ms for any late frame.
    WaitFor([] { return false; }, 300);
    EXPECT_EQ(bench->log().size(), sent) << "nothing more reaches the line";
    EXPECT_FALSE(dialog.ReadDone());
    EXPECT_FALSE(ApplyRead(*Document, dialog.CompletedRead()));
    // None of the document differs from the snapshot taken before the read began.
    EXPECT_EQ(MemorySnapshot::take(), before);
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(RadioDialogs, PortThatCannotBeOpenedIsNamedAndTheDialogCloses)
{
    Ports->setConfigured({{201, QStringLiteral("/nonexistent/tty0")}});
    ALL->PortName = QStringLiteral("COM201");
    // With no factory, this dialog has to open the device behind COM201 itself, and that device
    // does not exist.
    TfReadRadio dialog;
    dialog.show();
    ASSERT_TRUE(WaitFor([&] { return !dialog.isVisible(); }, 3000));
    EXPECT_EQ(messages.texts(),
              QStringList {Language->LPortError + QLatin1Char('\n')
                           + Language->PortOpenProblem.arg(QStringLiteral("COM201"), QStringLiteral("/nonexistent/tty0"),
                                                           Language->PortMissing)});
    Ports->setConfigured({});
}

TEST_F(RadioDialogs, VanishedPortIsToldAndTheDialogCloses)
{
    // The same loss is checked for a read and for a write: the bench vanishes after 20 frames, and
    // exactly those 20 are logged.
    for (bool write : {false, true}) {
        messages.clear();
        auto bench = radio();
        bench->vanishAfter(20);
        std::unique_ptr<TfTransferDialog> dialog;
        if (write)
            dialog = std::make_unique<TfWriteRadio>(nullptr, bench->factory());
        else
            dialog = std::make_unique<TfReadRadio>(nullptr, bench->factory());
        dialog->show();
        ASSERT_TRUE(WaitFor([&] { return dialog->portOpen(); }));
        child<QPushButton>(dialog.get(), "btnOk")->click();
        ASSERT_TRUE(WaitFor([&] { return !dialog->isVisible(); }, 5000)) << write;
        // The message names both the port and the device that the mapping gives for number 1.
        EXPECT_EQ(messages.texts(), QStringList {Language->PortLost.arg(QStringLiteral("COM1"), PortDevicePath(*Ports, 1))})
            << write;
        EXPECT_EQ(bench->log().size(), 20) << write;
    }
}

TEST_F(RadioDialogs, WriteDialogStaysOpenForAnotherWrite)
{
    TestCodeplug::Programmed().load();
    auto bench = radio();
    TfWriteRadio dialog(nullptr, bench->factory());
    auto *btnOk = child<QPushButton>(&dialog, "btnOk");
    dialog.show();
    ASSERT_TRUE(WaitFor([&] { return dialog.portOpen(); }));
    btnOk->click();
    ASSERT_TRUE(WaitFor([&] { return !messages.texts().isEmpty(); }));
    EXPECT_EQ(messages.texts(), QStringList {Language->WriteOk});
    // After WriteOk the dialog stays open, OK is enabled again and the bar is back at 0, ready for
    // another write.
    ASSERT_TRUE(WaitFor([&] { return btnOk->isEnabled(); }));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.WriteDone());
    EXPECT_EQ(child<QProgressBar>(&dialog, "pBar")->value(), 0);
    dialog.close();
}

// Stopping a write half way leaves the radio partly written, so Cancel, Escape and the close
// button ask first; before records go out and after the write they close at once.
TEST_F(RadioDialogs, CancelDuringAWriteAsksFirst)
{
    // Cancel and Escape raise the same question. No keeps the write going and Yes stops it, while
    // closing the question without an answer behaves like No.
    enum class How { Button, Escape, CloseButton };
    const struct
    {
        const char *what;
        How how;
        int answer;
        bool stops;
    } cases[] = {
        {"Cancel, then No", How::Button, ResultNo, false},
        {"Cancel, then Yes", How::Button, ResultYes, true},
        {"Escape, then Yes", How::Escape, ResultYes, true},
        {"close button, then closed without answer", How::CloseButton, ScriptedMessages::Escape, false},
    };
    TestCodeplug::Programmed().load();
    for (const auto &c : cases) {
        messages.clear();
        auto bench = radio();
        TfWriteRadio dialog(nullptr, bench->factory());
        dialog.show();
        ASSERT_TRUE(WaitFor([&] { return dialog.portOpen(); })) << c.what;
        child<QPushButton>(&dialog, "btnOk")->click();
        // Waiting for the writing stage and more than 20 frames places the cancel among the
        // records.
        ASSERT_TRUE(WaitFor([&] { return dialog.stage() == TransferStage::Writing && bench->log().size() > 20; }))
            << c.what;
        // The answer is queued before the click or key that raises the question.
        messages.answer({c.answer});
        switch (c.how) {
        case How::Button:
            child<QPushButton>(&dialog, "btnCancel")->click();
            break;
        case How::Escape:
            QTest::keyClick(&dialog, Qt::Key_Escape);
            break;
        case How::CloseButton:
            dialog.close();
            break;
        }
        ASSERT_FALSE(messages.texts().isEmpty()) << c.what;
        EXPECT_EQ(messages.texts().first(), Language->WriteCancel) << c.what;
        // An answer that stops the write closes the dialog and the port on the spot and leaves the
        // write undone.
        if (c.stops) {
            EXPECT_FALSE(dialog.isVisible()) << c.what;
            EXPECT_FALSE(bench->portOpen()) << c.what;
            EXPECT_FALSE(dialog.WriteDone()) << c.what;
            continue;
        }
        EXPECT_TRUE(dialog.isVisible()) << c.what;
        // When the write goes on, WriteCancel is followed by WriteOk, and Cancel after the end
        // closes without a question.
        ASSERT_TRUE(WaitFor([&] { return dialog.WriteDone(); })) << c.what << ": the write goes on to the end";
        EXPECT_EQ(messages.texts(), (QStringList {Language->WriteCancel, Language->WriteOk})) << c.what;
        ASSERT_TRUE(WaitFor([&] { return child<QPushButton>(&dialog, "btnOk")->isEnabled(); }));
        messages.clear();
        child<QPushButton>(&dialog, "btnCancel")->click();
        EXPECT_FALSE(dialog.isVisible()) << c.what << ": after the write Cancel closes at once";
        EXPECT_TRUE(messages.texts().isEmpty()) << c.what;
    }
}

struct SilentOnce
{
    bool write;
    long silentAt; // the command the radio leaves unanswered, once
};

// This fixture adds the SilentOnce parameter to the dialog fixture.
class RadioSilentOnce : public RadioDialogs, public ::testing::WithParamInterface<SilentOnce>
{
};

// A radio that falls silent at an acknowledge exchange: the dialog offers Retry and Cancel
// once the acknowledge's bound has passed, and Retry transfers everything from the wake-up.
TEST_P(RadioSilentOnce, AtAnAcknowledgeTheDialogOffersRetryAndRetryWorks)
{
    const SilentOnce c = GetParam();
    RadioSim::Options options;
    options.silentAt = c.silentAt;
    auto bench = radio(options);
    TestCodeplug::Programmed().load();
    std::unique_ptr<TfTransferDialog> dialog;
    if (c.write)
        dialog = std::make_unique<TfWriteRadio>(nullptr, bench->factory());
    else
        dialog = std::make_unique<TfReadRadio>(nullptr, bench->factory());
    auto *btnOk = child<QPushButton>(dialog.get(), "btnOk");
    // Retry is queued ahead of time to answer the ComError question that the silence raises.
    messages.answer({ResultRetry});
    dialog->show();
    ASSERT_TRUE(WaitFor([&] { return dialog->portOpen(); }));
    btnOk->click();
    const QString done = c.write ? Language->WriteOk : Language->ReadOk;
    ASSERT_TRUE(WaitFor([&] { return messages.texts().contains(done); }, 15000))
        << messages.texts().join(QLatin1Char('|')).toStdString();
    // Exactly two messages appear: the RetryCancel question and the final OK.
    ASSERT_EQ(messages.count(), 2);
    EXPECT_EQ(messages.asked().first().text, Language->ComError);
    EXPECT_EQ(messages.asked().first().type, int(MsgRetryCancel));
    EXPECT_EQ(bench->log().count(WakeUp), 2) << "Retry starts again from the wake-up";
    if (c.write) {
        EXPECT_TRUE(static_cast<TfWriteRadio *>(dialog.get())->WriteDone());
        dialog->close();
    } else {
        ASSERT_TRUE(WaitFor([&] { return !dialog->isVisible(); }));
        const auto *read = static_cast<TfReadRadio *>(dialog.get());
        EXPECT_TRUE(read->ReadDone());
        ASSERT_TRUE(ApplyRead(*Document, read->CompletedRead()));
        EXPECT_EQ(EnMsg->Line1, TestCodeplug::Programmed().message.Line1);
    }
}

// Each test name joins the direction and the silent command, as in Read3 or Write3.
INSTANTIATE_TEST_SUITE_P(Acknowledges, RadioSilentOnce,
                         ::testing::Values(SilentOnce {false, 3}, SilentOnce {false, 5}, SilentOnce {true, 3}),
                         [](const auto &info) {
                             return std::string(info.param.write ? "Write" : "Read") + std::to_string(info.param.silentAt);
                         });

struct VerifyCase
{
    const char *what;
    // -1 leaves the radio's memory intact, and 0x10, channel 1's record, is corrupted with the
    // 0x30 mask.
    int corruptAddress;
    QStringList differences;
};

// Verify follows the write at once; one message tells both results.
TEST_F(RadioDialogs, WriteDialogVerifiesWhatItWroteWhenAskedAndStaysReadyForAnotherWrite)
{
    const VerifyCase cases[] = {
        {"clean", -1, {}},
        {"channel 1 stored wrongly", 0x10, {Language->VerifyChannel.arg(1)}},
    };
    for (const VerifyCase &c : cases) {
        messages.clear();
        TestCodeplug::Programmed().load();
        ALL->VerifyAfterWrite = true;
        RadioSim::Options options;
        options.corruptAddress = c.corruptAddress;
        options.corruptXor = 0x30;
        auto bench = radio(options);
        TfWriteRadio dialog(nullptr, bench->factory());
        auto *btnOk = child<QPushButton>(&dialog, "btnOk");
        auto *chVerify = child<QCheckBox>(&dialog, "chVerify");
        ASSERT_NE(chVerify, nullptr);
        EXPECT_TRUE(chVerify->isChecked()) << "the option as SysInfo.Ini keeps it";
        dialog.show();
        ASSERT_TRUE(WaitFor([&] { return dialog.portOpen(); }));
        const MemorySnapshot before = MemorySnapshot::take();
        btnOk->click();
        ASSERT_TRUE(WaitFor([&] { return messages.count() >= 1 && btnOk->isEnabled(); }, 15000)) << c.what;
        ASSERT_EQ(messages.count(), 1) << c.what << ": one result at the end";
        ASSERT_EQ(dialog.Differences().size(), c.differences.size()) << c.what;
        const QString verdict = c.differences.isEmpty()
                                    ? Language->VerifyOk
                                    : Language->VerifyError + QLatin1Char('\n') + dialog.Differences().join(QLatin1Char('\n'));
        EXPECT_EQ(messages.texts().first(), Language->WriteOk + QLatin1Char('\n') + verdict) << c.what;
        if (!c.differences.isEmpty()) {
            EXPECT_TRUE(dialog.Differences().first().startsWith(c.differences.first())) << c.what;
        }
        // The read-back only compares, so the document still equals the snapshot taken before the
        // write.
        EXPECT_EQ(MemorySnapshot::take(), before) << c.what << ": the read-back changes nothing in memory";
        EXPECT_TRUE(dialog.isVisible());

        // Another write, this time without verifying.
        chVerify->setChecked(false);
        // Unchecking the box changes ALL->VerifyAfterWrite at once.
        EXPECT_FALSE(ALL->VerifyAfterWrite);
        messages.clear();
        const qsizetype frames = bench->log().size();
        btnOk->click();
        ASSERT_TRUE(WaitFor([&] { return !messages.texts().isEmpty() && btnOk->isEnabled(); })) << c.what;
        EXPECT_EQ(messages.texts(), QStringList {Language->WriteOk}) << c.what;
        // The 52 frames are exactly those ExpectedWriteHeaders lists: the handshake, 24 records of
        // two frames each and the closing frame. Any read-back would add more.
        EXPECT_EQ(bench->log().size(), frames + 52) << c.what << ": no read-back";
        dialog.close();
    }
}

TEST_F(RadioDialogs, CancelDuringTheVerifyReportsWrittenButNotVerified)
{
    TestCodeplug::Programmed().load();
    ALL->VerifyAfterWrite = true;
    auto bench = radio();
    TfWriteRadio dialog(nullptr, bench->factory());
    dialog.show();
    ASSERT_TRUE(WaitFor([&] { return dialog.portOpen(); }));
    child<QPushButton>(&dialog, "btnOk")->click();
    // More than 60 frames in the verifying stage means the 52-frame write has ended and the
    // read-back has begun.
    ASSERT_TRUE(WaitFor([&] { return dialog.stage() == TransferStage::Verifying && bench->log().size() > 60; }, 15000));
    child<QPushButton>(&dialog, "btnCancel")->click();
    EXPECT_EQ(messages.texts(), QStringList {Language->WriteOk + QLatin1Char('\n') + Language->VerifyNotDone});
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(bench->portOpen());
    // The write counts as done even though the verify was cut short.
    EXPECT_TRUE(dialog.WriteDone());
}

TEST_F(RadioDialogs, VerifyIsOnUnlessTheUserTurnedItOff)
{
    // A default-constructed TALL has verify on.
    EXPECT_TRUE(TALL().VerifyAfterWrite) << "a new installation verifies";
    ALL->VerifyAfterWrite = true;
    TfWriteRadio dialog(nullptr, radio()->factory());
    EXPECT_TRUE(child<QCheckBox>(&dialog, "chVerify")->isChecked());
}

TEST_F(RadioDialogs, WriteDialogRefusesValuesTheRadioCannotTakeBeforeSendingAnything)
{
    TestCodeplug::Programmed().load();
    Channel far = Document->channel(2).value();
    // Frequencies are kept in tens of hertz, so 70000000 shows as 700.00000, beyond the 650.00000
    // limit.
    far.rx = 70000000;
    Document->setChannel(2, far);
    SetFun(&TFun::SquelchLevel, 12);
    useEnglish();
    auto bench = radio();
    TfWriteRadio dialog(nullptr, bench->factory());
    dialog.show();
    ASSERT_TRUE(WaitFor([&] { return dialog.portOpen(); }));
    // A Yes is queued but never used, because the checker shows information rather than asking.
    messages.answer({ResultYes});
    child<QPushButton>(&dialog, "btnOk")->click();
    WaitFor([] { return false; }, 300);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.asked().first().type, int(MsgInformation)) << "refused, not asked";
    EXPECT_EQ(messages.texts().first(),
              Language->CheckError
                  + QStringLiteral("\nSquelch level: stored value 12 is none of the 10 choices 0, 1 … 9"
                                   "\nChannel 2, RX Frequency: 700.00000 is outside 300.00000 .. 650.00000"));
    // Nothing was sent and the bad value stays, while OK remains enabled for another try.
    EXPECT_TRUE(bench->log().isEmpty());
    EXPECT_FALSE(dialog.WriteDone());
    EXPECT_EQ(Fun->SquelchLevel, 12);
    EXPECT_TRUE(child<QPushButton>(&dialog, "btnOk")->isEnabled());
    dialog.close();
}

TEST_F(RadioDialogs, WriteDialogNormalisesSettingsOnlyWhenTheUserAgrees)
{
    TestCodeplug::Programmed().load();
    SetFun(&TFun::SquelchLevel, 12);
    SetFun(&TFun::Alarm, 3);
    // The document is unmodified before the write, so any change of the flag comes from the
    // normalising.
    Document->setModified(false);
    useEnglish();
    auto bench = radio();
    TfWriteRadio dialog(nullptr, bench->factory());
    auto *btnOk = child<QPushButton>(&dialog, "btnOk");
    dialog.show();
    ASSERT_TRUE(WaitFor([&] { return dialog.portOpen(); }));
    // Each setting is named as the function settings window names it, with what it becomes.
    const QString question =
        Language->CheckNormalize
        + QStringLiteral("\nSquelch level: stored value 12 is none of the 10 choices 0, 1 … 9; it becomes 5"
                         "\nIncept Alarm: stored value 3 is none of the 2 choices Off, On; it becomes On");

    // On the first answer, No, the question is the only message and no frame is sent.
    messages.answer({ResultNo});
    btnOk->click();
    WaitFor([] { return false; }, 300);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.asked().first().type, int(MsgYesNo));
    EXPECT_EQ(messages.texts().first(), question);
    EXPECT_TRUE(bench->log().isEmpty());
    EXPECT_EQ(Fun->SquelchLevel, 12);
    EXPECT_FALSE(Document->modified());

    messages.clear();
    // On Yes, the same question is asked again and the write follows it.
    messages.answer({ResultYes});
    btnOk->click();
    ASSERT_TRUE(WaitFor([&] { return messages.count() >= 2 && btnOk->isEnabled(); }));
    EXPECT_EQ(messages.texts(), (QStringList {question, Language->WriteOk}));
    EXPECT_EQ(Fun->SquelchLevel, 5);
    EXPECT_EQ(Fun->Alarm, 1);
    EXPECT_TRUE(Document->modified()) << "the settings in memory changed";
    // The values reached the radio: 0x3C1 lies in settings A at 0x3C0, and 0x2B8 lies in settings
    // B at 0x2B0.
    EXPECT_EQ(bench->memory().at(0x3C1), 5);
    EXPECT_EQ(bench->memory().at(0x2B8), 1);
    dialog.close();
    // The mending is a step of the edit history: undone, the settings are the user's again.
    ASSERT_EQ(Document->undoStack().count(), 1);
    EXPECT_EQ(Document->undoStack().undoText(), Language->StepFunctionSettings);
    Document->undoStack().undo();
    EXPECT_EQ(Fun->SquelchLevel, 12);
    EXPECT_FALSE(Document->modified());
}

TEST_F(RadioDialogs, PortDialogSelectsThePortInUseAndShowsItsDevice)
{
    SimulatedRadio first;
    SimulatedRadio second;
    ASSERT_TRUE(first.started() && second.started());
    Ports->setConfigured({{212, first.device()}, {203, second.device()}});
    QStringList present;
    ListSerialPorts(&present, Ports->all());
    ASSERT_FALSE(present.isEmpty());
    // A name that matches no entry exactly (letter case counts) selects the first entry.
    const struct
    {
        const char *portName;
        QString selected;
    } cases[] = {{"COM212", QStringLiteral("COM212")}, {"COM203", QStringLiteral("COM203")},
                 {"com212", present.first()}, {"COM9999", present.first()}};
    // com212 differs from an entry only in letter case and COM9999 is not listed, so both fall
    // back to the first port present.
    for (const auto &c : cases) {
        ALL->PortName = QString::fromLatin1(c.portName);
        TfSetPort dialog;
        dialog.show();
        auto *cbCom = child<QComboBox>(&dialog, "cbCom");
        EXPECT_EQ(cbCom->currentText(), c.selected) << c.portName;
        // The combo box lists exactly the ports that ListSerialPorts found.
        EXPECT_EQ(cbCom->count(), present.size());
        // The device label follows the selected entry.
        EXPECT_EQ(child<QLabel>(&dialog, "lbDevice")->text(), PortDevicePath(*Ports, PortNumberOf(c.selected)));
        EXPECT_FALSE(child<QLabel>(&dialog, "lbNoPermission")->isVisible());
        child<QPushButton>(&dialog, "btnCancel")->click();
        EXPECT_EQ(ALL->PortName, QString::fromLatin1(c.portName)) << "Cancel changes nothing";
    }
    TfSetPort dialog;
    dialog.show();
    EXPECT_EQ(child<QLabel>(&dialog, "lbName")->text(), QStringLiteral("Port:")) << "the built-in caption, no language file";
    auto *cbCom = child<QComboBox>(&dialog, "cbCom");
    cbCom->setCurrentIndex(cbCom->findText(QStringLiteral("COM212")));
    child<QPushButton>(&dialog, "btnOk")->click();
    // OK stores the chosen name in ALL->PortName.
    EXPECT_EQ(ALL->PortName, QStringLiteral("COM212"));
    Ports->setConfigured({});
}

TEST_F(RadioDialogs, ShippedLanguageFilesHoldEveryKeyAndRelabelTheDialogs)
{
    auto bench = radio();
    TfReadRadio read(nullptr, bench->factory());
    TfWriteRadio write(nullptr, bench->factory());
    TfSetPort port;
    const struct
    {
        QWidget *dialog;
        // Only the port dialog is checked with translateItems set.
        bool translateItems;
        const char *chineseCaption;
    } dialogs[] = {{&read, false, "从对讲机读取数据"}, {&write, false, "向对讲机写入数据"}, {&port, true, "通信端口"}};
    for (const auto &d : dialogs) {
        for (const char *file : {"English.Ini", "Chinese.Ini"}) {
            const QString path = QStringLiteral(ZQ_SOURCE_DATA_DIR "/") + QString::fromLatin1(file);
            // Every key the dialog needs must be present in both shipped files.
            const QStringList missing = MissingLanguageKeys(d.dialog, d.translateItems, path);
            EXPECT_TRUE(missing.isEmpty()) << file << ": " << missing.join(QLatin1Char(' ')).toStdString();
        }
        ApplyFormLanguageFile(d.dialog, QStringLiteral(ZQ_SOURCE_DATA_DIR "/Chinese.Ini"), d.translateItems);
        EXPECT_EQ(d.dialog->windowTitle(), QString::fromUtf8(d.chineseCaption));
        // The Cancel button carries the same Chinese text in all three dialogs.
        EXPECT_EQ(child<QPushButton>(d.dialog, "btnCancel")->text(), QStringLiteral("取消(&C)"));
    }
}

} // namespace

#include "core/codeplug/ChannelTable.h"
#include "gui/app/ProgramMenu.h"
#include "gui/app/TfMainFrm.h"
#include "gui/radio/RadioCommands.h"
#include "support/DocumentEdits.h"

#include <QAction>
#include <QStatusBar>
#include <QTimer>

namespace {

TEST_F(RadioDialogs, MainWindowReadsTheSimulatedRadioThroughItsCommand)
{
    const TestCodeplug radioCodeplug = TestCodeplug::Programmed();
    // The simulated radio holds the programmed memory and is reached through a run-only port
    // mapping.
    SimulatedRadio radio({}, radioCodeplug.memory().bytes);
    ASSERT_TRUE(radio.started());
    ALL->PortName = QStringLiteral("COM1");
    const QString port = UseSimulatedPort(*Ports, *ALL, radio.device());
    TfMainFrm window;
    WireRadioCommands(window);
    window.show();
    ASSERT_TRUE(WaitFor([&] { return window.fChInfo != nullptr; }));
    EXPECT_EQ(ALL->PortName, port) << "the simulated port is among the ports present";
    // Status panel 3 ends with the text of the simulated-port label.
    EXPECT_TRUE(window.Panels[3]->text().endsWith(window.lSimulated->text()));
    // An old file name is set so that the read's clearing of it can be observed.
    Document->setFileName(QStringLiteral("/tmp/old.dat"));

    // Ok in the read dialog once it is up; it closes by itself after the read.
    QTimer poll;
    // The read dialog is modal while command 20 runs, so a timer clicks OK from within it, and the
    // "clicked" property keeps that to one click per dialog.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *dialog = qobject_cast<TfReadRadio *>(QApplication::activeModalWidget())) {
            auto *ok = child<QPushButton>(dialog, "btnOk");
            if (ok->isEnabled() && dialog->portOpen() && !dialog->property("clicked").toBool()) {
                dialog->setProperty("clicked", true);
                ok->click();
            }
        }
    });
    poll.start(50);
    window.ExecuteCommand(20);
    poll.stop();
    EXPECT_EQ(messages.texts(), QStringList {Language->ReadOk});
    // A read leaves the document unnamed and modified.
    EXPECT_TRUE(Document->fileName().isEmpty());
    EXPECT_TRUE(Document->modified());
    EXPECT_EQ(EnMsg->Line1, radioCodeplug.message.Line1);
    EXPECT_EQ(Channels->shownText(1, ColRx), QStringLiteral("462.56250"));

    // The read is one step of the edit history: undone, the codeplug is the one before it.
    EXPECT_EQ(window.nUndo->text(), QStringLiteral("&Undo ") + Language->StepReadFromRadio);
    // After command 38 the first row, the message line and the modified flag are as they were
    // before the read; command 39 brings the read back.
    window.ExecuteCommand(38);
    EXPECT_TRUE(Channels->shownText(1, ColRx).isEmpty());
    EXPECT_NE(EnMsg->Line1, radioCodeplug.message.Line1);
    EXPECT_FALSE(Document->modified());
    window.ExecuteCommand(39);
    EXPECT_EQ(Channels->shownText(1, ColRx), QStringLiteral("462.56250"));
    EXPECT_EQ(EnMsg->Line1, radioCodeplug.message.Line1);
    EXPECT_TRUE(Document->modified());
    // Forgetting the simulated port restores COM1, which was set before the mapping was made.
    ForgetSimulatedPort(*Ports, *ALL);
    EXPECT_EQ(ALL->PortName, QStringLiteral("COM1"));
    window.hide();
}

} // namespace
