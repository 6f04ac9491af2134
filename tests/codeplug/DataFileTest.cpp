/*
 * Exercises reading and writing the radio's data file through the shared global document. Tests
 * fill the codeplug, save it with SaveDocument, then either check bytes at fixed offsets or open
 * the file again with OpenDocument. Snapshot records everything an open may change. That lets a
 * refused or damaged file be shown to leave memory as it was, and a saved-then-opened file be
 * shown to come back identical. Several tests patch single bytes of a saved file with writeAll and
 * reopen it to drive the model, band, length and refusal paths.
 */
#include "core/app/Globals.h"
#include "core/base/TALL.h"
#include "core/base/Utilities.h"
#include "core/codec/CodeplugRecords.h"
#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/Codeplug.h"
#include "core/i18n/TLanguage.h"
#include "core/interchange/DataFile.h"
#include "core/values/TEnMsg.h"
#include "core/values/TFun.h"
#include "core/values/TMacList.h"
#include "support/CoreFixture.h"
#include "support/DocumentEdits.h"
#include "support/DocumentFiles.h"
#include "support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// WriteOnly truncates an existing file, so each call replaces the whole content; a failed open
// ends only this helper, and the calling test goes on with the failure recorded.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Spaces are stripped before decoding, so expected bytes can be written in space-separated pairs
// of hex digits.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Everything a data file can change, to tell that a refused file left memory alone.
struct Snapshot
{
    QString model, code, band;
    double low = 0, high = 0;
    bool modified = false;
    TFun fun;
    TEnMsg message;
    // Three strings per cell, row by row from channel 1: the shown text, the stored value text and
    // the editable flag as "0" or "1".
    QStringList cells;

    // Reads the global document, settings and channel table at the moment of the call, so take it
    // after the last change the comparison must include.
    static Snapshot take()
    {
        Snapshot s;
        s.model = Document->modelBand().ModelName;
        s.code = Document->modelBand().ModelCode;
        s.band = Document->modelBand().BandText;
        s.low = Document->modelBand().BandLow;
        s.high = Document->modelBand().BandHigh;
        s.modified = Document->modified();
        s.fun = *Fun;
        s.message = *EnMsg;
        for (int k = 1; k <= Channels->rowCount(); ++k)
            for (int c = ColNumber; c <= ColBusyLockout; ++c)
                s.cells << Channels->shownText(k, c) << Channels->valueText(k, c)
                        << QString::number(Channels->isEditable(k, c));
        return s;
    }
    // Defaulted equality compares every member, modified flag included, which is why round trips
    // copy that flag across before comparing.
    bool operator==(const Snapshot &) const = default;
};

class DataFile : public CoreFixture
{
protected:
    // Channels 1 and 16 sit at opposite ends of the table and set each per-channel flag opposite
    // ways, so a swapped or dropped field shows up; the message lines get 20 and 32 characters.
    void fillSampleCodeplug()
    {
        Channel a;
        a.rx = 46256250;
        a.tx = 46756250;
        a.decode = Tone::ctcss(885);
        a.encode = Tone::dcs(0x023, false);
        a.power = 1;
        a.width = 1;
        a.scanAdd = 0;
        a.beatShift = 1;
        a.busyLockout = 0;
        Document->setChannel(1, a);
        Channel b;
        b.rx = 45500000;
        b.encode = Tone::dcs(0x754, true);
        b.power = 0;
        b.width = 0;
        b.scanAdd = 1;
        b.beatShift = 0;
        b.busyLockout = 1;
        Document->setChannel(16, b); // channel 16
        SetFun(&TFun::SquelchLevel, 8);
        SetFun(&TFun::SideKey, 3);
        SetFun(&TFun::VoxEnabled, 1);
        SetFun(&TFun::VoxLevel, 0);
        SetFun(&TFun::FmRadio, 0);
        SetFun(&TFun::BatterySave, 0);
        SetMessage(&TEnMsg::Line1, QStringLiteral("ABCDEFGHIJKLMNOPQRST"));            // 20 characters
        SetMessage(&TEnMsg::Line2, QStringLiteral("0123456789 abcdefghij KLMNOPQRSZ")); // 32 characters
        // Marks the codeplug changed so a save can be seen to clear the flag.
        Document->setModified(true);
    }

