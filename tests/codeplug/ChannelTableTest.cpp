#include "codeplug/ChannelTable.h"
#include "codeplug/Codeplug.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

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

TEST(ClearChannelTable, BuildsRowsWithNumbersWhenTheCountDiffers)
{
    ChannelTable t;
    for (int c = 1; c <= ChannelColumnCount; ++c)
        t.setColumnKind(c, c == ColNumber || c >= ColPower ? 2 : 3);
    t.setText(ColRx, 1, QStringLiteral("RX Frequency"));
    ClearChannelTable(t, 16);
    ASSERT_EQ(t.rowCount(), 18);
    EXPECT_EQ(t.fixedRows(), 1);
    EXPECT_EQ(t.text(ColRx, 1), QStringLiteral("RX Frequency")) << "the header row stays";
    for (int r = 2; r <= 17; ++r) {
        EXPECT_EQ(t.text(ColNumber, r), QString::number(r - 1));
        EXPECT_TRUE(t.value(ColNumber, r).isEmpty());
        for (int c = ColRx; c <= ColBusyLockout; ++c)
            EXPECT_TRUE(t.text(c, r).isEmpty());
        EXPECT_FALSE(t.readOnly(ColRx, r)) << "RX cells are editable";
        EXPECT_TRUE(t.readOnly(ColTx, r));
        EXPECT_TRUE(t.readOnly(ColPower, r));
        EXPECT_EQ(t.shade(ColNumber, r), CellShade::ButtonFace);
        EXPECT_EQ(t.alignment(ColRx, r) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        EXPECT_EQ(t.alignment(ColPower, r) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }
    EXPECT_EQ(t.alignment(ColRx, 1) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter) << "titles are centred";
}

TEST(ClearChannelTable, EmptiesRowsInPlaceWhenTheCountMatches)
{
    ChannelTable t;
    ClearChannelTable(t, 16);
    StoreChannelRow(t, 5, sampleChannel());
    ASSERT_TRUE(t.rowInUse(5));
    ASSERT_FALSE(t.readOnly(ColTx, 5));
    ClearChannelTable(t, 16);
    EXPECT_EQ(t.rowCount(), 18);
    EXPECT_EQ(t.text(ColNumber, 5), QStringLiteral("4")) << "channel numbers stay";
    EXPECT_TRUE(t.value(ColNumber, 5).isEmpty()) << "the in-use mark goes";
    for (int c = ColRx; c <= ColBusyLockout; ++c) {
        EXPECT_TRUE(t.text(c, 5).isEmpty());
        EXPECT_TRUE(t.value(c, 5).isEmpty());
    }
    EXPECT_TRUE(t.readOnly(ColTx, 5));
}

TEST(ChannelRows, StoreShowsAChannelInItsRow)
{
    ChannelTable t;
    ClearChannelTable(t, 16);
    StoreChannelRow(t, 2, sampleChannel());
    EXPECT_EQ(t.value(ColNumber, 2), QStringLiteral("1"));
    EXPECT_EQ(t.text(ColRx, 2), QStringLiteral("462.56250"));
    EXPECT_TRUE(t.text(ColTx, 2).isEmpty());
    EXPECT_EQ(t.text(ColDecode, 2), QStringLiteral("88.5"));
    EXPECT_EQ(t.text(ColEncode, 2), QStringLiteral("None"));
    EXPECT_EQ(t.text(ColPower, 2), QStringLiteral("High"));
    EXPECT_EQ(t.text(ColWidth, 2), QStringLiteral("Wide"));
    EXPECT_EQ(t.text(ColScanAdd, 2), QStringLiteral("Yes"));
    EXPECT_EQ(t.text(ColBusyLockout, 2), QStringLiteral("No"));
    EXPECT_EQ(t.value(ColBusyLockout, 2), QStringLiteral("1"));

    EXPECT_EQ(t.value(ColPower, 2), QStringLiteral("1"));
    EXPECT_FALSE(t.readOnly(ColTx, 2)) << "a channel in use takes a TX frequency";
}

TEST(ChannelRows, ToneCellShowingTheCurrentNoToneTextCarriesNoTone)
{
    ChannelTable t;
    ClearChannelTable(t, 16);
    t.setNoToneText(QStringLiteral("无"));
    Channel c = sampleChannel();
    c.decode = Tone();
    StoreChannelRow(t, 3, c);
    EXPECT_EQ(t.text(ColDecode, 3), QStringLiteral("无"));
    EXPECT_TRUE(ChannelValueText(c, ColDecode).isEmpty()) << "the value text of no tone is empty";
}

TEST(ChannelTexts, ValueAndShownTextsOfEveryColumn)
{
    ChannelTable t;
    t.setNoToneText(QStringLiteral("Off"));
    t.setPowerItems({QStringLiteral("低"), QStringLiteral("高")});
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
        EXPECT_EQ(ChannelShownText(c, k.col, t), QString::fromUtf8(k.shown)) << k.col;
    }
    Channel odd = c;
    odd.power = 2;
    EXPECT_EQ(ChannelValueText(odd, ColPower), QStringLiteral("2"));
    EXPECT_TRUE(ChannelShownText(odd, ColPower, t).isEmpty()) << "an index outside the list shows nothing";
}

TEST(ShowChannels, RowsFollowTheDocumentAndARowCountThatDiffersRebuildsThem)
{
    Codeplug codeplug;
    codeplug.clearChannels(16);
    ChannelTable table;
    ClearChannelTable(table, 16);
    StoreChannelRow(table, 9, sampleChannel()); // the old content goes
    table.setPowerItems({QStringLiteral("低"), QStringLiteral("高")});
    QObject::connect(&codeplug, &Codeplug::channelsChanged, &table,
                     [&](int first, int last) { ShowChannels(table, codeplug, first, last); });

    Channel c = sampleChannel();
    c.tx.reset();
    codeplug.setChannel(1, c);
    ShowChannels(table, codeplug, 8, 8);
    EXPECT_FALSE(table.rowInUse(9));
    EXPECT_TRUE(table.value(ColNumber, 9).isEmpty());
    EXPECT_EQ(table.text(ColRx, 2), QStringLiteral("462.56250"));
    EXPECT_TRUE(table.text(ColTx, 2).isEmpty()) << "no TX stays empty and the channel stays in use";
    EXPECT_EQ(table.value(ColNumber, 2), QStringLiteral("1"));
    EXPECT_FALSE(table.readOnly(ColTx, 2));
    EXPECT_EQ(table.text(ColPower, 2), QStringLiteral("高"));

    codeplug.setChannel(1, std::nullopt);
    EXPECT_FALSE(table.rowInUse(2));
    EXPECT_TRUE(table.readOnly(ColTx, 2));

    codeplug.setChannel(5, c);
    codeplug.clearChannels(2);
    EXPECT_EQ(table.rowCount(), 4) << "rebuilt for the new channel count";
    codeplug.setChannel(2, c);
    EXPECT_EQ(table.text(ColRx, 3), QStringLiteral("462.56250"));
    codeplug.setChannel(3, c); // no such channel
    EXPECT_EQ(table.rowCount(), 4);
}

TEST(ChannelTable, SuspendedUpdatesEndInOneReset)
{
    ChannelTable t;
    ClearChannelTable(t, 16);
    QSignalSpy cells(&t, &ChannelTable::cellChanged);
    QSignalSpy resets(&t, &ChannelTable::tableReset);
    t.setText(ColRx, 2, QStringLiteral("1"));
    EXPECT_EQ(cells.count(), 1);
    t.beginUpdate();
    t.beginUpdate();
    t.setText(ColRx, 3, QStringLiteral("2"));
    t.endUpdate();
    EXPECT_EQ(resets.count(), 0) << "still suspended";
    t.endUpdate();
    EXPECT_EQ(cells.count(), 1);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_TRUE(t.text(50, 50).isEmpty()) << "cells outside the table read as empty";
    t.setText(50, 50, QStringLiteral("x")); // ignored, no crash
}

} // namespace
