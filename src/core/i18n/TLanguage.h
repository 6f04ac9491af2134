#pragma once

#include <QString>

// The message texts of the current language, with their built-in Chinese defaults.
class TLanguage
{
public:
    TLanguage() { ResetDefaults(); }
    void ResetDefaults();

    QString Confirmation;
    QString ExitProgram;
    QString SaveProgram;
    QString Channel;
    QString Info;
    QString OutRange;
    QString Caution;
    QString FChBigT;
    QString Close;
    QString Open;
    QString ComError;
    QString ModError;
    QString FileModError; // %1: the file, %2: the beginnings of the known models' files
    QString FileLonger;   // %1: the file, %2: its size, %3: the model, %4: the size of its files
    QString ClearData;
    QString Modforce;
    QString All;
    QString ErrRange;
    QString ModelType;
    QString Frequency;
    QString ReadOk;
    QString WriteOk;
    QString LPortError;
    QString CheckError;
    QString CheckNormalize;
    // Lines of the check before a write.
    QString CheckSetting;       // %1 setting, %2 stored value, %3 number of choices, %4 the choices
    QString CheckChannelChoice; // %1 channel, %2 column, %3 stored value, %4 number of choices, %5 the choices
    QString CheckFrequency;     // %1 channel, %2 column, %3 frequency, %4 lowest, %5 highest
    QString CheckTone;          // %1 channel, %2 column, %3 tone
    QString CheckBecomes;       // %1 a setting's line, %2 what bringing it into range makes of it
    // A stored value the function settings window has no choice for; %1 the value.
    QString StoredValue;
    QString VerifyOk;
    QString VerifyError;
    QString BandNotOffered;
    // How a compare names and shows its differences.
    QString CompareLine;         // %1: what differs, %2: its value in the first, %3: in the second
    QString CompareFieldLine;    // the same for a channel's column, which reads on from its title
    QString CompareChannel;      // %1: the channel number
    QString CompareChannelField; // %1: the channel number, %2: the column title
    QString CompareMessageLine;  // %1: 1 or 2
    QString CompareQuoted;       // %1: a message line
    QString CompareNotInUse;
    QString CompareEmpty;
    QString CompareStored; // %1: a stored value the window cannot show
    QString WriteCancel;
    // Writing a row of radios; %1 a radio's number.
    QString RowConnect;
    QString RowConnectLabel;
    QString RowWriting;
    QString RowVerifying;
    QString RowDone;
    QString RowFailed;
    QString RowRetry;
    QString RowStopping;
    QString RowEnded;
    QString RowOtherModel;
    QString RowStopped;
    QString RowLogFailed;
    QString RowNoFile;
    QString RowWritten;
    QString RowPartlyWritten;
    QString RowNotWritten;
    QString RowVerified;
    QString RowDiffers;
    QString RowNotVerified;
    QString RowVerifyOff;
    QString CompareRadioSource;
    QString PortOpenProblem;
    QString PortNotNamed;
    QString PortNoDevice;
    QString PortMissing;
    QString PortNoPermission;
    QString PortBusy;
    QString PortLost;
    QString VerifyNotDone;
    QString VerifyDiffers;
    QString VerifyTextDiffers;
    QString VerifyByteDiffers;
    QString VerifyNotRead;
    QString VerifySpare;
    QString VerifyChannel;
    QString VerifyMessage;
    QString VerifySettings;
    QString VerifyIdentity;
    QString VerifyChannelMap;
    QString VerifyModelCode;
    QString VerifyBandCode;
    // The fields of a channel record the verify names.
    QString VerifyRx;
    QString VerifyTx;
    QString VerifyDecode;
    QString VerifyEncode;
    QString VerifyPower;
    QString VerifyWidth;
    QString VerifyScanAdd;
    QString VerifyBeatShift;
    QString VerifyBusyLockout;
    QString VerifyNone;
    QString StepFunctionSettings;
    QString StepEmbeddedMessage;
    QString StepReadFromRadio;
    QString StepPasteChannels;
    QString StepDeleteChannels;
    QString StepImportChannels;
    QString PasteRefused;
    QString PasteEmpty;
    QString PasteDamaged;
    QString PasteBadLine;
    QString PasteColumnCount;
    QString PasteBadTitles;
    QString PasteBadValue;
    QString PasteAdjusted;
    QString PasteNoted;
    QString PasteLeftOut;
    QString ToneAdjusted; // %1: the column, %2: the text given, %3: the tone stored
    QString ToneRule;
    QString FrequencyOutsideModel; // %1: the column, %2: the frequency, %3 .. %4: the model's limits
    QString PasteSkipped; // %1: the channel, %2: why
    QString PasteValueRefused; // %1: why
    QString PasteNoCell;
    QString CsvRefused;
    QString CsvNoColumn;
    QString CsvNoChannels;
    QString CsvSkipped;
    QString CsvBeyond;
    QString CsvMode;
    QString CsvTwice;
    QString CsvNoTx;
    QString CsvNotText;
    QString CsvBadColumn;
    QString CsvUnclosedQuote;
    QString CsvSkippedNamed;
    QString CsvNoRoom;
    QString ImportChannel;
    QString ImportChannelNamed;
    QString ImportAdjusted;
    QString ImportOutOfBand;
    QString ImportDetail;
    QString ImportRowTo;
    QString ImportRowSkipped;
    QString ImportJoin;
    QString ImportSumImported;
    QString ImportSumImportedOne;
    QString ImportSumAdjusted;
    QString ImportSumOutsideBand;
    QString ImportSumCleared;
    QString ImportSumSkipped;
    QString ImportSumSkippedOne;
    QString ImportSumUnreadable;
    QString ImportSumBeyond;
    QString ImportSumRepeated;
    QString ImportSumMode;
    QString ImportSumNoTx;
    QString ImportSumOutside;
    QString ImportBandOffer;
    QString ImportBandChosen;
    QString RecentMissing; // %1: the file
    QString SettingsLeftOut; // %1: the settings file, %2: the values left out
    // Names of edit steps in the edit history.
    QString StepEditChannel; // %1: the channel number
    QString StepBatchEdit;
    QString HelpMissing; // %1: the help file looked for
    // Saving a file; %1 the file, %2 the reason.
    QString FileNotWritten;
    QString FileShortWrite; // %1 bytes written of %2
    QString FileWrongSize;  // %1 bytes held instead of %2
    QString SysInfoNotWritten; // %1 the file
    // Why a channel cannot become a record.
    QString ChannelNotEncodable;
    // Why a data file was not written or cannot be read; %1 the file unless said otherwise.
    QString NoModelSelected;
    QString BandNotStorable;    // %1 the band
    QString ChannelNotStorable; // %1 the channel, %2 why
    QString FileNotSaved;       // %2 why
    QString FileTooShort;       // %2 its size
    QString FileBandDigits;     // %2 the digits
    QString FileIncomplete;     // %2 its size, %3 the model, %4 the size of its data files
    QString FileCannotOpen;     // %2 the system's reason
    QString FileCannotRead;     // %2 the system's reason
    // A test frequency that is no number; %1 the text.
    QString NotANumber;
    // The kinds of file in the open and save dialogs.
    QString DataFileType;
    QString CsvFileType;
    QString PdfFileType;
    QString HelpNoOpener; // %1: the manual
    QString ReportNotDrawn; // %1: the PDF file not written
    QString ReportNotPrinted; // %1: the printer
};