    // The use and scan bits of the channels a save encodes.
    static ChannelBits encodedBits()
    {
        // Encodes into a buffer in memory only; nothing is written to disk and the bits come back
        // through the last argument.
        QByteArray bytes;
        ChannelBits bits;
        EXPECT_TRUE(EncodeDataFile(*Document, *Catalogue, *Language, bytes, QDateTime::currentDateTime(), nullptr, &bits));
        return bits;
    }
};

TEST_F(DataFile, SaveRightAfterStartupGivesTheKnown992Bytes)
{
    const QString path = pathOf(QStringLiteral("new.dat"));
    Document->setModified(true);
    // A fixed save time keeps the header's time bytes predictable.
    ASSERT_TRUE(SaveDocument(path, QDateTime(QDate(2024, 3, 5), QTime(14, 7))));
    EXPECT_FALSE(Document->modified());
    const QByteArray bytes = readAll(path);
    ASSERT_EQ(bytes.size(), 992);
    EXPECT_EQ(bytes.left(16), hex("50 35 39 31 37 45 04 70 E8 07 03 05 0E 07 FF FF"));
    // Layout worked through: a 16-byte header, then 54 blank records of 16 bytes ending at 16 +
    // 864 = 880 = 0x370, where the next check starts; with 0x380 + 64 = 0x3C0 and 0x3D0 + 16 =
    // 992, these checks cover every byte of the file.
    EXPECT_EQ(bytes.mid(16, 54 * 16), QByteArray(54 * 16, '\xff'));
    EXPECT_EQ(bytes.mid(0x370, 16), hex("01 01 00 00 04 00 01 01 00 01 FF FF FF FF FF FF"));
    EXPECT_EQ(bytes.mid(0x380, 64), QByteArray(64, '\xff'));
    EXPECT_EQ(bytes.mid(0x3C0, 16), hex("03 05 01 06 FF FF FF FF FF FF FF FF FF FF FF FF"));
    EXPECT_EQ(bytes.mid(0x3D0, 16), hex("00 00 F4 37 31 39 35 50 FF FF FF FF FF FF FF FF"));
    // One character per channel, all '0' because no channel is in use after startup.
    EXPECT_EQ(encodedBits().ChannelUsedBits, QString(16, QLatin1Char('0')));
}

TEST_F(DataFile, ChannelsSitAtTheirRadioAddresses)
{
    fillSampleCodeplug();
    const QString path = pathOf(QStringLiteral("c.dat"));
    ASSERT_TRUE(SaveDocument(path));
    const QByteArray bytes = readAll(path);
    ASSERT_EQ(bytes.size(), 992);
    // Channel k's 16-byte record sits at 16 × k: channel 1 at 0x10, channel 16 at 0x10 + 15 × 16 =
    // 0x100.
    EXPECT_EQ(bytes.mid(0x10, 16), hex("50 62 25 46 50 62 75 46 85 08 23 80 0E FF FF FF"));
    EXPECT_EQ(bytes.mid(0x100, 16), hex("00 00 50 45 FF FF FF FF FF FF 54 C7 11 FF FF FF"));
    EXPECT_EQ(bytes.mid(0x390, 16), hex("51 52 53 54 FF FF FF FF FF FF FF FF FF FF FF FF")) << "Line1 characters 17-20";
    const ChannelBits bits = encodedBits();
    // The strings read from channel 1 on the left: only channel 16 has scanAdd set, and only the
    // last scan character is '1'.
    EXPECT_EQ(bits.ChannelUsedBits, QStringLiteral("1000000000000001"));
    EXPECT_EQ(bits.ScanBits, QStringLiteral("0000000000000001"));
}

