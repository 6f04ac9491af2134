/*
 * Checks ChannelTable, the Qt item model over the channels of the Codeplug document. The table has
 * one row per channel place and shows both a language-dependent shown text and a language-free
 * value text for each column. It works out which cells are editable and follows document changes
 * with dataChanged and modelReset signals. Language texts are applied through setTexts, and each
 * edit goes through the channel rules as one named undo step. A tone text that the rule changes is
 * reported through ruleMessage.
 */
#include "core/app/Globals.h"
#include "core/base/TALL.h"
#include "core/codeplug/ChannelRules.h"
#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/Codeplug.h"
#include "core/i18n/TLanguage.h"
#include "support/CoreFixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// 46256250 ten-hertz units show as 462.56250 MHz, and CTCSS 885 shows as 88.5. With no TX the
// encode tone stays closed. Power 1 shows "High" and width 0 "Wide", while scanAdd 0 shows "Yes"
// and busyLockout 1 shows "No".
Channel sampleChannel()
{
    Channel c;
    c.rx = 46256250;
    c.decode = Tone::ctcss(885);
    c.power = 1;
    c.width = 0;
    c.scanAdd = 0;
    c.beatShift = 1;
    c.busyLockout = 1;
    return c;
}

class ChannelTableTest : public CoreFixture
{
protected:
    // Short names for the fixture's document, channel table and language, used by every test of
    // this fixture.
    void SetUp() override
    {
        CoreFixture::SetUp();
        codeplug = Document;
        table = Channels;
        language = Language;
    }
    // Goes through texts() and setTexts so that only the power items change.
    void setPowerItems(const QStringList &items)
    {
        ChannelTexts texts = table->texts();
        texts.power = items;
        table->setTexts(texts);
    }
    // Cells are addressed by channel number and 1-based column. The result is false when the table
    // refuses the value.
    bool edit(int number, int col, const QVariant &value) { return table->setData(table->cell(number, col), value); }

    Codeplug *codeplug = nullptr;
    ChannelTable *table = nullptr;
    const TLanguage *language = nullptr;
};

