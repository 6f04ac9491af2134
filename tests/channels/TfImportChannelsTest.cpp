/*
 * Tests the Import Channels preview that opens over the main window once the scripted file dialog
 * answers with a CSV file written by the fixture. Each test queues the file, runs the command
 * through `preview`, and works the dialog's radio buttons, spin box, band box and buttons from
 * inside the callback. It then checks the document's channels, band, undo stack and modified flag
 * after the dialog closes. The tests cover the per-row outcomes and the summary, numbered and
 * in-order placement, the offered band, refusal of a file without a channel list, and the shipped
 * language files.
 */
#include "core/app/Globals.h"
#include "core/base/TALL.h"
#include "core/codeplug/ChannelRules.h"
#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/Codeplug.h"
#include "core/i18n/LanguageTexts.h"
#include "core/i18n/TLanguage.h"
#include "gui/channels/ImportRowsModel.h"
#include "gui/channels/ImportRowsTable.h"
#include "gui/channels/TfImportChannels.h"
#include "gui/widgets/ChannelSpinBox.h"
#include "gui/widgets/FormLanguage.h"
#include "support/MainWindowFixture.h"
#include "support/QStringPrinting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QUndoStack>

namespace {

// File > Import Channels: the preview over the main window, with the file dialog answered.
class TfImportChannelsTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        // The base fixture must run first, as it creates the main window and the Language object
        // that the English texts are loaded into.
        MainWindowFixture::SetUp();
        // The messages in English, as the rows and the summary are checked in words.
        LoadLanguageTexts(*Language, QStringLiteral(ZQ_DATA_DIR "/English.Ini"));
    }

    // Every call rewrites the same list.csv in the fixture's directory, so a later test in a
    // method replaces the earlier file.
    QString writeFile(const QByteArray &bytes)
    {
        const QString path = dir.filePath(QStringLiteral("list.csv"));
        QFile file(path);
        // Truncate keeps a shorter file from inheriting the tail of a longer one; a failed open is
        // reported, but the path is still returned.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }

    // Runs Import Channels on the file; `act` sees the preview. False when no preview opened.
    bool preview(const QByteArray &bytes, const std::function<void(TfImportChannels *)> &act)
    {
        // The path is queued as the file dialog's answer before the command runs, so the dialog
        // returns at once without user input.
        files.openAnswers({writeFile(bytes)});
        return runCommand<TfImportChannels>(43, act);
    }

    static QString cell(TfImportChannels *dialog, int row, int column)
    {
        // Reads the display text of one preview cell, which is what a user sees in the grid.
        return dialog->rowsModel()->index(row, column).data().toString();
    }

    static Channel plain(double mhz)
    {
        // scanAdd is zeroed so the value compares equal to what the import makes from a row that
        // gives only a frequency and mode FM, as the checks on channel 1 show.
        Channel c = NewChannel(FrequencyFromMhz(mhz));
        c.scanAdd = 0;
        return c;
    }

    QUndoStack &history() { return Document->undoStack(); }

    ScriptedFileDialogs files;
};

// Five rows with one outcome each, by the test's own checks: row 1 imports as is, row 2 is snapped
// from 462.5876 to 462.5875, row 3 lies below 300 MHz, row 4 has an unreadable frequency, and row
// 5 uses a mode the radio lacks.
const QByteArray Gmrs = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,Mode\r\n"
                        "1,GMRS01,462.562500,,,,,,FM\r\n"
                        "2,GMRS02,462.587600,,,TSQL,,67.0,NFM\r\n"
                        "3,MURS1,151.820000,,,,,,NFM\r\n"
                        "4,Broken,46x.5,,,,,,FM\r\n"
                        "5,GMRS03,462.612500,,,,,,AM\r\n";

