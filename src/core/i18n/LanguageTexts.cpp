/*
 * Loads the message texts of a TLanguage from the [Language] section of a language file, through
 * one table that pairs each key with the TLanguage member it fills. Each text is read under its
 * key. A key missing from the file gives the text of a default-constructed TLanguage, so a partial
 * file still leaves every listed member set. The same table yields the list of keys. The file for
 * a language name is found from the application directory and file list that TALL holds.
 */
#include "core/i18n/LanguageTexts.h"

#include "core/base/FileLocations.h"
#include "core/base/IniFile.h"
#include "core/base/TALL.h"
#include "core/i18n/TLanguage.h"
#include "core/i18n/ToolkitTranslation.h"

#include <array>

namespace {

// One row of the table: the key as written in the file, and a pointer to the QString member of
// TLanguage it fills. This lets one loop read and assign every text through texts.*field.
struct TextField
{
    const char *key;
    QString TLanguage::*field;
};

// Each key here is spelled as the member it fills. A TLanguage text with no row in this table is
// never read from a file and keeps whatever it held. std::to_array takes its size from the list,
// so adding a row needs no count elsewhere, and the row order is the order LanguageTextKeys
// returns.
const auto Fields = std::to_array<TextField>({
    {"Confirmation", &TLanguage::Confirmation},
    {"ExitProgram", &TLanguage::ExitProgram},
    {"SaveProgram", &TLanguage::SaveProgram},
    {"Channel", &TLanguage::Channel},
    {"Info", &TLanguage::Info},
    {"OutRange", &TLanguage::OutRange},
    {"Caution", &TLanguage::Caution},
    {"FChBigT", &TLanguage::FChBigT},
    {"Close", &TLanguage::Close},
    {"Open", &TLanguage::Open},
    {"ComError", &TLanguage::ComError},
    {"ModError", &TLanguage::ModError},
    {"FileModError", &TLanguage::FileModError},
    {"FileLonger", &TLanguage::FileLonger},
    {"ClearData", &TLanguage::ClearData},
    {"Modforce", &TLanguage::Modforce},
    {"All", &TLanguage::All},
    {"ErrRange", &TLanguage::ErrRange},
    {"ModelType", &TLanguage::ModelType},
    {"Frequency", &TLanguage::Frequency},
    {"ReadOk", &TLanguage::ReadOk},
    {"WriteOk", &TLanguage::WriteOk},
    {"LPortError", &TLanguage::LPortError},
    {"CheckError", &TLanguage::CheckError},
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
});

}

QString LanguageFilePath(const TALL &all, const QString &languageName)
{
    // Only forwards to FindLanguageFile with the application directory and file list held by TALL.
    return FindLanguageFile(all.AppDir, all.Files, languageName);
}

QStringList LanguageTextKeys()
{
    // One key per row, in table order, converted from Latin-1.
    QStringList keys;
    for (const TextField &f : Fields)
        keys << QString::fromLatin1(f.key);
    return keys;
}

void LoadLanguageTexts(TLanguage &texts, const QString &filePath)
{
    // The defaults come from a fresh TLanguage, not from the current contents of texts. So loading
    // a file that lacks a key resets that text to its built-in default instead of keeping the text
    // of the language loaded before.
    const TLanguage defaults;
    const IniFile file(filePath);
    // All keys are read from this single section name.
    const QString section = QStringLiteral("Language");
    // Every member listed in the table is assigned, whether or not the file has its key. TLanguage
    // members without a row are left untouched.
    for (const TextField &f : Fields)
        texts.*f.field = file.readString(section, QString::fromLatin1(f.key), defaults.*f.field);
}
