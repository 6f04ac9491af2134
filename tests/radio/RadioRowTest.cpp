// What a row makes of each radio's write, how it numbers and counts them, and its log.

#include "RadioCodeplug.h"

#include "core/app/Globals.h"
#include "core/codeplug/CodeplugCheck.h"
#include "core/i18n/LanguageTexts.h"
#include "core/i18n/TLanguage.h"
#include "core/radio/RadioRow.h"
#include "core/radio/RowLog.h"
#include "core/radio/TransferMessages.h"
#include "core/values/TMacList.h"
#include "support/CoreFixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class Row : public CoreFixture
{
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        LoadLanguageTexts(*Language, QStringLiteral(ZQ_SOURCE_DATA_DIR "/English.Ini"));
        // WriteJobOf below is built from *Document and *FrqList, so the programmed test codeplug
        // is loaded first.
        TestCodeplug::Programmed().load();
        job = WriteJobOf(*Document, *FrqList, *Language, true);
        // Later helpers dereference job.records, so a job without records must stop the test here
        // rather than crash it.
        ASSERT_TRUE(job.records);
    }

    // Copies the bytes of each record in job order, which is what a radio that stored the whole
    // write would return on read-back.
    QVector<Record> sent() const
    {
        QVector<Record> out;
        for (const WrittenRecord &r : *job.records)
            out << r.bytes;
        return out;
    }
    // Fixes the port name to COM3 and takes the current texts, so a case varies only the outcome;
    // the cable-pulled case expects that port name in its message.
    RowRadio judge(const TransferOutcome &outcome) const
    {
        return JudgeRowRadio(outcome, job, QStringLiteral("COM3"), *Ports, TransferCatalogue(*MacList), *Language, CurrentCheckTexts().settings);
    }
    // An unreadable file gives an empty array, so a missing log shows up as a failed comparison
    // rather than an error.
    static QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    WriteJob job;
};

// Radio code 5917 is the default because the cases below judge it as the model this codeplug is
// for; pass another code to test a declined model.
TransferOutcome ended(TransferEnd end, TransferStep step, const QString &code = QStringLiteral("5917"))
{
    TransferOutcome o;
    o.end = end;
    o.step = step;
    o.radioCode = code;
    return o;
}

TEST_F(Row, EachEndOfAWriteIsJudgedAsTheRadioWasLeft)
{
    using W = RowRadio::Write;
    using V = RowRadio::Verify;
    // A finished write whose verify read every record back, with bits of byte 0 in record 1
    // flipped: the only difference, and the one line checked at the end of the test.
    TransferOutcome readBackDiffers = ended(TransferEnd::Done, TransferStep::End);
    readBackDiffers.verifyEnd = TransferEnd::Done;
    readBackDiffers.records = sent();
    readBackDiffers.records[1][0] ^= 0x30;
    // Copies the differing outcome and puts the sent records back, so the two outcomes differ only
    // in what was read back.
    TransferOutcome readBackSame = readBackDiffers;
    readBackSame.records = sent();
    // The write itself finished, but the read-back got no answer, which the cases expect as
    // NotVerified rather than Differs.
    TransferOutcome readBackSilent = ended(TransferEnd::Done, TransferStep::End);
    readBackSilent.verifyEnd = TransferEnd::NotAnswered;
    TransferOutcome lost = ended(TransferEnd::PortLost, TransferStep::Record);

    struct Case
    {
        const char *what;
        TransferOutcome outcome;
        W write;
        V verify;
        bool succeeded;
        QString message; // empty: none; otherwise a text the message holds
    };
    // Failures at the wake-up, the acknowledge or the identity step leave the radio NotWritten,
    // while failures at the Record step leave it PartlyWritten; only the first two rows count as
    // succeeded.
    const Case cases[] = {
        {"written, no verify", ended(TransferEnd::Done, TransferStep::End), W::Written, V::Off, true, {}},
        {"verified", readBackSame, W::Written, V::Verified, true, {}},
        {"verify differs", readBackDiffers, W::Written, V::Differs, false, QStringLiteral("Verify failed")},
        {"read-back silent", readBackSilent, W::Written, V::NotVerified, false, Language->VerifyNotDone},
        {"silent at the wake-up", ended(TransferEnd::NotAnswered, TransferStep::WakeUp, QString()), W::NotWritten, V::None,
         false, Language->ComError},
        {"silent among the records", ended(TransferEnd::NotAnswered, TransferStep::Record), W::PartlyWritten, V::None, false,
         Language->ComError},
        {"wrong acknowledge before the records", ended(TransferEnd::Failed, TransferStep::Acknowledge), W::NotWritten, V::None,
         false, Language->ComError},
        {"stopped among the records", ended(TransferEnd::Cancelled, TransferStep::Record), W::PartlyWritten, V::None, false,
         Language->RowStopped},
        {"other model declined", ended(TransferEnd::ModelDeclined, TransferStep::Identity, QStringLiteral("5918")),
         W::NotWritten, V::None, false, QStringLiteral("ZQ-410(VHF), but this codeplug is for ZQ-410(UHF)")},
        {"unknown model declined", ended(TransferEnd::ModelDeclined, TransferStep::Identity, QStringLiteral("4711")),
         W::NotWritten, V::None, false, QStringLiteral("reports 4711")},
        {"cable pulled", lost, W::PartlyWritten, V::None, false, QStringLiteral("COM3")},
    };
    for (const Case &c : cases) {
        // Tags every failed expectation in this pass with the case's name.
        SCOPED_TRACE(c.what);
        const RowRadio r = judge(c.outcome);
        EXPECT_EQ(r.write, c.write);
        EXPECT_EQ(r.verify, c.verify);
        EXPECT_EQ(r.succeeded(), c.succeeded);
        // An empty expected message means the judged message must be empty too; otherwise only a
        // contained text is checked, not the whole message.
        if (c.message.isEmpty())
            EXPECT_TRUE(r.message.isEmpty()) << r.message.toStdString();
        else
            EXPECT_TRUE(r.message.contains(c.message)) << r.message.toStdString();
        // The model is the name known for a radio code; a code that is not known, such as 4711,
        // stands as the model itself.
        EXPECT_EQ(r.model, c.outcome.radioCode == QLatin1String("5917") ? QStringLiteral("ZQ-410(UHF)")
                           : c.outcome.radioCode == QLatin1String("5918") ? QStringLiteral("ZQ-410(VHF)")
                                                                          : c.outcome.radioCode);
    }
    // Each difference names the channel and field, with the value written and the value read back.
    EXPECT_EQ(judge(readBackDiffers).differences,
              QStringList {QStringLiteral("Channel 1: RX frequency 462.56250 written, 462.56260 read back")});
}

