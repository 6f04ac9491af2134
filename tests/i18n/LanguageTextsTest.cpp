/*
 * Tests how language texts are loaded from INI files into the global Language object or into a
 * given TLanguage. fieldsByKey pairs each INI key with the TLanguage member it fills, and most
 * tests walk that table so that every field is checked. The fixture tests write their own files to
 * LanguageFilePath and then load them by name. The ShippedLanguageFiles tests read the English and
 * Chinese files from ZQ_SOURCE_DATA_DIR. They check that those files cover every key, are saved as
 * UTF-8, keep the English texts to ASCII, avoid questions in OK-only messages, and load the same
 * after conversion to the legacy code page.
 */
#include "core/app/Globals.h"
#include "core/base/CodePage.h"
#include "core/base/IniFile.h"
#include "core/base/TALL.h"
#include "core/i18n/LanguageTexts.h"
#include "core/i18n/TLanguage.h"
#include "support/CoreFixture.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// Every field with its key, written out here so a field read from the wrong key is caught.
QList<QPair<QString, QString TLanguage::*>> fieldsByKey()
{
    // The order of this list matters: KeysFollowTheFieldOrder compares it with LanguageTextKeys()
    // entry by entry. A new field must therefore be added here at the same position it takes in
    // that key list.
    return {
        {"Confirmation", &TLanguage::Confirmation}, {"ExitProgram", &TLanguage::ExitProgram},
        {"SaveProgram", &TLanguage::SaveProgram},   {"Channel", &TLanguage::Channel},
        {"Info", &TLanguage::Info},                 {"OutRange", &TLanguage::OutRange},
        {"Caution", &TLanguage::Caution},           {"FChBigT", &TLanguage::FChBigT},
        {"Close", &TLanguage::Close},               {"Open", &TLanguage::Open},
        {"ComError", &TLanguage::ComError},         {"ModError", &TLanguage::ModError},
        {"FileModError", &TLanguage::FileModError}, {"FileLonger", &TLanguage::FileLonger},
        {"ClearData", &TLanguage::ClearData},       {"Modforce", &TLanguage::Modforce},
        {"All", &TLanguage::All},                   {"ErrRange", &TLanguage::ErrRange},
        {"ModelType", &TLanguage::ModelType},       {"Frequency", &TLanguage::Frequency},
        {"ReadOk", &TLanguage::ReadOk},             {"WriteOk", &TLanguage::WriteOk},
        {"LPortError", &TLanguage::LPortError},     {"CheckError", &TLanguage::CheckError},
        {"CheckNormalize", &TLanguage::CheckNormalize},
        {"CheckSetting", &TLanguage::CheckSetting},
        {"CheckChannelChoice", &TLanguage::CheckChannelChoice},
        {"CheckFrequency", &TLanguage::CheckFrequency},
        {"CheckTone", &TLanguage::CheckTone},
        {"CheckBecomes", &TLanguage::CheckBecomes},
        {"StoredValue", &TLanguage::StoredValue},
        {"VerifyOk", &TLanguage::VerifyOk},
        {"VerifyError", &TLanguage::VerifyError},
        {"BandNotOffered", &TLanguage::BandNotOffered},
        {"CompareLine", &TLanguage::CompareLine},
        {"CompareFieldLine", &TLanguage::CompareFieldLine},
        {"CompareChannel", &TLanguage::CompareChannel},
        {"CompareChannelField", &TLanguage::CompareChannelField},
        {"CompareMessageLine", &TLanguage::CompareMessageLine},
        {"CompareQuoted", &TLanguage::CompareQuoted},
        {"CompareNotInUse", &TLanguage::CompareNotInUse},
        {"CompareEmpty", &TLanguage::CompareEmpty},
        {"CompareStored", &TLanguage::CompareStored},
        {"StepFunctionSettings", &TLanguage::StepFunctionSettings},
        {"StepEmbeddedMessage", &TLanguage::StepEmbeddedMessage},
        {"StepReadFromRadio", &TLanguage::StepReadFromRadio},
        {"StepPasteChannels", &TLanguage::StepPasteChannels},
        {"StepDeleteChannels", &TLanguage::StepDeleteChannels},
        {"StepImportChannels", &TLanguage::StepImportChannels},
        {"PasteRefused", &TLanguage::PasteRefused},
        {"PasteEmpty", &TLanguage::PasteEmpty},
        {"PasteDamaged", &TLanguage::PasteDamaged},
        {"PasteBadLine", &TLanguage::PasteBadLine},
        {"PasteColumnCount", &TLanguage::PasteColumnCount},
        {"PasteBadTitles", &TLanguage::PasteBadTitles},
        {"PasteBadValue", &TLanguage::PasteBadValue},
        {"PasteAdjusted", &TLanguage::PasteAdjusted},
        {"PasteNoted", &TLanguage::PasteNoted},
        {"PasteLeftOut", &TLanguage::PasteLeftOut},
        {"ToneAdjusted", &TLanguage::ToneAdjusted},
        {"ToneRule", &TLanguage::ToneRule},
        {"FrequencyOutsideModel", &TLanguage::FrequencyOutsideModel},
        {"PasteSkipped", &TLanguage::PasteSkipped},
        {"PasteValueRefused", &TLanguage::PasteValueRefused},
        {"PasteNoCell", &TLanguage::PasteNoCell},
        {"WriteCancel", &TLanguage::WriteCancel},
        {"RowConnect", &TLanguage::RowConnect},
        {"RowConnectLabel", &TLanguage::RowConnectLabel},
        {"RowWriting", &TLanguage::RowWriting},
        {"RowVerifying", &TLanguage::RowVerifying},
        {"RowDone", &TLanguage::RowDone},
        {"RowFailed", &TLanguage::RowFailed},
        {"RowRetry", &TLanguage::RowRetry},
        {"RowStopping", &TLanguage::RowStopping},
        {"RowEnded", &TLanguage::RowEnded},
        {"RowOtherModel", &TLanguage::RowOtherModel},
        {"RowStopped", &TLanguage::RowStopped},
        {"RowLogFailed", &TLanguage::RowLogFailed},
        {"RowNoFile", &TLanguage::RowNoFile},
        {"RowWritten", &TLanguage::RowWritten},
        {"RowPartlyWritten", &TLanguage::RowPartlyWritten},
        {"RowNotWritten", &TLanguage::RowNotWritten},
        {"RowVerified", &TLanguage::RowVerified},
        {"RowDiffers", &TLanguage::RowDiffers},
        {"RowNotVerified", &TLanguage::RowNotVerified},
        {"RowVerifyOff", &TLanguage::RowVerifyOff},
        {"CompareRadioSource", &TLanguage::CompareRadioSource},
        {"PortOpenProblem", &TLanguage::PortOpenProblem},
        {"PortNotNamed", &TLanguage::PortNotNamed},
        {"PortNoDevice", &TLanguage::PortNoDevice},
        {"PortMissing", &TLanguage::PortMissing},
        {"PortNoPermission", &TLanguage::PortNoPermission},
        {"PortBusy", &TLanguage::PortBusy},
        {"PortLost", &TLanguage::PortLost},
        {"VerifyNotDone", &TLanguage::VerifyNotDone},
        {"VerifyDiffers", &TLanguage::VerifyDiffers},
        {"VerifyTextDiffers", &TLanguage::VerifyTextDiffers},
        {"VerifyByteDiffers", &TLanguage::VerifyByteDiffers},
        {"VerifyNotRead", &TLanguage::VerifyNotRead},
        {"VerifySpare", &TLanguage::VerifySpare},
        {"VerifyChannel", &TLanguage::VerifyChannel},
        {"VerifyMessage", &TLanguage::VerifyMessage},
        {"VerifySettings", &TLanguage::VerifySettings},
        {"VerifyIdentity", &TLanguage::VerifyIdentity},
        {"VerifyChannelMap", &TLanguage::VerifyChannelMap},
        {"VerifyModelCode", &TLanguage::VerifyModelCode},
        {"VerifyBandCode", &TLanguage::VerifyBandCode},
        {"VerifyRx", &TLanguage::VerifyRx},
        {"VerifyTx", &TLanguage::VerifyTx},
        {"VerifyDecode", &TLanguage::VerifyDecode},
        {"VerifyEncode", &TLanguage::VerifyEncode},
        {"VerifyPower", &TLanguage::VerifyPower},
        {"VerifyWidth", &TLanguage::VerifyWidth},
        {"VerifyScanAdd", &TLanguage::VerifyScanAdd},
        {"VerifyBeatShift", &TLanguage::VerifyBeatShift},
        {"VerifyBusyLockout", &TLanguage::VerifyBusyLockout},
        {"VerifyNone", &TLanguage::VerifyNone},
        {"CsvRefused", &TLanguage::CsvRefused},
        {"CsvNoColumn", &TLanguage::CsvNoColumn},
        {"CsvNoChannels", &TLanguage::CsvNoChannels},
        {"CsvSkipped", &TLanguage::CsvSkipped},
        {"CsvBeyond", &TLanguage::CsvBeyond},
        {"CsvMode", &TLanguage::CsvMode},
        {"CsvTwice", &TLanguage::CsvTwice},
        {"CsvNoTx", &TLanguage::CsvNoTx},
        {"CsvNotText", &TLanguage::CsvNotText},
        {"CsvBadColumn", &TLanguage::CsvBadColumn},
        {"CsvUnclosedQuote", &TLanguage::CsvUnclosedQuote},
        {"CsvSkippedNamed", &TLanguage::CsvSkippedNamed},
        {"CsvNoRoom", &TLanguage::CsvNoRoom},
        {"ImportChannel", &TLanguage::ImportChannel},
        {"ImportChannelNamed", &TLanguage::ImportChannelNamed},
        {"ImportAdjusted", &TLanguage::ImportAdjusted},
        {"ImportOutOfBand", &TLanguage::ImportOutOfBand},
        {"ImportDetail", &TLanguage::ImportDetail},
        {"ImportRowTo", &TLanguage::ImportRowTo},
        {"ImportRowSkipped", &TLanguage::ImportRowSkipped},
        {"ImportJoin", &TLanguage::ImportJoin},
        {"ImportSumImported", &TLanguage::ImportSumImported},
        {"ImportSumImportedOne", &TLanguage::ImportSumImportedOne},
        {"ImportSumAdjusted", &TLanguage::ImportSumAdjusted},
        {"ImportSumOutsideBand", &TLanguage::ImportSumOutsideBand},
        {"ImportSumCleared", &TLanguage::ImportSumCleared},
        {"ImportSumSkipped", &TLanguage::ImportSumSkipped},
        {"ImportSumSkippedOne", &TLanguage::ImportSumSkippedOne},
        {"ImportSumUnreadable", &TLanguage::ImportSumUnreadable},
        {"ImportSumBeyond", &TLanguage::ImportSumBeyond},
        {"ImportSumRepeated", &TLanguage::ImportSumRepeated},
        {"ImportSumMode", &TLanguage::ImportSumMode},
        {"ImportSumNoTx", &TLanguage::ImportSumNoTx},
        {"ImportSumOutside", &TLanguage::ImportSumOutside},
        {"ImportBandOffer", &TLanguage::ImportBandOffer},
        {"ImportBandChosen", &TLanguage::ImportBandChosen},
        {"RecentMissing", &TLanguage::RecentMissing},
        {"SettingsLeftOut", &TLanguage::SettingsLeftOut},
        {"StepEditChannel", &TLanguage::StepEditChannel},
        {"StepBatchEdit", &TLanguage::StepBatchEdit},
        {"HelpMissing", &TLanguage::HelpMissing},
        {"FileNotWritten", &TLanguage::FileNotWritten},
        {"FileShortWrite", &TLanguage::FileShortWrite},
        {"FileWrongSize", &TLanguage::FileWrongSize},
        {"SysInfoNotWritten", &TLanguage::SysInfoNotWritten},
        {"ChannelNotEncodable", &TLanguage::ChannelNotEncodable},
        {"NoModelSelected", &TLanguage::NoModelSelected},
        {"BandNotStorable", &TLanguage::BandNotStorable},
        {"ChannelNotStorable", &TLanguage::ChannelNotStorable},
        {"FileNotSaved", &TLanguage::FileNotSaved},
        {"FileTooShort", &TLanguage::FileTooShort},
        {"FileBandDigits", &TLanguage::FileBandDigits},
        {"FileIncomplete", &TLanguage::FileIncomplete},
        {"FileCannotOpen", &TLanguage::FileCannotOpen},
        {"FileCannotRead", &TLanguage::FileCannotRead},
        {"NotANumber", &TLanguage::NotANumber},
        {"DataFileType", &TLanguage::DataFileType},
        {"CsvFileType", &TLanguage::CsvFileType},
        {"PdfFileType", &TLanguage::PdfFileType},
        {"HelpNoOpener", &TLanguage::HelpNoOpener},
        {"ReportNotDrawn", &TLanguage::ReportNotDrawn},
        {"ReportNotPrinted", &TLanguage::ReportNotPrinted},
    };
}

