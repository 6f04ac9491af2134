// The codeplug document: every change comes through it and is announced.

#include "core/app/Globals.h"
#include "core/base/TALL.h"
#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/Codeplug.h"
#include "core/codeplug/CodeplugEdit.h"
#include "core/i18n/TLanguage.h"
#include "core/values/TFrqList.h"
#include "core/values/TMacList.h"
#include "core/values/TMacType.h"
#include "support/CoreFixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using Range = QList<QVariant>;

// The argument list a channelsChanged emission records, its first and last channel number, so it
// can be compared with what the spy caught.
Range range(int first, int last)
{
    return {first, last};
}

class CodeplugDocument : public CoreFixture
{
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        // The spy is made after the base SetUp, so changes the fixture makes while setting up are
        // not counted.
        channels = std::make_unique<QSignalSpy>(Document, &Codeplug::channelsChanged);
    }

    // The distinct channel ranges announced since the last call.
    QList<Range> announced()
    {
        QList<Range> seen;
        // Repeated ranges are kept once in first-seen order; two emissions of (5, 5) give one
        // entry.
        for (const Range &r : *channels)
            if (!seen.contains(r))
                seen.append(r);
        // Clearing the spy makes each call report only what happened since the previous one.
        channels->clear();
        return seen;
    }

    std::unique_ptr<QSignalSpy> channels;
    // Every field of this channel holds a non-default value; its RX of 45500000 shows as
    // 455.00000.
    const Channel five {45500000, 45600000, Tone::ctcss(885), Tone::dcs(0x023, true), 1, 0, 1, 1, 0};
};

TEST_F(CodeplugDocument, ChannelsComeAndGoAsValuesAndEveryChangeIsAnnounced)
{
    EXPECT_FALSE(Document->channel(5));
    Document->setChannel(5, five);
    EXPECT_EQ(Document->channel(5), five);
    EXPECT_EQ(Channels->shownText(5, ColRx), QStringLiteral("455.00000")) << "the channel window's rows show it";
    EXPECT_EQ(announced(), QList<Range> {range(5, 5)});

    Document->setChannel(5, std::nullopt);
    EXPECT_FALSE(Document->channel(5));
    // Once the channel is removed, its row's number cell has no text.
    EXPECT_FALSE(!Channels->valueText(5, ColNumber).isEmpty());
    EXPECT_EQ(announced(), QList<Range> {range(5, 5)});

    Document->setChannel(16, five);
    announced();
    // With this model's 16 channels, clearing announces the whole range 1 .. 16 once instead of
    // once per channel.
    Document->clearChannels(Document->modelBand().ChannelCount);
    EXPECT_FALSE(Document->channel(16));
    EXPECT_EQ(announced(), QList<Range> {range(1, 16)}) << "clearing is one announcement";
}

TEST_F(CodeplugDocument, OnlyRealChangesOfChannelsThatExistAreAnnouncedAndTheRowsOnlyShowThem)
{
    Document->setChannel(3, five);
    announced();
    Document->setChannel(3, five);
    EXPECT_TRUE(announced().isEmpty()) << "the same channel again is no change";
    // Numbers below 1 or above the channel count are ignored: nothing is stored and nothing is
    // announced.
    for (int outside : {0, -1, Document->modelBand().ChannelCount + 1}) {
        Document->setChannel(outside, five);
        EXPECT_FALSE(Document->channel(outside)) << outside;
    }
    EXPECT_TRUE(announced().isEmpty());
    EXPECT_EQ(Document->channels().size(), Document->modelBand().ChannelCount);

    ChannelTexts chinese = Channels->texts();
    chinese.power = QStringList {QStringLiteral("低"), QStringLiteral("高")};
    // Only the table's display texts change; power index 1 now shows as 高 without any channel
    // change being announced.
    Channels->setTexts(chinese);
    EXPECT_TRUE(announced().isEmpty()) << "the table's texts are not codeplug data";
    EXPECT_EQ(Document->channel(3)->power, 1);
    EXPECT_EQ(Channels->shownText(3, ColPower), QStringLiteral("高"));
    Channel changed = five;
    changed.power = 0;
    Document->setChannel(3, changed);
    // The row reads the new power through the replaced texts, so 0 shows 低.
    EXPECT_EQ(Channels->shownText(3, ColPower), QStringLiteral("低"));
    EXPECT_EQ(announced(), QList<Range> {range(3, 3)});
}