TEST_F(Row, NumbersCountsAndRetriesRadios)
{
    RadioRow row(job, {QStringLiteral("COM3"), QString(), QString(), false, false, false}, TransferCatalogue(*MacList));
    EXPECT_FALSE(row.job().verify) << "the row's choice decides";
    EXPECT_FALSE(row.writeToOtherModel());
    // Numbers start at 1, and each finish takes nextNumber and moves it on by one.
    EXPECT_EQ(row.nextNumber(), 1);
    EXPECT_EQ(row.finish(ended(TransferEnd::Done, TransferStep::End), QStringLiteral("A"), *Ports, *Language, CurrentCheckTexts().settings).number, 1);
    EXPECT_EQ(row.finish(ended(TransferEnd::NotAnswered, TransferStep::Record), QStringLiteral("B"), *Ports, *Language, CurrentCheckTexts().settings).number, 2);
    // again() after radio B failed makes the next finish reuse number 2; the retry adds a third
    // entry instead of replacing the failed one.
    row.again();
    EXPECT_EQ(row.nextNumber(), 2) << "a retried radio keeps its number";
    const RowRadio &retried = row.finish(ended(TransferEnd::Done, TransferStep::End), QStringLiteral("B"), *Ports, *Language, CurrentCheckTexts().settings);
    EXPECT_EQ(retried.number, 2);
    EXPECT_EQ(retried.label, QStringLiteral("B"));
    EXPECT_EQ(row.nextNumber(), 3);
    // Counts come from all three entries: A and the retried B were written, the first B failed,
    // and none was verified because verify is off.
    EXPECT_EQ(row.written(), 2);
    EXPECT_EQ(row.verified(), 0);
    EXPECT_EQ(row.failed(), 1);
    EXPECT_EQ(row.radios().size(), 3);
}

// The digest names the records sent: the same codeplug gives the same one, one changed byte
// another.
TEST_F(Row, DigestIsTheSha256OfTheRecordsSent)
{
    // The expected digest is computed independently: SHA-256 over the 16 bytes of each sent record
    // in order, then lowercase hex.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const Record &r : sent())
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(r.data()), 16));
    const RadioRow row(job, {}, TransferCatalogue(*MacList));
    EXPECT_EQ(row.codeplugDigest(), QString::fromLatin1(hash.result().toHex()));
    // A job built with verify off gives the same digest, so the verify choice is not part of what
    // is hashed.
    EXPECT_EQ(RadioRow(WriteJobOf(*Document, *FrqList, *Language, false), {}, TransferCatalogue(*MacList)).codeplugDigest(), row.codeplugDigest());
    // Flipping one bit of byte 0 in record 3 must give a digest different from row's.
    WriteJob changed = job;
    (*changed.records)[3].bytes[0] ^= 1;
    EXPECT_NE(RadioRow(changed, {}, TransferCatalogue(*MacList)).codeplugDigest(), row.codeplugDigest());
}