// Writes language files to the exact path LanguageFilePath gives for a name, so each load in a
// test reads the bytes that test chose.
class LanguageTextsTest : public CoreFixture
{
protected:
    // Writes the body verbatim, with no encoding or line-ending changes, so a test controls the
    // byte order mark, the line breaks and the legacy bytes.
    void writeLanguage(const QString &name, const QByteArray &body)
    {
        QFile file(LanguageFilePath(name));
        // A failed open is a fatal failure only for this helper; the test goes on, and its later
        // checks then fail.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The QFile closes when it goes out of scope, which flushes the bytes before the caller
        // loads the file.
        file.write(body);
    }
};

TEST_F(LanguageTextsTest, FileIsBesideTheExecutable)
{
    // The path is AppDir, then the name, then ".Ini", with no separator added. An empty name
    // therefore gives just ".Ini" in AppDir.
    EXPECT_EQ(LanguageFilePath(QStringLiteral("English")), ALL->AppDir + QStringLiteral("English.Ini"));
    EXPECT_EQ(LanguageFilePath(QString()), ALL->AppDir + QStringLiteral(".Ini"));
}

// Checks that a load writes every field: a text found in the file replaces the field, and a
// missing text goes back to the built-in default rather than keeping what an earlier load put
// there.
TEST_F(LanguageTextsTest, EveryFieldIsOverwrittenOnEachLoad)
{
    QByteArray full = "[Language]\r\n";
    for (const auto &f : fieldsByKey())
        full += f.first.toUpper().toUtf8() + "=Text of " + f.first.toUtf8() + "\r\n";
    writeLanguage(QStringLiteral("Full"), full);
    // ReadOk has a value and Open is present but empty. WriteOk appears only under [Other], so it
    // must not be taken as a Language text.
    writeLanguage(QStringLiteral("Partial"), "[Language]\r\nReadOk=Done\r\nOpen=\r\n[Other]\r\nWriteOk=no\r\n");

    LoadLanguageTexts(QStringLiteral("Full"));
    for (const auto &f : fieldsByKey())
        EXPECT_EQ(Language->*f.second, QStringLiteral("Text of ") + f.first) << f.first.toStdString();

    // Loading Partial straight after Full shows that fields absent from Partial do not keep the
    // Full texts.
    LoadLanguageTexts(QStringLiteral("Partial"));
    const TLanguage defaults;
    for (const auto &f : fieldsByKey()) {
        // Open expects an empty string, not the default: a key that is present but empty still
        // counts as a value.
        const QString expected = f.first == QLatin1String("ReadOk") ? QStringLiteral("Done")
                                 : f.first == QLatin1String("Open") ? QString()
                                                                    : defaults.*f.second;
        EXPECT_EQ(Language->*f.second, expected) << f.first.toStdString();
    }
    // Pins the built-in WriteOk text, which also shows that the WriteOk from the [Other] section
    // was ignored.
    EXPECT_EQ(Language->WriteOk, QStringLiteral("写入完成！"));

    LoadLanguageTexts(QStringLiteral("Full"));
    // No file named Missing is ever written, so this load finds nothing. It must still reset every
    // field the Full load had set.
    LoadLanguageTexts(QStringLiteral("Missing"));
    for (const auto &f : fieldsByKey())
        EXPECT_EQ(Language->*f.second, defaults.*f.second) << f.first.toStdString();
}