TEST_F(CodeplugDocument, SettingsMessageModifiedAndFileNameAreAnnouncedOnlyWhenTheyChange)
{
    QSignalSpy fun(Document, &Codeplug::funChanged);
    QSignalSpy message(Document, &Codeplug::messageChanged);
    QSignalSpy modified(Document, &Codeplug::modifiedChanged);

    TFun f = Document->fun();
    Document->setFun(f);
    // Setting settings equal to the current ones emits nothing.
    EXPECT_EQ(fun.count(), 0);
    f.SquelchLevel = 2;
    Document->setFun(f);
    EXPECT_EQ(fun.count(), 1);
    EXPECT_EQ(Fun->SquelchLevel, 2) << "Fun names the document's settings";

    TEnMsg m;
    m.Line1 = QStringLiteral("HELLO");
    Document->setMessage(m);
    EXPECT_EQ(message.count(), 1);
    EXPECT_EQ(EnMsg->Line1, QStringLiteral("HELLO"));

    Document->resetSettings();
    EXPECT_EQ(Document->fun(), TFun());
    EXPECT_TRUE(Document->message().Line1.isEmpty());
    // resetSettings emits one funChanged and one messageChanged, taking each count from 1 to 2.
    EXPECT_EQ(fun.count(), 2);
    EXPECT_EQ(message.count(), 2);

    Document->setModified(true);
    Document->setModified(true);
    Document->setModified(false);
    // The second setModified(true) is no change, so true then false gives two emissions.
    ASSERT_EQ(modified.count(), 2);
    EXPECT_EQ(modified.at(0).at(0).toBool(), true);
    EXPECT_EQ(modified.at(1).at(0).toBool(), false);

    QSignalSpy fileName(Document, &Codeplug::fileNameChanged);
    Document->setFileName(QStringLiteral("/tmp/a.dat"));
    Document->setFileName(QStringLiteral("/tmp/a.dat"));
    Document->setFileName(QString());
    // The repeated name is no change, so setting it, repeating it and clearing it gives two
    // emissions.
    ASSERT_EQ(fileName.count(), 2);
    EXPECT_EQ(fileName.at(0).at(0).toString(), QStringLiteral("/tmp/a.dat"));
    EXPECT_TRUE(Document->fileName().isEmpty());
}

TEST_F(CodeplugDocument, ModelAndBandChangeThroughTheDocumentWithTheirLimits)
{
    QSignalSpy changed(Document, &Codeplug::modelChanged);
    const TMacType *vhf = MacList->FindByCode(QStringLiteral("5918"));
    ASSERT_NE(vhf, nullptr);
    Document->setModel(vhf, vhf->Bands.last());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(Document->modelBand().CurrentModel, vhf);
    EXPECT_EQ(Document->modelBand().ModelCode, vhf->Code);
    EXPECT_EQ(Document->modelBand().ChannelCount, vhf->ChannelCount);
    EXPECT_EQ(Document->modelBand().BandText, vhf->Bands.last());
    // The band's low and high limits come from parsing the band text.
    EXPECT_LT(Document->modelBand().BandLow, Document->modelBand().BandHigh) << "the band's limits are read from its text";

    Document->setBand(vhf->Bands.last());
    // Setting the band already in place emits nothing.
    EXPECT_EQ(changed.count(), 1) << "the same band is no change";
    Document->setBand(vhf->Bands.first());
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(Document->modelBand().BandText, vhf->Bands.first());

    // The third argument overrides the code stored, while CurrentModel stays the type found for
    // 5918.
    Document->setModel(vhf, vhf->DefaultBand, QStringLiteral("5919"));
    EXPECT_EQ(Document->modelBand().ModelCode, QStringLiteral("5919")) << "the code a file or radio carries is kept";
    EXPECT_EQ(Document->modelBand().CurrentModel, vhf);
}

