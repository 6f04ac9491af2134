/*
 * Tests comparing two saved codeplug files, and the loading that feeds the comparison. The fixture
 * builds a small codeplug: save writes it through SaveDocument with a fixed date, load reads it
 * back with LoadDataFile, and lines turns each difference from CompareCodeplugs into a line
 * through DifferenceLine. Each parameterized ChangedFile case saves a, applies one change to the
 * shared Document, saves b, and expects exactly its listed lines in that order. Other tests cover
 * the language of the lines, comparing the open document through CodeplugImageOf, and files that
 * are refused or carry a band the model does not offer.
 */
#include "core/app/Globals.h"
#include "core/base/TALL.h"
#include "core/codeplug/ChannelRules.h"
#include "core/codeplug/Codeplug.h"
#include "core/codeplug/CodeplugComparison.h"
#include "core/interchange/DataFile.h"
#include "core/values/TMacList.h"
#include "support/CoreFixture.h"
#include "support/DocumentFiles.h"
#include "support/QStringPrinting.h"

#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

// The language files in the source data directory, read by ComparisonTexts::forLanguage to name
// columns, captions and choices.
const QString EnglishFile = QStringLiteral(ZQ_SOURCE_DATA_DIR "/English.Ini");
const QString ChineseFile = QStringLiteral(ZQ_SOURCE_DATA_DIR "/Chinese.Ini");

// A channel as the grid makes it from a receive frequency.
Channel newChannel(double rxMhz)
{
    // NewChannel gives a new row's defaults, as the ChannelAdded case shows: TX equal to RX, no
    // tones, High power, Wide, and No for the three flags.
    return NewChannel(FrequencyFromMhz(rxMhz));
}

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    // An unopenable file gives an empty array, so a comparison of two such reads sees them as
    // equal.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A file as a user has it: written by hand, cut short, from another program.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // ASSERT inside a void helper only returns from the helper, so the calling test carries on
    // after a failed open or a short write.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

class CodeplugComparison : public CoreFixture
{
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        // The codeplug both files start from: two channels, a message, default settings.
        Document->setChannel(1, newChannel(460.125));
        Document->setChannel(3, newChannel(462.5625));
        TEnMsg message;
        message.Line1 = QStringLiteral("HELLO");
        Document->setMessage(message);
    }

    // Every save shares one fixed moment unless a test passes another, so two saves of the same
    // codeplug come out byte for byte alike.
    QString save(const QString &name, const QDateTime &when = QDateTime(QDate(2024, 5, 1), QTime(10, 30)))
    {
        const QString path = pathOf(name);
        EXPECT_TRUE(SaveDocument(path, when));
        return path;
    }

    static CodeplugImage load(const QString &path)
    {
        const DataFileContents contents = LoadDataFile(path, *Catalogue, *Language);
        // The result is checked, but the image is still returned, so a failed load goes on to
        // compare a default image.
        EXPECT_EQ(contents.result, ReadDataFileResult::Ok) << contents.problem.toStdString();
        return contents.image;
    }

    // The lines of the differences from file a to file b, in English as the windows show it
    // with the first language of the list.
    static QStringList lines(const QString &a, const QString &b, const ComparisonTexts &texts = english())
    {
        QStringList result;
        // One line per difference, in the order CompareCodeplugs yields them; the tests expect
        // that order exactly.
        for (const CodeplugDifference &d : CompareCodeplugs(load(a), load(b)))
            result << DifferenceLine(d, texts);
        return result;
    }

    // Language index 0 with the English file, so the lines read as the windows show them in
    // English.
    static ComparisonTexts english() { return ComparisonTexts::forLanguage(0, EnglishFile); }

    void changeFun(const std::function<void(TFun &)> &change)
    {
        // The settings are copied, changed and set back whole, so the document takes them in one
        // setFun call.
        TFun fun = Document->fun();
        change(fun);
        Document->setFun(fun);
    }
};

