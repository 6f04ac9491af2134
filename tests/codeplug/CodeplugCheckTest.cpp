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
        Document->clearChannels(ALL->ChannelCount);
        // A codeplug that is clean at the edges: the model's lowest and highest frequency,
        // the lowest and highest tone the rule keeps, both DCS polarities, a no-tone cell.
        Document->setChannel(1,
                        Channel {30000000, 65000000, Tone::ctcss(300), Tone::ctcss(2900), 1, 0, 1, 0, 1});
        Document->setChannel(3,
                        Channel {46256250, std::nullopt, Tone::dcs(0x023, false), Tone::dcs(0x777, true), 0, 1, 0, 1, 0});
        Document->setChannel(16, Channel {45000000, 45500000, Tone(), Tone::ctcss(2503), 1, 1, 1, 1, 1});
    }
};

TEST_F(CodeplugCheckTest, CleanCodeplugHasNoProblems)
{
    EXPECT_TRUE(CheckCurrentCodeplug().isEmpty()) << ProblemLines(CheckCurrentCodeplug()).join('\n').toStdString();
}

void change(int number, const std::function<void(Channel &)> &how)
{
    Channel c = Document->channel(number).value();
    how(c);
    Document->setChannel(number, c);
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
        {"rx high", [] { change(3, [](Channel &c) { c.rx = 65000001; }); }, K::Frequency,
         QStringLiteral("Channel 3: RX frequency 650.00001 is outside ") + limits},
        {"tx low", [] { change(1, [](Channel &c) { c.tx = 29999500; }); }, K::Frequency,
         QStringLiteral("Channel 1: TX frequency 299.99500 is outside ") + limits},
        {"dcs digit", [] { change(3, [](Channel &c) { c.decode = Tone::dcs(0x089, false); }); }, K::Tone,
         QStringLiteral("Channel 3: decode tone D089N is not ") + tones},
        {"ctcss range", [] { change(1, [](Channel &c) { c.encode = Tone::ctcss(9999); }); }, K::Tone,
         QStringLiteral("Channel 1: encode tone 999.9 is not ") + tones},
        {"list value", [] { change(16, [](Channel &c) { c.scanAdd = 2; }); }, K::ListValue,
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
    Document->setChannel(1, Channel {14500000, 6700000, Tone(), Tone(), 1, 0, 1, 0, 1});
    Document->setChannel(2, Channel {40000000, 30000000, Tone(), Tone(), 1, 0, 1, 0, 1});
    EXPECT_EQ(ProblemLines(CheckCurrentCodeplug()),
              QStringList {QStringLiteral("Channel 2: RX frequency 400.00000 is outside 67.00000 .. 300.00000")});
}

TEST_F(CodeplugCheckTest, NoToneIsNoProblemAndPlacesNotInUseAreNotChecked)
{
    change(1, [](Channel &c) { c.encode = Tone(); });
    change(3, [](Channel &c) { c.tx.reset(); });
    EXPECT_TRUE(CheckCurrentCodeplug().isEmpty());
    Document->clearChannels(ALL->ChannelCount);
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
            EXPECT_EQ(CheckCodeplug(Document->channels(), fun, *ALL).isEmpty(), inRange)
                << r.name << " " << value;
            fun.Normalize();
            EXPECT_TRUE(CheckCodeplug(Document->channels(), fun, *ALL).isEmpty()) << r.name << " " << value;
            if (inRange) {
                EXPECT_EQ(fun.*r.field, value) << r.name;
            }
        }
    }
}

} // namespace