TEST_F(DataFile, SaveThenOpenGivesBackTheCodeplugForBothModels)
{
    // Both model codes run the same fill, save, clobber and open cycle, and SCOPED_TRACE tags any
    // failure with the code.
    for (const char *code : {"5917", "5918"}) {
        SCOPED_TRACE(code);
        useModel(QString::fromLatin1(code));
        const QString band = MacList->FindByCode(QString::fromLatin1(code))->Bands.first();
        Document->setBand(band);
        fillSampleCodeplug();
        // The replacement happens before the snapshot, so saved holds the channel actually
        // written.
        if (Document->modelBand().ModelFreqLimitA <= 300.0) { // a VHF channel
            Channel v;
            v.rx = 14500000;
            v.tx = 14560000;
            Document->setChannel(1, v);
        }
        // Taken before the save, so saved.modified is the true left by fillSampleCodeplug.
        const Snapshot saved = Snapshot::take();
        const QString path = pathOf(QStringLiteral("round.dat"));
        ASSERT_TRUE(SaveDocument(path));

        // Something else in memory, then open the file again.
        useModel(QStringLiteral("5917"));
        // With another model and reset settings in memory, every value compared below must have
        // come from the file.
        Document->resetSettings();
        Document->setModified(true);
        QString told;
        ASSERT_EQ(OpenDocument(path, &told), ReadDataFileResult::Ok);
        Snapshot opened = Snapshot::take();
        // A successful open leaves the document unmodified; the flag is then copied from saved so
        // the full comparison covers everything else.
        EXPECT_FALSE(opened.modified);
        opened.modified = saved.modified;
        EXPECT_EQ(opened.model, saved.model);
        EXPECT_EQ(opened.band, band);
        EXPECT_EQ(opened.fun, saved.fun);
        EXPECT_EQ(opened.message.Line1.size(), 20);
        EXPECT_EQ(opened.message.Line2.size(), 32);
        EXPECT_TRUE(opened == saved) << "channel table, settings, message, model and band come back";
        EXPECT_TRUE(told.isEmpty()) << qPrintable(told);
    }
}

TEST_F(DataFile, OpeningAVhfFileSwitchesModelAndBand)
{
    useModel(QStringLiteral("5918"), QStringLiteral("136 - 174MHz"));
    const QString path = pathOf(QStringLiteral("vhf.dat"));
    ASSERT_TRUE(SaveDocument(path));
    // The open must switch the model back to the file's and take its band and the band's limits
    // with it.
    useModel(QStringLiteral("5917"));
    ASSERT_EQ(OpenDocument(path), ReadDataFileResult::Ok);
    EXPECT_EQ(Document->modelBand().ModelName, QStringLiteral("ZQ-410(VHF)"));
    EXPECT_EQ(Document->modelBand().BandText, QStringLiteral("136 - 174MHz"));
    EXPECT_EQ(Document->modelBand().BandLow, 136.0);
    EXPECT_EQ(Document->modelBand().BandHigh, 174.0);
    EXPECT_EQ(Document->modelBand().ModelFreqLimitA, 300.0);
}

struct IdentityCase
{
    const char *name;
    const char *headerCode; // model the file is saved for
    const char *identity;   // first 8 bytes of the identity record put in its place
    const char *band;       // band after opening
    bool defaultBand;       // the model's default band replaced the stored one
};

// Runs HeadersModelWinsAndItsBandsOnly once for each IdentityCase listed below.
class DataFileIdentity : public DataFile, public ::testing::WithParamInterface<IdentityCase>
{
};

