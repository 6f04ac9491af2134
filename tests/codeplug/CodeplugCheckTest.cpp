// The check that runs before anything goes to a radio.

#include "core/app/Globals.h"
#include "core/base/TALL.h"
#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/Codeplug.h"
#include "core/codeplug/CodeplugCheck.h"
#include "core/i18n/LanguageTexts.h"
#include "core/i18n/TLanguage.h"
#include "core/values/TFun.h"
#include "support/CoreFixture.h"
#include "support/DocumentEdits.h"

#include <QFile>

#include <functional>

namespace {

class CodeplugCheckTest : public CoreFixture
{
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        for (const char *name : {"English.Ini", "Chinese.Ini"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(ZQ_SOURCE_DATA_DIR "/") + QLatin1String(name),
                                    ALL->AppDir + QLatin1String(name)));
        useLanguage(QStringLiteral("English"), 0);
        fill();
    }

    // The language the windows show, with its message texts, as a change of language leaves it.
    static void useLanguage(const QString &name, int index)
    {
        ALL->LanguageName = name;
        ALL->LanguageIndex = index;
        LoadLanguageTexts(name);
    }

    void fill()
    {
        Document->resetSettings();
        Document->clearChannels(Document->modelBand().ChannelCount);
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
    EXPECT_TRUE(CheckCodeplug(*Document).isEmpty()) << ProblemLines(CheckCodeplug(*Document), CurrentCheckTexts()).join('\n').toStdString();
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

// Each problem is named as the windows name it: a setting by its caption in the function settings
// window with the choices that window offers, a channel's value by the column's title.
TEST_F(CodeplugCheckTest, EachValueTheRadioCannotTakeIsNamedWithItsValueAndRange)
{
    const QString limits = QStringLiteral("300.00000 .. 650.00000");
    const QString tones = QStringLiteral("a CTCSS tone 30.0 .. 290.0 or a DCS code D000N .. D777I");
    using K = CodeplugProblem::Kind;
    const QList<ProblemCase> cases = {
        {"squelch", [] { SetFun(&TFun::SquelchLevel, 12); }, K::Setting,
         QStringLiteral("Squelch level: stored value 12 is none of the 10 choices 0, 1 … 9")},
        {"on/off", [] { SetFun(&TFun::BatterySave, 2); }, K::Setting,
         QStringLiteral("Battery Save: stored value 2 is none of the 2 choices Off, On")},
        // The VOX gain is counted as its spin box counts, one above the stored byte.
        {"negative", [] { SetFun(&TFun::VoxLevel, -1); }, K::Setting,
         QStringLiteral("VOX Gain Level: stored value 0 is none of the 5 choices 1, 2, 3, 4, 5")},
        {"time-out", [] { SetFun(&TFun::TxTimeout, 99); }, K::Setting,
         QStringLiteral("TX Time Out: stored value 99 is none of the 11 choices Off, 30 … 300")},
        {"side key", [] { SetFun(&TFun::SideKey, 6); }, K::Setting,
         QStringLiteral("Side Key: stored value 6 is none of the 4 choices Off, Monmome, H/L Power, Alarm")},
        {"rx high", [] { change(3, [](Channel &c) { c.rx = 65000001; }); }, K::Frequency,
         QStringLiteral("Channel 3, RX Frequency: 650.00001 is outside ") + limits},
        {"tx low", [] { change(1, [](Channel &c) { c.tx = 29999500; }); }, K::Frequency,
         QStringLiteral("Channel 1, TX Frequency: 299.99500 is outside ") + limits},
        {"dcs digit", [] { change(3, [](Channel &c) { c.decode = Tone::dcs(0x089, false); }); }, K::Tone,
         QStringLiteral("Channel 3, QT/DQT Dec: D089N is not ") + tones},
        {"ctcss range", [] { change(1, [](Channel &c) { c.encode = Tone::ctcss(9999); }); }, K::Tone,
         QStringLiteral("Channel 1, QT/DQT Enc: 999.9 is not ") + tones},
        {"list value", [] { change(16, [](Channel &c) { c.scanAdd = 2; }); }, K::ListValue,
         QStringLiteral("Channel 16, Scan Add: stored value 2 is none of the 2 choices Yes, No")},
    };
    for (const ProblemCase &c : cases) {
        fill();
        c.spoil();
        const QList<CodeplugProblem> problems = CheckCodeplug(*Document);
        ASSERT_EQ(problems.size(), 1) << c.what << ": " << ProblemLines(problems, CurrentCheckTexts()).join('\n').toStdString();
        EXPECT_EQ(problems.first().kind, c.kind) << c.what;
        EXPECT_EQ(problems.first().text(CurrentCheckTexts()), c.line) << c.what;
        EXPECT_EQ(ProblemLines(problems, CurrentCheckTexts()), QStringList{c.line}) << c.what;
        EXPECT_EQ(OnlySettingProblems(problems), c.kind == K::Setting) << c.what;
    }
}

TEST_F(CodeplugCheckTest, LimitsAreThoseOfTheCurrentModel)
{
    useModel(QStringLiteral("5918"));
    Document->setChannel(1, Channel {14500000, 6700000, Tone(), Tone(), 1, 0, 1, 0, 1});
    Document->setChannel(2, Channel {40000000, 30000000, Tone(), Tone(), 1, 0, 1, 0, 1});
    EXPECT_EQ(ProblemLines(CheckCodeplug(*Document), CurrentCheckTexts()),
              QStringList {QStringLiteral("Channel 2, RX Frequency: 400.00000 is outside 67.00000 .. 300.00000")});
}

TEST_F(CodeplugCheckTest, NoToneIsNoProblemAndPlacesNotInUseAreNotChecked)
{
    change(1, [](Channel &c) { c.encode = Tone(); });
    change(3, [](Channel &c) { c.tx.reset(); });
    EXPECT_TRUE(CheckCodeplug(*Document).isEmpty());
    Document->clearChannels(Document->modelBand().ChannelCount);
    EXPECT_TRUE(CheckCodeplug(*Document).isEmpty());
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
            EXPECT_EQ(CheckCodeplug(Document->channels(), fun, Document->modelBand()).isEmpty(), inRange)
                << r.name << " " << value;
            fun.Normalize();
            EXPECT_TRUE(CheckCodeplug(Document->channels(), fun, Document->modelBand()).isEmpty()) << r.name << " " << value;
            if (inRange) {
                EXPECT_EQ(fun.*r.field, value) << r.name;
            }
        }
    }
}