TEST_F(CodeplugDocument, ApplyingADecodedCodeplugReplacesItWhole)
{
    Document->setChannel(2, five);
    CodeplugImage image;
    // Band index 0 of the VHF model; the image holds 16 channel places, and only the first is set.
    SetImageModel(image, *MacList->FindByCode(QStringLiteral("5918")), 0, *FrqList);
    image.channels.resize(16);
    image.channels[0] = five;
    image.fun.SquelchLevel = 7;
    image.message.Line2 = QStringLiteral("SECOND");
    announced();

    Document->apply(image);
    EXPECT_EQ(Document->modelBand().ModelCode, QStringLiteral("5918"));
    EXPECT_EQ(Document->modelBand().BandText, image.bandText);
    EXPECT_EQ(Document->channel(1), five);
    // apply replaces everything, so channel 2, set before but absent from the image, is removed.
    EXPECT_FALSE(Document->channel(2)) << "channels the image does not hold go";
    EXPECT_EQ(Fun->SquelchLevel, 7);
    EXPECT_EQ(EnMsg->Line2, QStringLiteral("SECOND"));
    EXPECT_TRUE(announced().contains(range(1, 16)));
}

} // namespace

TEST_F(CodeplugDocument, EditStepsUndoAndRedoWholeAndTheSavedStepClearsTheFlag)
{
    Document->setModified(false);
    TFun quiet = Document->fun();
    quiet.SquelchLevel = 7;
    {
        // Edits made while the outer step is open, including those of the nested inner step,
        // become one undo step when it closes at the end of its scope.
        CodeplugEdit step(*Document, {&TLanguage::StepBatchEdit});
        Document->setChannel(5, five);
        {
            CodeplugEdit inner(*Document, {&TLanguage::StepEditChannel, {QStringLiteral("6")}});
            Document->setChannel(6, five);
        }
        Document->setFun(quiet);
    }
    { CodeplugEdit nothing(*Document, {&TLanguage::StepFunctionSettings}); }

    QUndoStack &history = Document->undoStack();
    ASSERT_EQ(history.count(), 1) << "nested steps are one, and a step that changed nothing is none";
    EXPECT_EQ(history.undoText(), Language->StepBatchEdit);
    EXPECT_TRUE(Document->modified());

    announced();
    history.undo();
    EXPECT_FALSE(Document->channel(5));
    EXPECT_FALSE(Document->channel(6));
    EXPECT_NE(Document->fun().SquelchLevel, 7);
    // setModified(false) before the step marked that state as saved, so undoing back to it clears
    // the flag.
    EXPECT_FALSE(Document->modified()) << "back at the saved state";
    // Only channels 5 and 6 changed, so undo announces just those two, in that order.
    EXPECT_EQ(announced(), (QList<Range> {range(5, 5), range(6, 6)})) << "only the channels that changed";

    history.redo();
    EXPECT_EQ(Document->channel(5), five);
    EXPECT_EQ(Document->channel(6), five);
    EXPECT_EQ(Document->fun().SquelchLevel, 7);
    EXPECT_TRUE(Document->modified());

    // Marking the document saved after the redo makes the later state the saved one.
    Document->setModified(false); // saved here
    history.undo();
    EXPECT_TRUE(Document->modified()) << "the saved state is now the later one";
    history.redo();
    EXPECT_FALSE(Document->modified());
}