// The header's model wins over the identity record's; a band the model does not offer gives
// way to the model's default band, said once. What was opened saves and opens again.
TEST_P(DataFileIdentity, HeadersModelWinsAndItsBandsOnly)
{
    const IdentityCase c = GetParam();
    const QString code = QString::fromLatin1(c.headerCode);
    const TMacType *model = MacList->FindByCode(code);
    ASSERT_NE(model, nullptr);
    useModel(code);
    const QString path = pathOf(QStringLiteral("identity.dat"));
    ASSERT_TRUE(SaveDocument(path));
    QByteArray bytes = readAll(path);
    // Only the first 8 bytes of the 16-byte record at 0x3D0 come from the case; the other 8 become
    // 0xFF.
    bytes.replace(0x3D0, 16, hex(c.identity) + QByteArray(8, '\xff'));
    writeAll(path, bytes);
    // Opening while the other model is loaded shows the model comes from the file, not from
    // memory.
    useModel(code == QLatin1String("5917") ? QStringLiteral("5918") : QStringLiteral("5917"));

    QString told;
    ASSERT_EQ(OpenDocument(path, &told), ReadDataFileResult::Ok);
    EXPECT_EQ(Document->modelBand().CurrentModel, model);
    EXPECT_EQ(Document->modelBand().ModelCode, code);
    const QString band = QString::fromLatin1(c.band);
    EXPECT_EQ(Document->modelBand().BandText, band);
    double low = 0, high = 0;
    // The expected limits come from ParseBandText applied to the case's band text.
    ParseBandText(band, low, high);
    EXPECT_EQ(Document->modelBand().BandLow, low);
    EXPECT_EQ(Document->modelBand().BandHigh, high);
    // A replaced band gives exactly one note, BandNotOffered filled with the model's name and the
    // band chosen; a kept band gives none.
    EXPECT_EQ(told, c.defaultBand ? Language->BandNotOffered.arg(model->Name, band) : QString());

    const QString again = pathOf(QStringLiteral("again.dat"));
    ASSERT_TRUE(SaveDocument(again));
    const QByteArray saved = readAll(again);
    EXPECT_EQ(saved.left(5), QByteArray("P") + code.toLatin1());
    QByteArray backwards = code.toLatin1();
    std::reverse(backwards.begin(), backwards.end());
    // The identity record holds the code reversed from 0x3D3: for "5917" the bytes read "7195".
    EXPECT_EQ(saved.mid(0x3D3, 4), backwards) << "the identity record carries the same code";
    useModel(code == QLatin1String("5917") ? QStringLiteral("5918") : QStringLiteral("5917"));
    // The resaved file carries an offered band, so reopening it gives no note.
    ASSERT_EQ(OpenDocument(again, &told), ReadDataFileResult::Ok);
    EXPECT_EQ(Document->modelBand().CurrentModel, model);
    EXPECT_EQ(Document->modelBand().BandText, band);
    EXPECT_TRUE(told.isEmpty()) << qPrintable(told);
}

// The lambda names each instance after IdentityCase::name; four cases expect the default band with
// a note, two keep the stored band.
INSTANTIATE_TEST_SUITE_P(
    Records, DataFileIdentity,
    ::testing::Values(
        IdentityCase {"BandCodeOutsideTheTable", "5917", "00 00 01 37 31 39 35 50", "450 - 470MHz", true},
        IdentityCase {"OtherModelAndItsBand", "5917", "00 00 F0 38 31 39 35 50", "450 - 470MHz", true},
        IdentityCase {"UhfIdentityInAVhfFile", "5918", "00 00 F4 37 31 39 35 50", "150 - 174MHz", true},
        IdentityCase {"Blank", "5917", "FF FF FF FF FF FF FF FF", "450 - 470MHz", true},
        IdentityCase {"OtherModelsCodeWithAnOwnBand", "5917", "00 00 F8 38 31 39 35 50", "400 - 420MHz", false},
        IdentityCase {"VhfBand", "5918", "00 00 F2 38 31 39 35 50", "136 - 174MHz", false}),
    [](const auto &info) { return std::string(info.param.name); });

// Each pass overwrites the reversed code in the same file's identity record; whatever it names,
// the header's model is kept, the resave begins "P5917" and reopening gives the same snapshot.
TEST_F(DataFile, AnIdentityNamingAnotherModelIsSavedUnderTheModelOfTheLayout)
{
    fillSampleCodeplug();
    const QString path = pathOf(QStringLiteral("identity.dat"));
    ASSERT_TRUE(SaveDocument(path));
    for (const QByteArray &reversed : {QByteArray("7194"), QByteArray("8195")}) {
        QByteArray bytes = readAll(path);
        bytes.replace(0x3D3, 4, reversed);
        writeAll(path, bytes);
        ASSERT_EQ(OpenDocument(path), ReadDataFileResult::Ok) << reversed.constData();
        const Snapshot opened = Snapshot::take();
        const QString again = pathOf(QStringLiteral("again.dat"));
        ASSERT_TRUE(SaveDocument(again));
        EXPECT_EQ(readAll(again).left(5), QByteArray("P5917"));
        ASSERT_EQ(OpenDocument(again), ReadDataFileResult::Ok) << reversed.constData();
        EXPECT_TRUE(Snapshot::take() == opened) << reversed.constData();
        EXPECT_EQ(Document->modelBand().ModelName, QStringLiteral("ZQ-410(UHF)"));
    }
}