TEST_F(Row, LogGetsItsTitleOnceAndOneWholeLinePerRadio)
{
    const QString path = pathOf(QStringLiteral("log.csv"));
    RowSetup setup {QStringLiteral("COM33"), QStringLiteral("/dev/ttyUSB0"), QStringLiteral("/data/fleet.dat"), true, true, false};
    RadioRow row(job, setup, TransferCatalogue(*MacList));
    RowLog log(path);
    QString problem;
    ASSERT_TRUE(log.open(*Language, &problem)) << problem.toStdString();
    ASSERT_TRUE(log.open(*Language, &problem)) << "opened again for a second row";
    EXPECT_EQ(read(path), QByteArray("time,radio,label,port,model,file,sha256,unsaved,result,verify,differences,message\r\n"));

    TransferOutcome differs = ended(TransferEnd::Done, TransferStep::End);
    differs.verifyEnd = TransferEnd::Done;
    differs.records = sent();
    differs.records[1][0] ^= 0x30;
    differs.records[2][8] ^= 0x08;
    const RowRadio &radio = row.finish(differs, QStringLiteral("Tag \"7\", east"), *Ports, *Language, CurrentCheckTexts().settings);
    ASSERT_TRUE(log.append(radio, row, *Language, &problem)) << problem.toStdString();
    const QString line = RowLog::line(radio, row);
    // A line starts with the finish time, then the radio's number, which is 1 for the first
    // finish.
    EXPECT_TRUE(line.startsWith(radio.finished.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(",1,")))
        << line.toStdString();
    // The port is shown as its name followed by the device in parentheses, and the file with
    // native separators, followed by the digest, "yes" for unsaved, the write result and the
    // verify result.
    EXPECT_TRUE(line.contains(QStringLiteral(",\"Tag \"\"7\"\", east\",COM33 (/dev/ttyUSB0),ZQ-410(UHF),")
                              + QDir::toNativeSeparators(QStringLiteral("/data/fleet.dat")) + QLatin1Char(',')
                              + row.codeplugDigest() + QStringLiteral(",yes,written,differs,")))
        << line.toStdString();
    EXPECT_TRUE(line.contains(QStringLiteral("read back; Channel 2: "))) << "differences joined on the line";
    EXPECT_FALSE(line.contains(QLatin1Char('\n')));

    // A line cut short (a crash while it was written) is ended before the next one.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::Append));
    // Simulates a line cut short: text with no line ending.
    f.write("2026-01-01 10:00:00,2,half");
    f.close();
    const RowRadio &next = row.finish(ended(TransferEnd::Done, TransferStep::End), QString(), *Ports, *Language, CurrentCheckTexts().settings);
    ASSERT_TRUE(log.append(next, row, *Language, &problem));
    // Splitting on \n should give the title, the first radio, the cut line, the second radio, and
    // an empty piece after the final newline: 5 in all.
    const QList<QByteArray> lines = read(path).split('\n');
    ASSERT_EQ(lines.size(), 5) << read(path).toStdString();
    // The cut line now ends in \r, so append ended it with CRLF before writing the new line.
    EXPECT_EQ(lines[2], QByteArray("2026-01-01 10:00:00,2,half\r"));
    // Second radio: number 2, an empty label, then the port.
    EXPECT_TRUE(lines[3].contains(",2,,COM33")) << lines[3].toStdString();
    EXPECT_TRUE(lines[4].isEmpty());
}

TEST_F(Row, LogThatCannotBeWrittenSaysWhichAndWhy)
{
    // A directory that has the log's name makes the file impossible to open for writing.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.csv")));
    RowLog log(pathOf(QStringLiteral("folder.csv")));
    QString problem;
    EXPECT_FALSE(log.open(*Language, &problem));
    EXPECT_TRUE(problem.startsWith(QStringLiteral("Cannot write file \"")) && problem.contains(QStringLiteral("folder.csv")))
        << problem.toStdString();
    RadioRow row(job, {}, TransferCatalogue(*MacList));
    const RowRadio &radio = row.finish(ended(TransferEnd::Done, TransferStep::End), QString(), *Ports, *Language, CurrentCheckTexts().settings);
    problem.clear();
    // Append fails as well after the failed open, and still fills in problem.
    EXPECT_FALSE(log.append(radio, row, *Language, &problem));
    EXPECT_FALSE(problem.isEmpty());
}

} // namespace