TEST_F(ChannelTableTest, OneRowPerPlaceNumberedWithTheColumnsAlignedByTheirKind)
{
    // Kind 2 is given to the number column and to ColPower onward, kind 3 to the rest. The
    // alignment checks below expect kind 2 to centre and kind 3 to align right.
    for (int c = 1; c <= ChannelColumnCount; ++c)
        table->setColumnKind(c, c == ColNumber || c >= ColPower ? 2 : 3);
    ASSERT_EQ(table->rowCount(), 16);
    ASSERT_EQ(table->columnCount(), ChannelColumnCount);
    EXPECT_EQ(table->headerData(ColRx - 1, Qt::Horizontal).toString(), QStringLiteral("RX Frequency"));
    EXPECT_EQ(table->headerData(ColRx - 1, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter))
        << "titles are centred";
    // Every place shows its number. Its value text stays empty until a channel uses it, and on an
    // unused place only RX can be edited.
    for (int k = 1; k <= 16; ++k) {
        EXPECT_EQ(table->shownText(k, ColNumber), QString::number(k));
        EXPECT_EQ(table->headerData(k - 1, Qt::Vertical).toString(), QString::number(k));
        EXPECT_TRUE(table->valueText(k, ColNumber).isEmpty());
        for (int c = ColRx; c <= ColBusyLockout; ++c)
            EXPECT_TRUE(table->shownText(k, c).isEmpty());
        EXPECT_TRUE(table->isEditable(k, ColRx)) << "RX cells are editable";
        EXPECT_FALSE(table->isEditable(k, ColTx));
        EXPECT_FALSE(table->isEditable(k, ColPower));
        EXPECT_FALSE(table->isEditable(k, ColNumber));
        const auto align = [&](int col) {
            return Qt::Alignment(table->data(table->cell(k, col), Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask;
        };
        EXPECT_EQ(align(ColRx), Qt::AlignRight);
        EXPECT_EQ(align(ColPower), Qt::AlignHCenter);
    }
    // Channel 17 is past the 16 rows and column 11 past the columns, so both read as empty instead
    // of failing.
    EXPECT_FALSE(table->cell(17, ColRx).isValid());
    EXPECT_TRUE(table->shownText(17, ColRx).isEmpty()) << "places outside the table read as empty";
    EXPECT_TRUE(table->shownText(1, 11).isEmpty());
}

TEST_F(ChannelTableTest, AChannelShowsItsTextsAndValuesAndAClearedPlaceShowsNothing)
{
    codeplug->setChannel(5, sampleChannel());
    // On the number column the value text "1" marks the place as in use.
    ASSERT_EQ(table->valueText(5, ColNumber), QStringLiteral("1"));
    EXPECT_EQ(table->shownText(5, ColRx), QStringLiteral("462.56250"));
    EXPECT_TRUE(table->shownText(5, ColTx).isEmpty());
    EXPECT_EQ(table->shownText(5, ColDecode), QStringLiteral("88.5"));
    EXPECT_EQ(table->shownText(5, ColEncode), QStringLiteral("None"));
    EXPECT_EQ(table->shownText(5, ColPower), QStringLiteral("High"));
    EXPECT_EQ(table->shownText(5, ColWidth), QStringLiteral("Wide"));
    EXPECT_EQ(table->shownText(5, ColScanAdd), QStringLiteral("Yes"));
    EXPECT_EQ(table->shownText(5, ColBusyLockout), QStringLiteral("No"));
    EXPECT_EQ(table->valueText(5, ColBusyLockout), QStringLiteral("1"));
    EXPECT_EQ(table->valueText(5, ColPower), QStringLiteral("1"));
    // List columns edit by item index, while ValueRole carries the stored value text.
    EXPECT_EQ(table->data(table->cell(5, ColPower), Qt::EditRole).toInt(), 1) << "lists edit by item index";
    EXPECT_EQ(table->data(table->cell(5, ColPower), ChannelTable::ValueRole).toString(), QStringLiteral("1"));
    EXPECT_TRUE(table->isEditable(5, ColTx)) << "a channel in use takes a TX frequency";
    EXPECT_FALSE(table->isEditable(5, ColEncode)) << "no TX, no encode tone";

    // Clearing with the same count keeps all 16 rows and only empties them.
    codeplug->clearChannels(16);
    EXPECT_EQ(table->rowCount(), 16);
    EXPECT_EQ(table->shownText(5, ColNumber), QStringLiteral("5")) << "channel numbers stay";
    EXPECT_TRUE(table->valueText(5, ColNumber).isEmpty()) << "the in-use mark goes";
    for (int c = ColRx; c <= ColBusyLockout; ++c) {
        EXPECT_TRUE(table->shownText(5, c).isEmpty());
        EXPECT_TRUE(table->valueText(5, c).isEmpty());
    }
    EXPECT_FALSE(table->isEditable(5, ColTx));
}

TEST_F(ChannelTableTest, ToneCellShowingTheCurrentNoToneTextCarriesNoTone)
{
    ChannelTexts texts = table->texts();
    texts.noTone = QStringLiteral("无");
    table->setTexts(texts);
    Channel c = sampleChannel();
    c.decode = Tone();
    codeplug->setChannel(2, c);
    EXPECT_EQ(table->shownText(2, ColDecode), QStringLiteral("无"));
    // The no-tone text is shown, yet the value stays empty, so the shown word is
    // language-dependent and the value is not.
    EXPECT_TRUE(table->valueText(2, ColDecode).isEmpty()) << "the value text of no tone is empty";
}

TEST(ChannelTexts, ValueAndShownTextsOfEveryColumn)
{
    ChannelTexts texts = BuiltInChannelTexts();
    texts.noTone = QStringLiteral("Off");
    texts.power = QStringList {QStringLiteral("低"), QStringLiteral("高")};
    // Fields in order: rx 460.05 MHz, no tx, decode D023 inverted, no encode, then power 0, width
    // 1, scanAdd 0, beatShift 1 and busyLockout 1.
    const Channel c {46005000, std::nullopt, Tone::dcs(0x023, true), Tone(), 0, 1, 0, 1, 1};
    struct Case
    {
        int col;
        const char *value;
        const char *shown;
    };
    const Case cases[] = {
        {ColRx, "460.05000", "460.05000"}, {ColTx, "", ""},     {ColDecode, "D023I", "D023I"},
        {ColEncode, "", "Off"},            {ColPower, "0", "低"}, {ColWidth, "1", "Narrow"},
        {ColScanAdd, "0", "Yes"},          {ColBeatShift, "1", "No"}, {ColBusyLockout, "1", "No"},
        {ColNumber, "", ""},
    };
    for (const Case &k : cases) {
        EXPECT_EQ(ChannelValueText(c, k.col), QString::fromUtf8(k.value)) << k.col;
        EXPECT_EQ(ChannelShownText(c, k.col, texts), QString::fromUtf8(k.shown)) << k.col;
    }
    // Power 2 lies past the two-item list: the value text still reads "2", but nothing is shown.
    Channel odd = c;
    odd.power = 2;
    EXPECT_EQ(ChannelValueText(odd, ColPower), QStringLiteral("2"));
    EXPECT_TRUE(ChannelShownText(odd, ColPower, texts).isEmpty()) << "an index outside the list shows nothing";
}

TEST_F(ChannelTableTest, RowsFollowTheDocumentAndANewChannelCountResetsThem)
{
    setPowerItems({QStringLiteral("低"), QStringLiteral("高")});
    // Spies count how many dataChanged and modelReset signals each document change produces.
    QSignalSpy changed(table, &QAbstractItemModel::dataChanged);
    QSignalSpy resets(table, &QAbstractItemModel::modelReset);

    Channel c = sampleChannel();
    codeplug->setChannel(1, c);
    ASSERT_EQ(changed.count(), 1) << "one channel is one change of its row";
    // The one signal spans the whole row, from the number column to busy lockout.
    EXPECT_EQ(changed.at(0).at(0).toModelIndex(), table->cell(1, ColNumber));
    EXPECT_EQ(changed.at(0).at(1).toModelIndex(), table->cell(1, ColBusyLockout));
    EXPECT_EQ(table->shownText(1, ColRx), QStringLiteral("462.56250"));
    EXPECT_TRUE(table->shownText(1, ColTx).isEmpty()) << "no TX stays empty and the channel stays in use";
    EXPECT_EQ(table->shownText(1, ColPower), QStringLiteral("高"));

    codeplug->setChannel(1, std::nullopt);
    EXPECT_FALSE(table->isEditable(1, ColTx));

    changed.clear();
    codeplug->clearChannels(16);
    EXPECT_EQ(changed.count(), 1) << "many channels are one change";
    EXPECT_EQ(resets.count(), 0);

    // A different channel count resets the model instead of emitting dataChanged, and rebuilds the
    // rows to that count.
    codeplug->setChannel(5, c);
    codeplug->clearChannels(2);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(table->rowCount(), 2) << "rebuilt for the new channel count";
    codeplug->setChannel(2, c);
    EXPECT_EQ(table->shownText(2, ColRx), QStringLiteral("462.56250"));
    // Channel 3 does not exist once the count is 2, so the row count stays 2.
    codeplug->setChannel(3, c); // no such channel
    EXPECT_EQ(table->rowCount(), 2);
    EXPECT_FALSE(table->cell(3, ColRx).isValid());

    // A count of zero is a second reset and leaves no rows.
    codeplug->clearChannels(0);
    EXPECT_EQ(table->rowCount(), 0) << "no places leave no rows to edit";
    EXPECT_EQ(resets.count(), 2);
}

TEST_F(ChannelTableTest, ANewLanguageChangesEveryShownTextAndTheTitles)
{
    codeplug->setChannel(3, sampleChannel());
    QSignalSpy changed(table, &QAbstractItemModel::dataChanged);
    QSignalSpy titles(table, &QAbstractItemModel::headerDataChanged);
    ChannelTexts texts = table->texts();
    texts.titles[ColRx - 1] = QStringLiteral("接收频率");
    texts.power = QStringList {QStringLiteral("低"), QStringLiteral("高")};
    // One setTexts gives exactly one dataChanged and one headerDataChanged. Setting the same texts
    // again gives nothing.
    table->setTexts(texts);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(titles.count(), 1);
    EXPECT_EQ(table->title(ColRx), QStringLiteral("接收频率"));
    EXPECT_EQ(table->shownText(3, ColPower), QStringLiteral("高"));
    EXPECT_EQ(table->valueText(3, ColPower), QStringLiteral("1")) << "values do not depend on the language";
    table->setTexts(texts);
    EXPECT_EQ(changed.count(), 1) << "the same texts change nothing";
}

TEST_F(ChannelTableTest, EditsGoThroughTheChannelRulesAsOneNamedStepEach)
{
    QSignalSpy messages(table, &ChannelTable::ruleMessage);
    // 460.0073 MHz is 46000730 units and is expected to land on 46000625, which is 460.00625 MHz.
    // The step is named after channel 4.
    ASSERT_TRUE(edit(4, ColRx, QStringLiteral("460.0073")));
    ASSERT_TRUE(codeplug->channel(4));
    EXPECT_EQ(*codeplug->channel(4), NewChannel(46000625)) << "snapped to the raster, with the new-channel values";
    EXPECT_TRUE(codeplug->modified());
    ASSERT_EQ(codeplug->undoStack().count(), 1);
    EXPECT_EQ(codeplug->undoStack().text(0), language->StepEditChannel.arg(4));
    EXPECT_EQ(messages.count(), 0);

    // 700 MHz is past the model's limit, so TX becomes 470.00000 MHz. ruleMessage carries ErrRange
    // as its second argument.
    ASSERT_TRUE(edit(4, ColTx, QStringLiteral("700")));
    EXPECT_EQ(codeplug->channel(4)->tx, Frequency(47000000)) << "above the model: the band's upper end";
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.at(0).at(1).toString(), language->ErrRange);

    ASSERT_TRUE(edit(4, ColEncode, QStringLiteral("D023N")));
    EXPECT_EQ(codeplug->channel(4)->encode, Tone::dcs(0x023, false)) << "the tone-text rule";
    // Typing the current no-tone text clears the tone.
    ASSERT_TRUE(edit(4, ColDecode, table->noToneText()));
    EXPECT_TRUE(codeplug->channel(4)->decode.isNone());
    ASSERT_TRUE(edit(4, ColWidth, 1));
    EXPECT_EQ(codeplug->channel(4)->width, 1);
    // Width item 2 does not exist, so setData returns false and the stored width stays 1.
    EXPECT_FALSE(edit(4, ColWidth, 2)) << "no such item";
    EXPECT_EQ(codeplug->channel(4)->width, 1);

    // Each of the following edits leaves the stored channel as it was: the shown text again, the
    // same value, a value that snaps onto it, and the same width. None of them may add an undo
    // step or mark the document modified.
    const int steps = codeplug->undoStack().count();
    codeplug->setModified(false);
    ASSERT_TRUE(edit(4, ColRx, table->shownText(4, ColRx)));
    ASSERT_TRUE(edit(4, ColRx, QStringLiteral("460.00625")));
    ASSERT_TRUE(edit(4, ColRx, QStringLiteral("460.0065"))) << "snaps back onto what the cell holds";
    ASSERT_TRUE(edit(4, ColWidth, 1));
    EXPECT_EQ(codeplug->undoStack().count(), steps) << "an unchanged value is no step";
    EXPECT_FALSE(codeplug->modified()) << "nor a change";

    // Place 5 has no channel, so power and TX edits are refused until openTxCells. Even then the
    // TX edit is accepted but creates neither a channel nor a step.
    EXPECT_FALSE(edit(5, ColPower, 0)) << "a place not in use has no power";
    EXPECT_FALSE(edit(5, ColTx, QStringLiteral("460"))) << "a place not in use takes no TX";
    table->openTxCells();
    ASSERT_TRUE(edit(5, ColTx, QStringLiteral("460")));
    EXPECT_FALSE(codeplug->channel(5)) << "a place becomes a channel only through its RX";
    EXPECT_FALSE(codeplug->modified());
    EXPECT_EQ(codeplug->undoStack().count(), steps);

    // An empty RX frees the place as an undoable step, and the undo brings the row back.
    ASSERT_TRUE(edit(4, ColRx, QString()));
    EXPECT_FALSE(codeplug->channel(4)) << "erasing RX frees the place";
    codeplug->undoStack().undo();
    ASSERT_TRUE(codeplug->channel(4));
    EXPECT_EQ(table->shownText(4, ColRx), QStringLiteral("460.00625")) << "the rows follow an undo";
}

// A tone cell stores what the tone rule makes of the text; whenever that is another tone than
// the one typed, the user is told what was typed and what was stored, even when the cell
// already held it.
TEST_F(ChannelTableTest, ToneCellsToldWhenTheRuleStoresAnotherTone)
{
    codeplug->setChannel(3, sampleChannel());
    QSignalSpy messages(table, &ChannelTable::ruleMessage);
    struct Case
    {
        const char *typed;
        Tone stored;
        bool told;
    };
    // " 88 " is trimmed by the table, unlike ChooseTone, and stored silently. "023" is read as 23
    // and raised to 30.0. "D08" and "D999N" fall to D777N.
    const Case cases[] = {
        {"D023", Tone::dcs(0x023, false), false},
        {"d754i", Tone::dcs(0x754, true), false},
        {" 88 ", Tone::ctcss(880), false},
        {"300", Tone::ctcss(2900), true},
        {"300", Tone::ctcss(2900), true},
        {"023", Tone::ctcss(300), true},
        {"123.46", Tone::ctcss(1235), true},
        {"D999N", Tone::dcs(0x777, false), true},
        {"D08", Tone::dcs(0x777, false), true},
    };
    for (const Case &c : cases) {
        messages.clear();
        ASSERT_TRUE(edit(3, ColDecode, QString::fromLatin1(c.typed))) << c.typed;
        EXPECT_EQ(codeplug->channel(3)->decode, c.stored) << c.typed;
        if (!c.told) {
            EXPECT_EQ(messages.count(), 0) << c.typed;
            continue;
        }
        ASSERT_EQ(messages.count(), 1) << c.typed;
        EXPECT_EQ(messages.at(0).at(0).toString(), language->Caution);
        const QString text = messages.at(0).at(1).toString();
        // The expected message is PasteAdjusted filled with the channel, column title, typed text
        // and stored tone text, then a newline and ToneRule, under the Caution title.
        EXPECT_EQ(text, language->PasteAdjusted.arg(3).arg(table->title(ColDecode), QString::fromLatin1(c.typed),
                                                           c.stored.text())
                            + '\n' + language->ToneRule)
            << c.typed;
    }
}

TEST_F(ChannelTableTest, OpenTxCellsStayOpenUntilTheirPlaceChanges)
{
    // Every place's TX cell opens at once. A change to place 9 closes only that place's cell.
    table->openTxCells();
    EXPECT_TRUE(table->isEditable(1, ColTx));
    EXPECT_TRUE(table->isEditable(9, ColTx));
    codeplug->setChannel(9, sampleChannel());
    codeplug->setChannel(9, std::nullopt);
    EXPECT_FALSE(table->isEditable(9, ColTx));
    EXPECT_TRUE(table->isEditable(1, ColTx));
}

} // namespace