TEST_F(DataFile, RefusedFilesLeaveMemoryUnchanged)
{
    const QString good = pathOf(QStringLiteral("good.dat"));
    fillSampleCodeplug();
    ASSERT_TRUE(SaveDocument(good));
    const QByteArray valid = readAll(good);

    QByteArray unknownModel = valid;
    // Bytes 1 to 4 carry the header's model code, and "1234" matches no model in the catalogue.
    unknownModel.replace(1, 4, "1234");
    QByteArray badDigits = valid;
    // Byte 5 becomes 0x4A; the refusal quotes the three bytes from there in hex, "4A0470".
    badDigits[5] = char(0x4A);
    // A file of no known model, whatever it holds, is named in the refusal.
    const QString name = QDir::toNativeSeparators(pathOf(QStringLiteral("refused.dat")));
    const QString notDataFile = Language->FileModError.arg(name, QStringLiteral("P5917, P5918"));
    // FileIncomplete takes the file name, its size, the model's name and the 992 bytes its layout
    // needs, for example incomplete(900) for the first 900 bytes of a good file.
    const auto incomplete = [&](int size) {
        return Language->FileIncomplete.arg(name).arg(size).arg(QStringLiteral("ZQ-410(UHF)")).arg(992);
    };
    // Empty input gets FileTooShort, whereas a bare 16-byte header already names its model and is
    // judged against that model's 992-byte layout.
    const struct { const char *name; QByteArray bytes; ReadDataFileResult result; QString message; } cases[] = {
        {"unknown model", unknownModel, ReadDataFileResult::Refused, notDataFile},
        {"a CSV file", "Location,Name,Frequency\r\n1,,460.12500\r\n", ReadDataFileResult::Refused, notDataFile},
        {"random bytes", QByteArray::fromHex("8f3a00c1d2e3f4051627384950617283"), ReadDataFileResult::Refused, notDataFile},
        {"band digits not decimal", badDigits, ReadDataFileResult::Refused, Language->FileBandDigits.arg(name, QStringLiteral("4A0470"))},
        {"shorter than its layout", valid.left(900), ReadDataFileResult::Refused, incomplete(900)},
        {"empty", QByteArray(), ReadDataFileResult::Refused, Language->FileTooShort.arg(name).arg(0)},
        {"only a header", valid.left(16), ReadDataFileResult::Refused, incomplete(16)},
    };
    // A different codeplug in memory, which no refusal may touch.
    useModel(QStringLiteral("5918"));
    SetFun(&TFun::SquelchLevel, 2);
    SetMessage(&TEnMsg::Line1, QStringLiteral("KEEP"));
    Channel c;
    c.rx = 15000000;
    c.tx = 15000000;
    Document->setChannel(3, c);
    Document->setModified(true);
    // Taken after the other codeplug is set up, so every refusal is compared against this memory.
    const Snapshot before = Snapshot::take();

    for (const auto &tc : cases) {
        SCOPED_TRACE(tc.name);
        // One path for every case, so the file name in each expected message matches.
        const QString path = pathOf(QStringLiteral("refused.dat"));
        writeAll(path, tc.bytes);
        QString told;
        EXPECT_EQ(OpenDocument(path, &told), tc.result);
        EXPECT_EQ(told, tc.message);
        EXPECT_TRUE(Snapshot::take() == before);
    }

    QString told;
    // A path that does not exist gives CannotOpen rather than Refused, and the message names the
    // file.
    EXPECT_EQ(OpenDocument(pathOf(QStringLiteral("missing.dat")), &told), ReadDataFileResult::CannotOpen);
    EXPECT_TRUE(told.contains(QStringLiteral("missing.dat"))) << qPrintable(told);
    EXPECT_TRUE(Snapshot::take() == before);
}