TEST_F(TfImportChannelsTest, ThePreviewShowsEveryRowAndCancelChangesNothing)
{
    // The document holds a channel and is unmodified, so Cancel is seen to change neither its
    // content nor its modified flag.
    Document->setChannel(9, plain(460.0));
    Document->setModified(false);
    const CodeplugContent before = Document->content();
    const int steps = history().count();
    ASSERT_TRUE(preview(Gmrs, [&](TfImportChannels *dialog) {
        ImportRowsModel *rows = dialog->rowsModel();
        ASSERT_EQ(rows->rowCount(), 5);
        EXPECT_EQ(cell(dialog, 0, ImportRowsModel::Name), QStringLiteral("GMRS01"));
        EXPECT_EQ(cell(dialog, 0, ImportRowsModel::Rx), QStringLiteral("462.56250"));
        // An empty Tone column shows the language's no-tone text instead of a number.
        EXPECT_EQ(cell(dialog, 0, ImportRowsModel::Decode), Channels->texts().noTone);
        EXPECT_EQ(cell(dialog, 0, ImportRowsModel::Outcome), QStringLiteral("channel 1"));
        EXPECT_EQ(cell(dialog, 1, ImportRowsModel::Decode), QStringLiteral("67.0"));
        // The adjustment is made to both RX and TX, and each change is listed in the outcome.
        EXPECT_EQ(cell(dialog, 1, ImportRowsModel::Outcome),
                  QStringLiteral("channel 2, RX Frequency 462.58760 became 462.58750, "
                                 "TX Frequency 462.58760 became 462.58750"));
        EXPECT_EQ(cell(dialog, 2, ImportRowsModel::Outcome),
                  QStringLiteral("skipped: RX Frequency 151.82000 is outside the 300.00000 .. 650.00000 MHz the model "
                                 "takes."));
        EXPECT_EQ(cell(dialog, 3, ImportRowsModel::Rx), QStringLiteral("46x.5"));
        EXPECT_EQ(cell(dialog, 3, ImportRowsModel::Outcome),
                  QStringLiteral("skipped: column Frequency: \"46x.5\" is not a valid value."));
        EXPECT_EQ(cell(dialog, 4, ImportRowsModel::Outcome), QStringLiteral("skipped: the radio has no mode AM."));
        // Only rows that are skipped get a foreground colour; an imported row keeps the default
        // one.
        EXPECT_FALSE(rows->index(0, 0).data(Qt::ForegroundRole).isValid());
        EXPECT_TRUE(rows->index(2, 0).data(Qt::ForegroundRole).isValid()) << "a row that stays out is muted";
        // Rows 1 and 2 give 2 imported with 1 adjusted, and the other 3 are skipped, each counted
        // by its own reason.
        EXPECT_EQ(dialog->lSummary->text(),
                  QStringLiteral("2 channels imported, 1 adjusted, 3 rows skipped: 1 outside 300-650 MHz, "
                                 "1 in a mode the radio lacks, 1 unreadable"));
        // Every row that can be imported lies in the model's band, so no band is offered.
        EXPECT_FALSE(dialog->lBandNote->isVisible());
        EXPECT_TRUE(dialog->btnOk->isEnabled());
        QTest::mouseClick(dialog->btnCancel, Qt::LeftButton);
    }));
    EXPECT_EQ(Document->content(), before);
    EXPECT_EQ(history().count(), steps);
    EXPECT_FALSE(Document->modified());
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(TfImportChannelsTest, OkImportsAsOneStepOfTheEditHistory)
{
    // Channel 2 is overwritten by the file's Location 2, and channel 9 is not named in the file,
    // so it must survive a numbered import.
    Document->setChannel(2, plain(460.0));
    Document->setChannel(9, plain(461.0));
    Document->setModified(false);
    const CodeplugContent before = Document->content();
    const int steps = history().count();

    // Numbered: channels the file does not name keep what they hold.
    ASSERT_TRUE(preview(Gmrs, [&](TfImportChannels *dialog) { QTest::mouseClick(dialog->btnOk, Qt::LeftButton); }));
    EXPECT_EQ(Document->channel(1), plain(462.5625));
    ASSERT_TRUE(Document->channel(2).has_value());
    EXPECT_EQ(Document->channel(2)->rx, FrequencyFromMhz(462.5875));
    // TSQL with cToneFreq 67.0 sets the same CTCSS tone for both decode and encode; 670 holds the
    // frequency in tenths of a hertz.
    EXPECT_EQ(Document->channel(2)->decode, Tone::ctcss(670));
    EXPECT_EQ(Document->channel(2)->encode, Tone::ctcss(670));
    // The NFM row comes in with width 1, whereas the FM row keeps the width from NewChannel.
    EXPECT_EQ(Document->channel(2)->width, 1);
    EXPECT_EQ(Document->channel(9), plain(461.0));
    EXPECT_EQ(history().count(), steps + 1);
    EXPECT_EQ(history().undoText(), Language->StepImportChannels);
    EXPECT_TRUE(Document->modified());
    EXPECT_EQ(messages.count(), 0) << "the preview has shown everything";
    // Undo must restore both the content and the unmodified flag, so the whole import is a single
    // undo step.
    history().undo();
    EXPECT_EQ(Document->content(), before);
    EXPECT_FALSE(Document->modified());

    // In file order from channel 8, clearing the others.
    ASSERT_TRUE(preview(Gmrs, [&](TfImportChannels *dialog) {
        // Choosing file order enables the first-channel box, which is only used in that mode.
        dialog->rOrder->setChecked(true);
        EXPECT_TRUE(dialog->seFirst->isEnabled());
        // Enter commits the channel typed and shows the result; it does not import yet.
        dialog->seFirst->setFocus();
        dialog->seFirst->selectAll();
        QTest::keyClicks(dialog->seFirst, QStringLiteral("8"));
        // Return commits 8 in the spin box; the dialog must stay open and the document stay
        // unchanged until OK is pressed.
        QTest::keyClick(dialog->seFirst, Qt::Key_Return);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(Document->channel(8), std::nullopt);
        dialog->chClear->setChecked(true);
        EXPECT_EQ(cell(dialog, 0, ImportRowsModel::Outcome), QStringLiteral("channel 8"));
        // Rows 1 and 2 go to channels 8 and 9, so of the two existing channels only channel 2 is
        // left to clear.
        EXPECT_EQ(dialog->plan().cleared, 1) << "channel 2; channel 9 is set again";
        QTest::mouseClick(dialog->btnOk, Qt::LeftButton);
    }));
    Channel squelched = plain(462.5875);
    squelched.decode = squelched.encode = Tone::ctcss(670);
    squelched.width = 1;
    // Channels are numbered from 1, so channel 8 sits at index 7; every other slot of the 16 is
    // empty, because clearing removed channel 2 and channel 9 was overwritten.
    QVector<std::optional<Channel>> expected(16);
    expected[7] = plain(462.5625);
    expected[8] = squelched;
    EXPECT_EQ(Document->content().channels, expected);
    // Pushing after an undo drops the undone command, so the count rises by one over the start and
    // not by two.
    EXPECT_EQ(history().count(), steps + 1) << "the undone step is replaced";
    history().undo();
    EXPECT_EQ(Document->content(), before);
}

// A 2 m list into a VHF codeplug of the default band 150 - 174 MHz: the band that holds the
// channels is offered, and taken with OK as part of the same step.
TEST_F(TfImportChannelsTest, TheBandThatHoldsTheChannelsIsOffered)
{
    // A model whose default band is 150 - 174 MHz, as the next assertion confirms before any
    // import.
    useModel(QStringLiteral("5918"));
    ASSERT_EQ(Document->modelBand().BandText, QStringLiteral("150 - 174MHz"));
    const QByteArray twoMetres = "Location,Name,Frequency\n1,Call,146.52\n2,Rep,147.42\n3,Simplex,145.5\n";
    auto offered = [&](TfImportChannels *dialog) {
        EXPECT_FALSE(dialog->lBandNote->isHidden());
        // The note names the current band first and the offered band second.
        EXPECT_EQ(dialog->lBandNote->text(), Language->ImportBandOffer.arg("150 - 174MHz", "136 - 150MHz"));
        EXPECT_EQ(dialog->cbBand->currentText(), QStringLiteral("136 - 150MHz"));
        EXPECT_EQ(dialog->plan().bandText, QStringLiteral("136 - 150MHz"));
        // With the offered band chosen, none of the three rows lies outside it.
        EXPECT_EQ(dialog->plan().outsideBand, 0);
    };
    ASSERT_TRUE(preview(twoMetres, [&](TfImportChannels *dialog) {
        offered(dialog);
        QTest::mouseClick(dialog->btnCancel, Qt::LeftButton);
    }));
    EXPECT_EQ(Document->modelBand().BandText, QStringLiteral("150 - 174MHz")) << "Cancel keeps the band";

    ASSERT_TRUE(preview(twoMetres, [&](TfImportChannels *dialog) {
        offered(dialog);
        QTest::mouseClick(dialog->btnOk, Qt::LeftButton);
    }));
    // OK changes the band and imports in the same step, so the single undo below restores both.
    EXPECT_EQ(Document->modelBand().BandText, QStringLiteral("136 - 150MHz"));
    EXPECT_EQ(Document->channel(1), plain(146.52));
    history().undo();
    EXPECT_EQ(Document->modelBand().BandText, QStringLiteral("150 - 174MHz"));
    EXPECT_FALSE(Document->channel(1).has_value());

    // The offer may be declined: the channels then come in with the band they lie outside.
    ASSERT_TRUE(preview(twoMetres, [&](TfImportChannels *dialog) {
        dialog->cbBand->setCurrentText(QStringLiteral("150 - 174MHz"));
        // Going back to the current band leaves all three 2 m rows outside it, but they are still
        // imported.
        EXPECT_EQ(dialog->plan().outsideBand, 3);
        QTest::mouseClick(dialog->btnOk, Qt::LeftButton);
    }));
    EXPECT_EQ(Document->modelBand().BandText, QStringLiteral("150 - 174MHz"));
    EXPECT_EQ(Document->channel(2), plain(147.42));
}

TEST_F(TfImportChannelsTest, NothingToImportOrNoChannelListChangesNothing)
{
    const CodeplugContent before = Document->content();
    // Every row outside the model: OK cannot be pressed.
    ASSERT_TRUE(preview("Location,Frequency\n1,146.52\n2,156.8\n", [&](TfImportChannels *dialog) {
        EXPECT_FALSE(dialog->btnOk->isEnabled());
        EXPECT_EQ(dialog->plan().imported, 0);
    }));
    EXPECT_EQ(Document->content(), before);

    // No channel list at all: one message, no preview.
    files.openAnswers({writeFile("Name;Comment\nx;y\n")});
    window->ExecuteCommand(43);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.texts()[0], Language->CsvRefused.arg(Language->CsvNoColumn.arg("Location")));
    // The file dialog cancelled: nothing at all.
    files.openAnswers({QString()});
    window->ExecuteCommand(43);
    EXPECT_EQ(messages.count(), 1);
    EXPECT_EQ(Document->content(), before);
    EXPECT_EQ(history().count(), 0);
}