namespace {

TEST_F(CodeplugDocument, StepsOfOneSeriesAreOneAndASeriesBackWhereItBeganLeavesNone)
{
    QUndoStack &history = Document->undoStack();
    Channel low = five;
    low.power = 0;
    Channel narrow = five;
    narrow.width = 1;
    Document->setChannel(5, five);
    Document->setModified(false);
    const auto edit = [](const Channel &c) {
        CodeplugEdit step(*Document, {&TLanguage::StepEditChannel, {QStringLiteral("5")}});
        Document->setChannel(5, c);
    };

    Document->beginEditSeries();
    edit(low);
    edit(narrow);
    // Both edits of the series merge into one step named after them, which undoes to channel 5 as
    // it was when the series began.
    Document->endEditSeries();
    ASSERT_EQ(history.count(), 1);
    EXPECT_EQ(history.undoText(), Language->StepEditChannel.arg(5));
    history.undo();
    EXPECT_EQ(Document->channel(5), five) << "the step goes back to where the series began";
    EXPECT_FALSE(Document->modified());
    history.redo();
    EXPECT_EQ(Document->channel(5), narrow);

    // A later series never joins an earlier one, and one that ends where it began is no step.
    Document->beginEditSeries();
    edit(low);
    // The first edit of the open series already makes step 2, before any endEditSeries.
    EXPECT_EQ(history.count(), 2);
    Document->beginEditSeries();
    edit(narrow);
    edit(low);
    Document->endEditSeries();
    EXPECT_EQ(Document->channel(5), low);
    // The second series went from low to narrow and back to low, so it ends where it began and
    // leaves no step.
    EXPECT_EQ(history.count(), 2);
    EXPECT_EQ(history.index(), 2);
    // With index equal to the count, the step that was left out cannot be redone.
    EXPECT_FALSE(history.canRedo()) << "nothing of it is left to redo";
    EXPECT_TRUE(Document->modified());

    // Outside a series every step stands alone.
    edit(low);
    edit(narrow);
    // Channel 5 already holds low, so edit(low) changes nothing; only edit(narrow) adds a step,
    // taking the count from 2 to 3.
    EXPECT_EQ(history.count(), 3);
}

// A step keeps what it is, not its name: after a change of language every step, done or undone,
// is named in the new texts, with its channel number still in place.
TEST_F(CodeplugDocument, StepsAreRenamedInTheLanguageOfTheTexts)
{
    QUndoStack &history = Document->undoStack();
    {
        CodeplugEdit step(*Document, {&TLanguage::StepEditChannel, {QStringLiteral("12")}});
        Document->setChannel(12, five);
    }
    {
        CodeplugEdit step(*Document, {&TLanguage::StepFunctionSettings});
        TFun fun = Document->fun();
        fun.SquelchLevel = 8;
        Document->setFun(fun);
    }
    // After one undo, the channel step is the one to undo and the settings step is the one to
    // redo, so both kinds of name are checked.
    history.undo();
    EXPECT_EQ(history.undoText(), Language->StepEditChannel.arg(12));
    EXPECT_EQ(history.redoText(), Language->StepFunctionSettings);

    TLanguage english;
    english.StepEditChannel = QStringLiteral("Edit Channel %1");
    english.StepFunctionSettings = QStringLiteral("Function Settings");
    // Each step keeps its text and arguments, so renaming rebuilds its name from the new texts,
    // and channel number 12 stays in place.
    RenameEditSteps(*Document, english);
    EXPECT_EQ(history.undoText(), QStringLiteral("Edit Channel 12"));
    EXPECT_EQ(history.redoText(), QStringLiteral("Function Settings"));
    EXPECT_EQ(Document->channel(12), five) << "renaming changes no content";
    EXPECT_EQ(history.index(), 1);

    // An argument is put in once: a "%2" it holds stays as it is.
    const EditStep odd{&TLanguage::StepEditChannel, {QStringLiteral("%2")}};
    english.StepEditChannel = QStringLiteral("Edit %1 of %2");
    // With one argument, the text's own %2 is also left alone, so both places read %2.
    EXPECT_EQ(odd.text(english), QStringLiteral("Edit %2 of %2"));
}

} // namespace