// Bytes beyond the model's layout (two files run together, a copy with trailing bytes) are not
// read; the codeplug opens, and one message names the file, its size and the size expected.
TEST_F(DataFile, AFileLongerThanItsLayoutOpensWithANote)
{
    const QString good = pathOf(QStringLiteral("good.dat"));
    fillSampleCodeplug();
    ASSERT_TRUE(SaveDocument(good));
    const QByteArray valid = readAll(good);
    const Snapshot saved = Snapshot::take();
    const QString path = pathOf(QStringLiteral("doubled.dat"));
    // Two copies back to back make 2 × 992 = 1984 bytes, the size FileLonger reports.
    writeAll(path, valid + valid);
    // With the channels cleared first, the equality below holds only if the open restored them
    // from the file.
    Document->clearChannels(Document->modelBand().ChannelCount);
    QString told;
    ASSERT_EQ(OpenDocument(path, &told), ReadDataFileResult::Ok);
    EXPECT_TRUE(Snapshot::take() == saved);
    EXPECT_EQ(told,
              Language->FileLonger.arg(QDir::toNativeSeparators(path), QStringLiteral("1984"),
                                       QStringLiteral("ZQ-410(UHF)"), QStringLiteral("992")));

    // With a band the model does not offer, both notes share the one message.
    QByteArray otherBand = valid + QByteArray(5, '\0');
    // 992 + 5 = 997 bytes with a changed identity byte; the length note and the band note are
    // joined by one line break.
    otherBand[0x3D2] = char(0xF1);
    writeAll(path, otherBand);
    ASSERT_EQ(OpenDocument(path, &told), ReadDataFileResult::Ok);
    EXPECT_EQ(told.count(QLatin1Char('\n')), 1) << "both notes in the one message: " << qPrintable(told);
    EXPECT_TRUE(told.contains(QStringLiteral("997"))) << qPrintable(told);
    EXPECT_TRUE(told.contains(Document->modelBand().BandText)) << qPrintable(told);

    // A file of exactly its layout says nothing.
    ASSERT_EQ(OpenDocument(good, &told), ReadDataFileResult::Ok);
    // told still held the previous message, so an empty result shows an open replaces it rather
    // than adding to it.
    EXPECT_TRUE(told.isEmpty()) << qPrintable(told);
}

TEST_F(DataFile, AFailedSaveKeepsTheOldFileAndModified)
{
    const QString path = pathOf(QStringLiteral("keep.dat"));
    ASSERT_TRUE(SaveDocument(path));
    // The startup codeplug on disk, which the failed save must leave byte for byte.
    const QByteArray old = readAll(path);

    fillSampleCodeplug();
    // 1000 MHz needs more digits than the record has.
    Document->setChannel(5, Channel{100000000, 45000000});
    Document->setModified(true);
    QString problem;
    // The failure comes back through problem, built from FileNotSaved around ChannelNotStorable
    // for channel 5.
    EXPECT_FALSE(SaveDocument(path, QDateTime::currentDateTime(), &problem));
    EXPECT_TRUE(Document->modified());
    EXPECT_EQ(readAll(path), old) << "nothing of the failed save reached the file";
    EXPECT_EQ(messages.count(), 0) << "the problem comes back to the window, which tells it";
    EXPECT_EQ(problem, Language->FileNotSaved.arg(QDir::toNativeSeparators(path),
                                                  Language->ChannelNotStorable.arg(5).arg(Language->ChannelNotEncodable)))
        << "told in the language shown";

    // Clearing channel 5 makes the codeplug encodable again, so the second failure can only come
    // from the directory that does not exist.
    Document->setChannel(5, std::nullopt);
    problem.clear();
    EXPECT_FALSE(SaveDocument(pathOf(QStringLiteral("no/such/dir/x.dat")), QDateTime::currentDateTime(), &problem));
    EXPECT_TRUE(Document->modified());
    EXPECT_TRUE(problem.contains(QStringLiteral("x.dat"))) << qPrintable(problem);
}