// Each case feeds the same key in a different byte form and checks that the decoded text matches.
TEST_F(LanguageTextsTest, MessagesComeInTheEncodingTheEditorSavedThemIn)
{
    // One language file: the name it is written and loaded under, its raw bytes, and the
    // Confirmation text it must yield.
    struct Case
    {
        const char *language;
        QByteArray file;
        QString confirmation;
    };
    // The cases cover lines ended by a bare CR as well as by CRLF, single-byte and two-byte legacy
    // text, and a UTF-16LE file that opens with the bytes FF FE.
    const QList<Case> cases = {
        {"French", "[Language]\rConfirmation=Fen\xEAtre \xE0 90\xB0\r", QStringLiteral("Fenêtre à 90°")},
        {"German", "[Language]\r\nConfirmation=Gr\xF6\xDF" "e\r\n", QStringLiteral("Größe")},
        {"Chinese", "[Language]\r\nConfirmation=\xCD\xA3\xD6\xB9\r\n", QStringLiteral("停止")},
        {"Russian", "\xFF\xFE" + QStringEncoder(QStringEncoder::Utf16LE)(QStringLiteral("[Language]\r\nConfirmation=Окно\r\n")),
         QStringLiteral("Окно")},
    };
    for (const Case &c : cases) {
        writeLanguage(QString::fromLatin1(c.language), c.file);
        LoadLanguageTexts(QString::fromLatin1(c.language));
        EXPECT_EQ(Language->Confirmation, c.confirmation) << c.language;
        // None of the files has ReadOk, so it must stay at the default. This also shows that the
        // file's decoding did not spill into other fields.
        EXPECT_EQ(Language->ReadOk, TLanguage().ReadOk) << c.language;
    }
}

