// The check that runs before anything goes to a radio.

#include "app/Globals.h"
#include "app/TALL.h"
#include "codeplug/ChannelTable.h"
#include "codeplug/Codeplug.h"
#include "codeplug/CodeplugCheck.h"
#include "codeplug/TFun.h"
#include "support/CoreFixture.h"

#include <functional>

namespace {

class CodeplugCheckTest : public CoreFixture
{
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        fill();
    }

    void fill()
    {
        ResetSettings(*Fun, *EnMsg);
        ClearChannelTable(*Channels, ALL->ChannelCount);
        // A codeplug that is clean at the edges: the model's lowest and highest frequency,
        // the lowest and highest tone the rule keeps, both DCS polarities, a no-tone cell.
        StoreChannelRow(*Channels, 2,
                        Channel {30000000, 65000000, Tone::ctcss(300), Tone::ctcss(2900), 1, 0, 1, 0, 1});
        StoreChannelRow(*Channels, 4,
                        Channel {46256250, std::nullopt, Tone::dcs(0x023, false), Tone::dcs(0x777, true), 0, 1, 0, 1, 0});
        StoreChannelRow(*Channels, 17, Channel {45000000, 45500000, Tone(), Tone::ctcss(2503), 1, 1, 1, 1, 1});
    }
};

TEST_F(CodeplugCheckTest, CleanCodeplugHasNoProblems)
{
    EXPECT_TRUE(CheckCurrentCodeplug().isEmpty()) << ProblemLines(CheckCurrentCodeplug()).join('\n').toStdString();
}

struct ProblemCase
{
    const char *what;
    std::function<void()> spoil;
    CodeplugProblem::Kind kind;
    QString line;
};

TEST_F(CodeplugCheckTest, EachValueTheRadioCannotTakeIsNamedWithItsValueAndRange)
{
    const QString limits = QStringLiteral("300.00000 .. 650.00000");
    const QString tones = QStringLiteral("a CTCSS tone 30.0 .. 290.0 or a DCS code D000N .. D777I");
    using K = CodeplugProblem::Kind;
    const QList<ProblemCase> cases = {
        {"squelch", [] { Fun->SquelchLevel = 12; }, K::Setting, QStringLiteral("SquelchLevel: 12 is outside 0 .. 9")},
        {"on/off", [] { Fun->BatterySave = 2; }, K::Setting, QStringLiteral("BatterySave: 2 is outside 0 .. 1")},
        {"negative", [] { Fun->VoxLevel = -1; }, K::Setting, QStringLiteral("VoxLevel: -1 is outside 0 .. 4")},
        {"time-out", [] { Fun->TxTimeout = 11; }, K::Setting, QStringLiteral("TxTimeout: 11 is outside 0 .. 10")},
        {"rx high", [] { Channels->setText(ColRx, 4, QStringLiteral("650.00001")); }, K::Frequency,
         QStringLiteral("Channel 3: RX frequency 650.00001 is outside ") + limits},
        {"tx low", [] { Channels->setText(ColTx, 2, QStringLiteral("299.99500")); }, K::Frequency,
         QStringLiteral("Channel 1: TX frequency 299.99500 is outside ") + limits},
        {"not a number", [] { Channels->setText(ColTx, 17, QStringLiteral("4x5.000")); }, K::Frequency,
         QStringLiteral("Channel 16: TX frequency 4x5.000 is outside ") + limits},
        {"dcs digit", [] { Channels->setText(ColDecode, 4, QStringLiteral("D089N")); }, K::Tone,
         QStringLiteral("Channel 3: decode tone D089N is not ") + tones},
        {"ctcss range", [] { Channels->setText(ColEncode, 2, QStringLiteral("999.9")); }, K::Tone,
         QStringLiteral("Channel 1: encode tone 999.9 is not ") + tones},
        {"list value", [] { Channels->setValue(ColScanAdd, 17, QStringLiteral("2")); }, K::ListValue,
         QStringLiteral("Channel 16: scan add 2 is outside 0 .. 1")},
    };
    for (const ProblemCase &c : cases) {
        fill();
        c.spoil();
        const QList<CodeplugProblem> problems = CheckCurrentCodeplug();
        ASSERT_EQ(problems.size(), 1) << c.what << ": " << ProblemLines(problems).join('\n').toStdString();
        EXPECT_EQ(problems.first().kind, c.kind) << c.what;
        EXPECT_EQ(problems.first().text(), c.line) << c.what;
        EXPECT_EQ(OnlySettingProblems(problems), c.kind == K::Setting) << c.what;
    }
}

TEST_F(CodeplugCheckTest, LimitsAreThoseOfTheCurrentModel)
{
    useModel(QStringLiteral("5918"));
    StoreChannelRow(*Channels, 2, Channel {14500000, 6700000, Tone(), Tone(), 1, 0, 1, 0, 1});
    StoreChannelRow(*Channels, 3, Channel {40000000, 30000000, Tone(), Tone(), 1, 0, 1, 0, 1});
    EXPECT_EQ(ProblemLines(CheckCurrentCodeplug()),
              QStringList {QStringLiteral("Channel 2: RX frequency 400.00000 is outside 67.00000 .. 300.00000")});
}

TEST_F(CodeplugCheckTest, ChannelsNotInUseAreNotCheckedAndAnEmptyToneIsNoTone)
{
    // The encoder sends an empty tone cell as no tone, like the no-tone text.
    Channels->setText(ColEncode, 2, QString());
    // A row without an RX frequency is not sent as a channel, whatever else it holds.
    Channels->setText(ColDecode, 6, QStringLiteral("nonsense"));
    Channels->setValue(ColPower, 6, QStringLiteral("7"));
    Channels->setText(ColTx, 6, QStringLiteral("999.0"));
    EXPECT_TRUE(CheckCurrentCodeplug().isEmpty());
}

TEST_F(CodeplugCheckTest, NormalizeMendsEverySettingTheCheckFinds)
{
    // The check and Normalize share one table of ranges: whatever a field holds, after
    // Normalize the check finds nothing, and a value inside the range is left alone.
    for (const FunFieldRange &r : FunFieldRanges()) {
        for (qint32 value : {r.lowest - 1, r.lowest, r.highest, r.highest + 1, qint32(255), qint32(-128)}) {
            TFun fun;
            fun.*r.field = value;
            const bool inRange = value >= r.lowest && value <= r.highest;
            EXPECT_EQ(CheckCodeplug(*Channels, ALL->ChannelCount, fun, *ALL).isEmpty(), inRange)
                << r.name << " " << value;
            fun.Normalize();
            EXPECT_TRUE(CheckCodeplug(*Channels, ALL->ChannelCount, fun, *ALL).isEmpty()) << r.name << " " << value;
            if (inRange) {
                EXPECT_EQ(fun.*r.field, value) << r.name;
            }
        }
    }
}

} // namespace