// A disk that fills up halfway through the save: in-process through the file size limit, and
// for real on a small tmpfs when the tests run as root.
TEST_F(DataFile, ASaveOntoAFullDiskKeepsTheOldFileAndModified)
{
    // The callback runs once for each full-disk setup ForEachFullDisk offers, and an ASSERT inside
    // ends only that run.
    ForEachFullDisk(dir.path() + QLatin1Char('/'), 600, [&](const FullDisk &disk) {
        const QString path = disk.filePath(QStringLiteral("old.dat"));
        useModel(QStringLiteral("5917"));
        // This save happens before the disk is filled and produces the 992-byte file the failed
        // save must keep.
        ASSERT_TRUE(SaveDocument(path));
        const QByteArray old = readAll(path);
        ASSERT_EQ(old.size(), 992);

        fillSampleCodeplug();
        bool written = true;
        QString problem;
        disk.whileFull([&] { written = SaveDocument(path, QDateTime::currentDateTime(), &problem); });
        EXPECT_FALSE(written);
        EXPECT_TRUE(Document->modified());
        EXPECT_EQ(readAll(path), old);
        EXPECT_TRUE(problem.contains(QStringLiteral("old.dat"))) << qPrintable(problem);
    });
}

TEST_F(DataFile, AnyDamagedFileGivesACodeplugOrARefusal)
{
    fillSampleCodeplug();
    const QString good = pathOf(QStringLiteral("fuzz-source.dat"));
    ASSERT_TRUE(SaveDocument(good));
    const QByteArray valid = readAll(good);
    // A fixed seed makes the 300 iterations the same on every run, so a failing iteration number
    // can be rerun.
    QRandomGenerator rng(410);
    const QString path = pathOf(QStringLiteral("fuzz.dat"));
    // Damage is mixed by remainder: i % 3 == 0 gives random bytes of random length, which also
    // overwrite the flips; i % 5 == 1 truncates; i % 7 == 2 restores the header "P5917". For
    // example, i = 16 flips up to 39 bytes of the valid file, cuts it short and puts the known
    // header back.
    for (int i = 0; i < 300; ++i) {
        QByteArray bytes = valid;
        if (i % 3 == 0) // random garbage of random length
            bytes = QByteArray(int(rng.bounded(1200)), '\0');
        const int flips = int(rng.bounded(40));
        // An empty buffer has no byte to change, so the flips stop there.
        for (int f = 0; f < flips && !bytes.isEmpty(); ++f)
            bytes[int(rng.bounded(bytes.size()))] = char(rng.bounded(256));
        if (i % 3 == 0)
            for (char &b : bytes)
                b = char(rng.bounded(256));
        // bounded(size + 1) lets the cut keep anywhere from no bytes to the whole buffer.
        if (i % 5 == 1)
            bytes.truncate(int(rng.bounded(bytes.size() + 1)));
        if (i % 7 == 2) // keep a known model so that decoding goes deep
            bytes.replace(0, 5, "P5917");
        writeAll(path, bytes);
        // Taken afresh each iteration, because an earlier accepted file has changed memory.
        const Snapshot before = Snapshot::take();
        QString told;
        const ReadDataFileResult r = OpenDocument(path, &told);
        if (r != ReadDataFileResult::Ok) {
            EXPECT_TRUE(Snapshot::take() == before) << "iteration " << i;
            EXPECT_FALSE(told.isEmpty()) << "a refusal says why, iteration " << i;
        } else {
            // An accepted file always yields a channel table of the model's full size.
            EXPECT_EQ(Channels->rowCount(), Document->modelBand().ChannelCount);
            // What was read can be saved and reads back the same, as long as the identity record
            // named a model of the catalogue (the header of the saved file carries that code).
            EXPECT_LE(told.count(QLatin1Char('\n')), 1) << "at most the notes on the length and the band";
            // What was read saves and reads back the same.
            const Snapshot opened = Snapshot::take();
            const QString again = pathOf(QStringLiteral("fuzz-again.dat"));
            // Whatever was accepted must save, and the resave must open again without a note.
            ASSERT_TRUE(SaveDocument(again)) << "iteration " << i;
            ASSERT_EQ(OpenDocument(again, &told), ReadDataFileResult::Ok) << "iteration " << i;
            EXPECT_TRUE(Snapshot::take() == opened) << "iteration " << i;
            EXPECT_TRUE(told.isEmpty()) << "iteration " << i << ": " << qPrintable(told);
        }
    }
}

} // namespace
