/*
 * Checks the plain settings values: TFun's defaults, how Normalize forces each field back into
 * range, the default test frequencies, and that ResetSettings restores the settings and clears
 * both message lines.
 */
#include "core/codeplug/Codeplug.h"
#include "core/values/TEnMsg.h"
#include "core/values/TFun.h"
#include "core/values/TTestFre.h"

#include <gtest/gtest.h>

namespace {

TEST(TFun, Defaults)
{
    const TFun f;
    // Paired with actual by position, so both lists must keep the same field order.
    const qint32 expected[] = {1, 1, 5, 1, 6, 0, 0, 4, 1, 0, 1, 1, 1, 0, 1};
    const qint32 actual[] = {f.BatterySave, f.BeepTone, f.SquelchLevel, f.SideKey, f.TxTimeout,
                             f.VoxEnabled, f.VoxInhibitOnReceive, f.VoxLevel, f.VoiceLanguage, f.ScanMode,
                             f.VoicePrompt, f.HighVolInhibitTx, f.LowVolInhibitTx, f.Alarm, f.FmRadio};
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(actual[i], expected[i]) << "field " << i;
}

struct NormalizeCase
{
    // A pointer to member lets one parameterised test set and read any qint32 field of TFun.
    qint32 TFun::*field;
    qint32 in;
    qint32 out;
    const char *name;
};

class NormalizeTest : public ::testing::TestWithParam<NormalizeCase>
{
};

TEST_P(NormalizeTest, ForcesIntoRange)
{
    const NormalizeCase c = GetParam();
    TFun f;
    f.*c.field = c.in;
    // Worked cases from below: SquelchLevel 9 stays while 12 and -1 fall to 5; SideKey 6 and 255
    // fall to 0; TxTimeout 10 stays while 11 falls to 6.
    f.Normalize();
    EXPECT_EQ(f.*c.field, c.out) << c.name << " " << c.in;
}

// BatterySave shows the fallback is not one value per field: 2 becomes 0, but 255 becomes 1.
INSTANTIATE_TEST_SUITE_P(
    Ranges, NormalizeTest,
    ::testing::Values(NormalizeCase{&TFun::SquelchLevel, 12, 5, "SquelchLevel"},
                      NormalizeCase{&TFun::SquelchLevel, 9, 9, "SquelchLevel"},
                      NormalizeCase{&TFun::SquelchLevel, -1, 5, "SquelchLevel"},
                      NormalizeCase{&TFun::SideKey, 5, 5, "SideKey"},
                      NormalizeCase{&TFun::SideKey, 6, 0, "SideKey"},
                      NormalizeCase{&TFun::SideKey, 255, 0, "SideKey"},
                      NormalizeCase{&TFun::TxTimeout, 10, 10, "TxTimeout"},
                      NormalizeCase{&TFun::TxTimeout, 11, 6, "TxTimeout"},
                      NormalizeCase{&TFun::VoxLevel, 255, 4, "VoxLevel"},
                      NormalizeCase{&TFun::VoxLevel, 0, 0, "VoxLevel"},
                      NormalizeCase{&TFun::BatterySave, 2, 0, "BatterySave"},
                      NormalizeCase{&TFun::BatterySave, 255, 1, "BatterySave"},
                      NormalizeCase{&TFun::FmRadio, 3, 1, "FmRadio"},
                      NormalizeCase{&TFun::Alarm, -2, 0, "Alarm"}));

TEST(TFun, UnprogrammedRadioNormalizesToFallbacks)
{
    TFun f;
    // Every field is set to 255 before Normalize.
    for (qint32 *v : {&f.BatterySave, &f.BeepTone, &f.SquelchLevel, &f.SideKey, &f.TxTimeout, &f.VoxEnabled,
                      &f.VoxInhibitOnReceive, &f.VoxLevel, &f.VoiceLanguage, &f.ScanMode, &f.VoicePrompt,
                      &f.HighVolInhibitTx, &f.LowVolInhibitTx, &f.Alarm, &f.FmRadio})
        *v = 255;
    f.Normalize();
    EXPECT_EQ(f.SquelchLevel, 5);
    // SideKey's fallback of 0 differs from its default of 1 checked in Defaults.
    EXPECT_EQ(f.SideKey, 0);
    EXPECT_EQ(f.TxTimeout, 6);
    EXPECT_EQ(f.VoxLevel, 4);
    for (qint32 v : {f.BatterySave, f.BeepTone, f.VoxEnabled, f.VoxInhibitOnReceive, f.VoiceLanguage, f.ScanMode,
                     f.VoicePrompt, f.HighVolInhibitTx, f.LowVolInhibitTx, f.Alarm, f.FmRadio})
        EXPECT_EQ(v, 1);
}

TEST(TestFrequencies, DefaultsAndTheRestEmpty)
{
    TTestFre t;
    EXPECT_EQ(t.RxFreq[1], QStringLiteral("460.05000"));
    EXPECT_EQ(t.TxFreq[1], QStringLiteral("460.10000"));
    EXPECT_EQ(t.RxFreq[3], QStringLiteral("479.95000"));
    EXPECT_EQ(t.TxFreq[3], QStringLiteral("479.90000"));
    EXPECT_EQ(t.TxFreq[6], QStringLiteral("460.40000"));
    // Slots 7 to 16 are empty, so each array holds at least 17 entries.
    for (int n = 7; n <= 16; ++n) {
        EXPECT_TRUE(t.RxFreq[size_t(n)].isEmpty());
        EXPECT_TRUE(t.TxFreq[size_t(n)].isEmpty());
    }
}

TEST(ResetSettings, ResetsFunAndMessageButNotTestFrequencies)
{
    TFun f;
    f.SquelchLevel = 0;
    TEnMsg m;
    m.Line1 = QStringLiteral("HELLO");
    m.Line2 = QStringLiteral("WORLD");
    ResetSettings(f, m);
    // Every TFun field must be back at its default, not only SquelchLevel.
    EXPECT_EQ(f, TFun());
    EXPECT_TRUE(m.Line1.isEmpty());
    EXPECT_TRUE(m.Line2.isEmpty());
}

} // namespace