TEST_F(TfImportChannelsTest, TheShippedLanguageFilesLabelThePreview)
{
    // The dialog is built directly from the parsed file, without the main window command, so its
    // labels can be checked on their own.
    const CsvFile file = ReadChannelCsv(Gmrs, *Language);
    TfImportChannels dialog(file, QStringLiteral("list.csv"));
    for (const char *language : {"English", "Chinese"}) {
        const QString path = QStringLiteral(ZQ_DATA_DIR "/%1.Ini").arg(QLatin1String(language));
        const QStringList missing = MissingLanguageKeys(&dialog, true, path);
        EXPECT_TRUE(missing.isEmpty()) << language << ": " << missing.join(QStringLiteral(", ")).toStdString();
    }
    ApplyFormLanguageFile(&dialog, QStringLiteral(ZQ_DATA_DIR "/Chinese.Ini"), true);
    // Only checks that the title and the ninth column's heading changed from English, not which
    // Chinese text they show.
    EXPECT_NE(dialog.windowTitle(), QStringLiteral("Import Channels"));
    EXPECT_NE(dialog.gvRows->gridTitle(8), QStringLiteral("Result"));
    EXPECT_EQ(dialog.cbBand->currentText(), Document->modelBand().BandText) << "band names are not translated";
    EXPECT_EQ(dialog.lFile->text(), QStringLiteral("list.csv"));
}

} // namespace
