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
    QString VerifyOk;
    QString VerifyError;
    QString BandNotOffered;
    QString WriteCancel;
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
    // Names of edit steps in the edit history.
    QString StepEditChannel; // %1: the channel number
    QString StepBatchEdit;
    QString HelpMissing; // %1: the help file looked for
};