TEST_F(CodeplugComparison, OnlyTheSaveDateDifferingIsTheSame)
{
    const QString a = save(QStringLiteral("a.dat"));
    const QString b = save(QStringLiteral("b.dat"), QDateTime(QDate(2025, 1, 2), QTime(8, 15)));
    // The two files must really differ, so the date is written into the bytes.
    ASSERT_NE(bytesOf(a), bytesOf(b));
    // Everything past the first 16 bytes is equal, so the differing date lies wholly in that
    // leading part, and the comparison must ignore it.
    EXPECT_EQ(bytesOf(a).mid(16), bytesOf(b).mid(16));
    EXPECT_TRUE(CompareCodeplugs(load(a), load(b)).isEmpty());
}

// Case's change function takes a ChangedFile, so the class is named here before Case and defined
// after it.
class ChangedFile;

struct Case
{
    const char *name;
    std::function<void(ChangedFile &)> change;
    QStringList expected;
};

// The using-declarations make the fixture's protected changeFun and useModel public, so the case
// lambdas, which live outside the class, can call them.
class ChangedFile : public CodeplugComparison, public ::testing::WithParamInterface<Case>
{
public:
    using CodeplugComparison::changeFun;
    using CodeplugComparison::useModel;
};

TEST_P(ChangedFile, IsOneLinePerDifference)
{
    const QString a = save(QStringLiteral("a.dat"));
    // File a is saved before the change and b after, so each line reads from the old value to the
    // new.
    GetParam().change(*this);
    const QString b = save(QStringLiteral("b.dat"));
    EXPECT_EQ(lines(a, b), GetParam().expected);
}

Channel changed(double rxMhz, const std::function<void(Channel &)> &change)
{
    Channel c = newChannel(rxMhz);
    change(c);
    return c;
}

// Each expected list is exact and ordered. Where one channel changes in several columns, the lines
// follow column order.
const Case Cases[] = {
    {"ReceiveFrequency",
     [](ChangedFile &) { Document->setChannel(3, changed(462.5625, [](Channel &c) { c.rx = 46257500; })); },
     {QStringLiteral("Channel 3: RX Frequency 462.56250 → 462.57500")}},
    {"SeveralColumnsInColumnOrder",
     [](ChangedFile &) {
         Document->setChannel(1, changed(460.125, [](Channel &c) {
                                  c.tx.reset();
                                  // A CTCSS tone is stored in tenths of a hertz, so 885 shows as
                                  // 88.5.
                                  c.decode = Tone::ctcss(885);
                                  c.power = 0;
                                  // Busy lockout 0 shows as Yes, while the new channel's default
                                  // shows No.
                                  c.busyLockout = 0;
                              }));
     },
     {QStringLiteral("Channel 1: TX Frequency 460.12500 → (empty)"),
      QStringLiteral("Channel 1: QT/DQT Dec None → 88.5"), QStringLiteral("Channel 1: TX Power High → Low"),
      QStringLiteral("Channel 1: Busy Lockout No → Yes")}},
    {"ChannelAdded",
     [](ChangedFile &) { Document->setChannel(5, newChannel(462.55)); },
     {QStringLiteral("Channel 5: not in use → RX Frequency 462.55000, TX Frequency 462.55000, QT/DQT Dec None, "
                     "QT/DQT Enc None, TX Power High, W/N Wide, Scan Add No, Beat Shift No, Busy Lockout No")}},
    {"ChannelRemoved",
     [](ChangedFile &) { Document->setChannel(1, std::nullopt); },
     {QStringLiteral("Channel 1: RX Frequency 460.12500, TX Frequency 460.12500, QT/DQT Dec None, "
                     "QT/DQT Enc None, TX Power High, W/N Wide, Scan Add No, Beat Shift No, Busy Lockout No "
                     "→ not in use")}},
    {"SettingsNamedAndShownAsTheWindowShowsThem",
     [](ChangedFile &t) {
         t.changeFun([](TFun &f) {
             // The VOX gain is shown one above its stored byte, so stored 2 reads 3, and the
             // default stored 4 reads 5.
             f.SquelchLevel = 6;
             f.BatterySave = 0;
             f.SideKey = 3;
             f.VoxLevel = 2;
         });
     },
     {QStringLiteral("Battery Save: On → Off"), QStringLiteral("Squelch level: 5 → 6"),
      QStringLiteral("Side Key: Monmome → Alarm"), QStringLiteral("VOX Gain Level: 5 → 3")}},
    {"StoredValuesTheWindowCannotShow",
     [](ChangedFile &t) {
         t.changeFun([](TFun &f) {
             // 99, 2 and 5 are none of their window's choices, so each is shown raw with the note
             // instead of as a choice.
             f.TxTimeout = 99;
             f.VoxEnabled = 2;
             f.SideKey = 5;
         });
     },
     {QStringLiteral("Side Key: Monmome → 5 (a stored value the window cannot show)"),
      QStringLiteral("TX Time Out: 180 → 99 (a stored value the window cannot show)"),
      QStringLiteral("VOX Function: Off → 2 (a stored value the window cannot show)")}},
    {"Band",
     [](ChangedFile &) { Document->setBand(QStringLiteral("400 - 480MHz")); },
     {QStringLiteral("Frequency: 450 - 470MHz → 400 - 480MHz")}},
    {"ModelAndBandComeFirst",
     [](ChangedFile &t) {
         // After the switch to the VHF model, channel 3 is not in use in file b. The model and
         // band lines come before every channel line.
         t.useModel(QStringLiteral("5918"));
         Document->setChannel(1, newChannel(150.5));
         // A fresh message with only Line2 set empties Line1, so both message lines appear.
         TEnMsg message;
         message.Line2 = QStringLiteral("VHF ");
         Document->setMessage(message);
     },
     {QStringLiteral("Model: ZQ-410(UHF) → ZQ-410(VHF)"), QStringLiteral("Frequency: 450 - 470MHz → 150 - 174MHz"),
      QStringLiteral("Channel 1: RX Frequency 460.12500 → 150.50000"),
      QStringLiteral("Channel 1: TX Frequency 460.12500 → 150.50000"),
      QStringLiteral("Channel 3: RX Frequency 462.56250, TX Frequency 462.56250, QT/DQT Dec None, "
                     "QT/DQT Enc None, TX Power High, W/N Wide, Scan Add No, Beat Shift No, Busy Lockout No "
                     "→ not in use"),
      QStringLiteral("Embedded message line 1: “HELLO” → “”"),
      QStringLiteral("Embedded message line 2: “” → “VHF ”")}},
};