// Checks that the keys come back in the order fieldsByKey lists them, so any consumer that walks
// the keys sees them in field order.
TEST_F(LanguageTextsTest, KeysFollowTheFieldOrder)
{
    QStringList expected;
    for (const auto &f : fieldsByKey())
        expected << f.first;
    EXPECT_EQ(LanguageTextKeys(), expected);
}

}

namespace {

// Joins the directory fixed at compile time with a file name. The shipped files are read from the
// source data, not from AppDir.
QString shippedFile(const char *name)
{
    return QStringLiteral(ZQ_SOURCE_DATA_DIR "/") + QString::fromLatin1(name);
}

// Checks that the shipped files have a line for every key, that the Chinese file matches the
// built-in texts, and that the English texts are readable ASCII.
TEST(ShippedLanguageFiles, HoldEveryMessageText)
{
    TLanguage english;
    TLanguage chinese;
    // Loads into local objects by full path, so these tests need neither the fixture nor the
    // global Language.
    LoadLanguageTexts(english, shippedFile("English.Ini"));
    LoadLanguageTexts(chinese, shippedFile("Chinese.Ini"));
    const TLanguage defaults;
    for (const char *name : {"English.Ini", "Chinese.Ini"}) {
        const IniFile file(shippedFile(name));
        ASSERT_TRUE(file.wasRead()) << name;
        // Both shipped files must be detected as UTF-8, not as a legacy code page.
        EXPECT_EQ(file.encoding(), IniFile::Encoding::Utf8) << name;
        // Presence is checked in the file itself, because a loaded value equal to the default
        // cannot tell a missing key from one that repeats the default.
        for (const QString &key : LanguageTextKeys())
            EXPECT_TRUE(file.contains(QStringLiteral("Language"), key)) << name << " " << key.toStdString();
    }
    for (const auto &f : fieldsByKey()) {
        // Every Chinese text equals the built-in default, so the defaults in TLanguage and
        // Chinese.Ini must be edited together.
        EXPECT_EQ(chinese.*f.second, defaults.*f.second) << f.first.toStdString();
        const QString text = english.*f.second;
        // Texts made only of whitespace count as empty.
        EXPECT_FALSE(text.trimmed().isEmpty()) << f.first.toStdString();
        // Plain ASCII, but for the arrow and the quotes a compare writes its lines with.
        EXPECT_TRUE(std::all_of(text.begin(), text.end(),
                                [](QChar c) { return c.unicode() < 128 || QStringLiteral("→“”").contains(c); }))
            << f.first.toStdString();
    }
    // The two texts are joined with no space added, so one of them must carry the space that gives
    // "Channel Information".
    EXPECT_EQ(english.Channel + english.Info, QStringLiteral("Channel Information"));
}

// These are only ever shown with a single OK button, so none of them may ask a question.
TEST(ShippedLanguageFiles, TextsShownWithOnlyOkAreStatements)
{
    TLanguage english;
    TLanguage chinese;
    LoadLanguageTexts(english, shippedFile("English.Ini"));
    LoadLanguageTexts(chinese, shippedFile("Chinese.Ini"));
    const TLanguage builtIn;
    const QList<QPair<const char *, QString TLanguage::*>> statements = {
        {"ModError", &TLanguage::ModError}, {"ReadOk", &TLanguage::ReadOk},
        {"WriteOk", &TLanguage::WriteOk},   {"VerifyOk", &TLanguage::VerifyOk},
        {"BandNotOffered", &TLanguage::BandNotOffered},
    };
    // The built-in defaults are checked as well, since they are what a user sees when no language
    // file supplies these texts.
    const TLanguage *sources[] = {&english, &chinese, &builtIn};
    for (const auto &[key, field] : statements)
        for (const TLanguage *texts : sources) {
            // Trimmed first, so a question mark followed by a trailing space or newline is still
            // caught.
            const QString text = (texts->*field).trimmed();
            // The full-width question mark U+FF1F is checked too, because the Chinese texts use it
            // instead of the ASCII '?'.
            EXPECT_FALSE(text.endsWith(u'?') || text.endsWith(QChar(0xFF1F))) << key << ": " << text.toStdString();
        }
}

// Converts the shipped UTF-8 Chinese file to the legacy code page and checks that loading it gives
// the same texts as the UTF-8 original.
TEST(ShippedLanguageFiles, ReadTheSameInTheLegacyCodePage)
{
    QFile shipped(shippedFile("Chinese.Ini"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    QByteArray legacy;
    // The conversion must succeed for the whole file. If it does not, the legacy copy would not
    // hold the same texts, and the comparison below would mean nothing.
    ASSERT_TRUE(CodePage::fromUnicode(QString::fromUtf8(shipped.readAll()), legacy));
    // The copy lives in a temporary directory that is removed when dir goes out of scope, so the
    // shipped file is never touched.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Chinese.Ini"));
    QFile copy(path);
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(legacy);
    // Closed before reading, so IniFile sees all the bytes written.
    copy.close();
    // The copy must be detected as GBK. Otherwise both loads could take the UTF-8 path, and the
    // test would not exercise legacy decoding.
    ASSERT_EQ(IniFile(path).encoding(), IniFile::Encoding::Gbk);

    TLanguage fromUtf8;
    TLanguage fromLegacy;
    fromUtf8.Info.clear();
    fromLegacy.Info.clear();
    LoadLanguageTexts(fromUtf8, shippedFile("Chinese.Ini"));
    LoadLanguageTexts(fromLegacy, path);
    // Every field is compared, which catches any text that decodes differently in the legacy form.
    for (const auto &f : fieldsByKey())
        EXPECT_EQ(fromLegacy.*f.second, fromUtf8.*f.second) << f.first.toStdString();
}

}