// The question before bringing settings into range says what each one becomes, as the function
// settings window shows it.
TEST_F(CodeplugCheckTest, TheQuestionSaysWhatEachSettingBecomes)
{
    SetFun(&TFun::TxTimeout, 99);
    SetFun(&TFun::BeepTone, 3);
    SetFun(&TFun::VoxLevel, 7);
    EXPECT_EQ(NormalizeLines(CheckCodeplug(*Document), CurrentCheckTexts()),
              (QStringList {QStringLiteral("Clew Voice: stored value 3 is none of the 2 choices Off, On; it becomes On"),
                            QStringLiteral("TX Time Out: stored value 99 is none of the 11 choices Off, 30 … 300; "
                                           "it becomes 180"),
                            QStringLiteral("VOX Gain Level: stored value 8 is none of the 5 choices 1, 2, 3, 4, 5; "
                                           "it becomes 5")}));
}

// After a change of language every line is in the new language: its sentence, the settings'
// captions and choices and the channel columns' titles.
TEST_F(CodeplugCheckTest, LinesFollowTheLanguageShown)
{
    SetFun(&TFun::TxTimeout, 99);
    change(1, [](Channel &c) { c.rx = 70000000; });
    change(16, [](Channel &c) { c.power = 2; });
    useLanguage(QStringLiteral("Chinese"), 1);
    const QList<CodeplugProblem> problems = CheckCodeplug(*Document);
    EXPECT_EQ(ProblemLines(problems, CurrentCheckTexts()),
              (QStringList {QStringLiteral("发射限时：所存数值 99 不是 11 个选项 关闭, 30 … 300 中的任何一个"),
                            QStringLiteral("信道 1，接收频率：700.00000 超出 300.00000 .. 650.00000"),
                            QStringLiteral("信道 16，发射功率：所存数值 2 不是 2 个选项 低, 高 中的任何一个")}));
    EXPECT_EQ(NormalizeLines(problems, CurrentCheckTexts()).first(),
              QStringLiteral("发射限时：所存数值 99 不是 11 个选项 关闭, 30 … 300 中的任何一个；将改为 180"));

    useLanguage(QStringLiteral("English"), 0);
    EXPECT_EQ(problems.first().text(CurrentCheckTexts()), QStringLiteral("TX Time Out: stored value 99 is none of the 11 choices Off, 30 … 300"));
}

} // namespace