// The empty prefix and the name generator make each case's name the test name; googletest needs
// these names to be unique identifiers.
INSTANTIATE_TEST_SUITE_P(, ChangedFile, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

TEST_F(CodeplugComparison, LinesFollowTheLanguageOfTheWindows)
{
    const QString a = save(QStringLiteral("a.dat"));
    Document->setChannel(3, changed(462.5625, [](Channel &c) {
                             c.rx = 46257500;
                             // Width 1 is the narrow choice, shown as 窄带 in Chinese.
                             c.width = 1;
                         }));
    changeFun([](TFun &f) {
        f.TxTimeout = 0;
        f.FmRadio = 0;
        // 7 is none of the alarm setting's choices, so it is shown raw with the note, here in
        // Chinese.
        f.Alarm = 7;
    });
    const QString b = save(QStringLiteral("b.dat"));
    // Chinese: the channel grid's titles and items, the settings window's captions and items,
    // and the message texts, all from the Chinese language file.
    EXPECT_EQ(lines(a, b, ComparisonTexts::forLanguage(1, ChineseFile)),
              QStringList({QStringLiteral("信道 3：接收频率 462.56250 → 462.57500"),
                           QStringLiteral("信道 3：宽/窄带 宽带 → 窄带"),
                           QStringLiteral("发射限时：180 → 关闭"),
                           QStringLiteral("紧急报警：关闭 → 7（窗口无法显示的存储值）"),
                           QStringLiteral("收音机：开启 → 禁止")}));
    // Built-in texts where no language file is given: the windows' English, the Chinese messages.
    EXPECT_EQ(lines(a, b, ComparisonTexts::forLanguage(0, pathOf(QStringLiteral("none.Ini")))).first(),
              QStringLiteral("信道 3：RX Frequency 462.56250 → 462.57500"));
}

TEST_F(CodeplugComparison, TheOpenCodeplugComparesAsItStandsAndLoadingAFileLeavesItAlone)
{
    const QString saved = save(QStringLiteral("a.dat"));
    // The open document now differs from the saved file by channel 2, and its name and modified
    // flag are set so the test can see that the load leaves them alone.
    Document->setChannel(2, newChannel(461.0));
    Document->setFileName(QStringLiteral("open.dat"));
    Document->setModified(true);
    const QVector<std::optional<Channel>> before = Document->channels();

    const DataFileContents contents = LoadDataFile(saved, *Catalogue, *Language);
    ASSERT_EQ(contents.result, ReadDataFileResult::Ok);
    EXPECT_TRUE(contents.notes.isEmpty());
    EXPECT_EQ(Document->channels(), before);
    EXPECT_EQ(Document->fileName(), QStringLiteral("open.dat"));
    EXPECT_TRUE(Document->modified());

    // The document is the first side and the file the second, so channel 2 is present in the first
    // and absent in the second.
    const QList<CodeplugDifference> differences = CompareCodeplugs(CodeplugImageOf(*Document), contents.image);
    ASSERT_EQ(differences.size(), 1);
    EXPECT_EQ(differences.first().kind, CodeplugDifference::Kind::Channel);
    EXPECT_EQ(differences.first().channel, 2);
    // Column 0 goes with a channel that is in use on one side only, as opposed to one changed
    // column.
    EXPECT_EQ(differences.first().column, 0);
    EXPECT_TRUE(differences.first().firstChannel.has_value());
    EXPECT_FALSE(differences.first().secondChannel.has_value());
}

TEST_F(CodeplugComparison, AFileThatCannotBeUsedSaysWhyAndNothingChanges)
{
    const QString foreign = pathOf(QStringLiteral("foreign.dat"));
    // A file made only of 0xFF bytes is refused, not read as a codeplug.
    writeBytes(foreign, QByteArray(992, '\xff'));
    const QString cutShort = pathOf(QStringLiteral("short.dat"));
    // Only the first 500 bytes of a good save are kept, so the file is cut short.
    writeBytes(cutShort, bytesOf(save(QStringLiteral("whole.dat"))).left(500));
    const QVector<std::optional<Channel>> before = Document->channels();

    const DataFileContents missing = LoadDataFile(pathOf(QStringLiteral("missing.dat")), *Catalogue, *Language);
    EXPECT_EQ(missing.result, ReadDataFileResult::CannotOpen);
    EXPECT_TRUE(missing.problem.contains(QStringLiteral("missing.dat"))) << missing.problem.toStdString();
    EXPECT_EQ(LoadDataFile(foreign, *Catalogue, *Language).result, ReadDataFileResult::Refused);
    const DataFileContents cut = LoadDataFile(cutShort, *Catalogue, *Language);
    EXPECT_EQ(cut.result, ReadDataFileResult::Refused);
    EXPECT_TRUE(cut.problem.contains(QStringLiteral("short.dat"))) << cut.problem.toStdString();
    EXPECT_EQ(Document->channels(), before);
    // The refused loads leave the fixture's model in place.
    EXPECT_EQ(Document->modelBand().ModelCode, QStringLiteral("5917"));
}

TEST_F(CodeplugComparison, ABandTheModelDoesNotOfferIsComparedAsItsDefaultBandWithANote)
{
    Document->setBand(QStringLiteral("400 - 480MHz"));
    const QString path = save(QStringLiteral("a.dat"));
    QByteArray bytes = bytesOf(path);
    // The identity record's band code names a VHF band.
    bytes[0x3D0 + 2] = char(0xF1);
    // The band code in the file is rewritten before the load.
    writeBytes(path, bytes);

    const DataFileContents contents = LoadDataFile(path, *Catalogue, *Language);
    ASSERT_EQ(contents.result, ReadDataFileResult::Ok);
    // The load falls back to the model's default band and adds one note naming it. Since that
    // differs from the document's 400 - 480MHz, the comparison finds only the band.
    EXPECT_EQ(contents.image.bandText, QStringLiteral("450 - 470MHz"));
    ASSERT_EQ(contents.notes.size(), 1);
    EXPECT_TRUE(contents.notes.first().contains(QStringLiteral("450 - 470MHz")));
    QStringList result;
    for (const CodeplugDifference &d : CompareCodeplugs(CodeplugImageOf(*Document), contents.image))
        result << DifferenceLine(d, english());
    EXPECT_EQ(result, QStringList{QStringLiteral("Frequency: 400 - 480MHz → 450 - 470MHz")});
}

} // namespace
