/*
 * Tests of the codeplug report. FillReportTables fills myMain with the one header row and myAdo
 * with the function-setting and channel rows. The tests compare those rows across languages and
 * check what the main window's print and preview commands open. They also run the zq410-cli tool,
 * whose PDF is read back as text with pdftotext. SetUp fixes the function settings, so the first
 * 15 rows are known; each stored channel adds six rows after a single channel heading row.
 */
#include "PdfText.h"
#include "ReportSample.h"
#include "core/codeplug/Codeplug.h"
#include "support/CoreFixture.h"
#include "support/DocumentFiles.h"
#include "support/FullDisk.h"

#include "core/app/Globals.h"
#include "core/base/TALL.h"
#include "core/codeplug/ChannelTable.h"
#include "core/i18n/LanguageTexts.h"
#include "core/i18n/TLanguage.h"
#include "core/interchange/DataFile.h"
#include "core/report/ReportTables.h"
#include "core/report/ReportTexts.h"
#include "core/report/TMemTable.h"
#include "core/values/TFun.h"
#include "gui/app/TfMainFrm.h"
#include "gui/report/PrintCodeplug.h"
#include "gui/report/ReportPreview.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using Row = QStringList; // TypeID, TypeName, AField, AValue, BField, BValue

// Each row's texts, in the order of the table's fields.
QList<Row> rowsOf(const TMemTable &t)
{
    QList<Row> rows;
    for (int r = 0; r < t.RowCount(); ++r) {
        Row row;
        for (const TMemTable::Field &f : t.fields())
            row.append(t.TextAt(r, f.name));
        rows.append(row);
    }
    return rows;
}

// The ASSERT returns only from this helper, so the calling test goes on even if the file could not
// be opened.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class PrintCodeplugTest : public CoreFixture
{
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        SetChannelTitles(*Channels);
        // f is changed as a whole and stored back with setFun. Each value maps to a text in
        // funSetRows, for example TxTimeout 6 as "180" and VoxLevel 2 as "3".
        TFun f = Document->fun();
        f.BatterySave = 1;
        f.BeepTone = 0;
        f.HighVolInhibitTx = 1;
        f.LowVolInhibitTx = 7; // no choice of the window: printed as the stored value
        f.SquelchLevel = 5;
        f.SideKey = 2;
        f.TxTimeout = 6;
        f.ScanMode = 1;
        f.VoicePrompt = 0;
        f.VoiceLanguage = 1;
        f.Alarm = 1;
        f.FmRadio = 1;
        f.VoxEnabled = 1;
        f.VoxLevel = 2;
        f.VoxInhibitOnReceive = 0;
        Document->setFun(f);
    }

    // A language "Test" beside the program at this index of the list; quotes keep the blanks.
    void useTestLanguage(int index)
    {
        // The file gives the On/Off words, the channel heading parts, the function-setting
        // captions and the main window's model and band labels. The quotes keep the leading blank
        // of " Info" and the trailing blanks of "Radio: " and "Band: ".
        writeFile(pathOf("Test.Ini"), "[Language]\nOpen=On\nClose=Off\nChannel=Channel\nInfo=\" Info\"\n"
                                      "[fBFunSet]\nfBFunSet.Caption=Functions\ncbBattSave.Caption=Power saving\n"
                                      "Label2.Caption=Side button\ncbMonikey.2=Power level\n"
                                      "[fMainFrm]\nlMode.Caption=\"Radio: \"\nLabel4.Caption=\"Band: \"\n");
        ALL->LanguageName = QStringLiteral("Test");
        // The index decides how much of the file is used. At index 0 the built-in captions stay
        // (test at 361); at any other index the file's captions replace them (test at 372).
        ALL->LanguageIndex = index;
        LoadLanguageTexts(ALL->LanguageName);
    }

    // The texts the windows show in the current language, as the program starts in it.
    static ReportTexts startupTexts()
    {
        // The header labels are picked from the language index and file, the same way the program
        // does at start-up.
        return ShownReportTexts(ModelBandLabels::forLanguage(ALL->LanguageIndex, LanguageFilePath(ALL->LanguageName)));
    }

    // The 15 expected function-setting rows, each with type id 9. Only the title, the battery-save
    // and side-key captions, the side-key value and the on/off words vary; the other captions and
    // values are the same in every test. The low-voltage row shows the stored value 7 through
    // Language->StoredValue.
    QList<Row> funSetRows(const QString &title, const QString &battSave, const QString &sideKey,
                          const QString &sideKeyValue, const QString &on, const QString &off) const
    {
        const QString t = title;
        return {{"9", t, battSave, on, "", ""},
                {"9", t, "Clew Voice", off, "", ""},
                {"9", t, "High Vol Inhibit Tx", on, "", ""},
                {"9", t, "Low Vol Inhibit Tx", Language->StoredValue.arg(7), "", ""},
                {"9", t, "Squelch level", "5", "", ""},
                {"9", t, sideKey, sideKeyValue, "", ""},
                {"9", t, "TX Time Out", "180", "", ""},
                {"9", t, "Scan", "On", "", ""},
                {"9", t, "Voice", "Off", "", ""},
                {"9", t, "Voice Annunciation", "Chinese", "", ""},
                {"9", t, "Incept Alarm", "On", "", ""},
                {"9", t, "FM", "Turn on", "", ""},
                {"9", t, "VOX Function", on, "", ""},
                {"9", t, "VOX Gain Level", "3", "", ""},
                {"9", t, "VOX Inhibit OnReceive", off, "", ""}};
    }
};

// With the default language, the settings keep their built-in English captions but use Chinese
// words for on and off. The header row has seven fields.
TEST_F(PrintCodeplugTest, FirstLanguageListsBuiltInLabelsWithChineseOnOffWords)
{
    StoreSampleChannel(2);
    FillReportTables(startupTexts());

    ASSERT_EQ(myMain->RowCount(), 1);
    EXPECT_EQ(rowsOf(*myMain).first(),
              Row({"ZQ-410", "Model Type: ", "ZQ-410(UHF)", "", "", "Frequency: ", "450 - 470MHz"}));
    const QList<Row> rows = rowsOf(*myAdo);
    // 15 setting rows, one channel heading row and six rows for channel 2.
    ASSERT_EQ(rows.size(), 15 + 1 + 6);
    EXPECT_EQ(rows.mid(0, 15),
              funSetRows("Function Setting", "Battery Save", "Side Key", "H/L Power", "已启动", "已关闭"));
    EXPECT_EQ(rows[15], Row({"8", "信道信息", "", "", "", ""}));
    EXPECT_EQ(rows[16], Row({"8", "信道信息", "Channel No.2", "", "", ""}));
    EXPECT_EQ(rows[17], Row({"8", "信道信息", "RX Frequency", "452.00250", "TX Frequency", "462.00500"}));
    // Filling the report tables does not mark the document as modified.
    EXPECT_FALSE(Document->modified());
}

// At index 0, only the on/off words and the channel heading come from Test.Ini. "Channel" and "
// Info" join to give "Channel Info".
TEST_F(PrintCodeplugTest, FirstLanguageTakesOnlyTheMessageTextsOfItsFile)
{
    useTestLanguage(0);
    FillReportTables(startupTexts());
    EXPECT_EQ(rowsOf(*myAdo).mid(0, 15),
              funSetRows("Function Setting", "Battery Save", "Side Key", "H/L Power", "On", "Off"));
    EXPECT_EQ(myAdo->TextAt(15, "TypeName"), QStringLiteral("Channel Info"));
    EXPECT_EQ(myMain->TextAt(0, "AField"), QStringLiteral("Model Type: "));
    EXPECT_EQ(myMain->TextAt(0, "CField"), QStringLiteral("Frequency: "));
}

TEST_F(PrintCodeplugTest, AnotherLanguageRelabelsTheSettingsAndTheHeader)
{
    // Any index other than 0 takes the function-setting captions and the header labels from
    // Test.Ini.
    useTestLanguage(1);
    FillReportTables(startupTexts());
    EXPECT_EQ(rowsOf(*myAdo).mid(0, 15),
              funSetRows("Functions", "Power saving", "Side button", "Power level", "On", "Off"));
    EXPECT_EQ(rowsOf(*myMain).first(), Row({"ZQ-410", "Radio: ", "ZQ-410(UHF)", "", "", "Band: ", "450 - 470MHz"}));
}

TEST_F(PrintCodeplugTest, PrintingTwiceGivesTheSameRows)
{
    for (int k : {1, 9, 16})
        StoreSampleChannel(k);
    FillReportTables(startupTexts());
    const QList<Row> first = rowsOf(*myMain) + rowsOf(*myAdo);
    // A second fill replaces the rows rather than adding to them: still 15 + 1 + 3 × 6 = 34 rows.
    FillReportTables(startupTexts());
    EXPECT_EQ(rowsOf(*myMain) + rowsOf(*myAdo), first);
    EXPECT_EQ(myAdo->RowCount(), 15 + 1 + 3 * 6);
}

// The captions the report heads its pages with are those the main window shows: the built-in
// ones for the first language at start-up, the file's once a language change has re-labelled
// the window, whichever language it is.
TEST_F(PrintCodeplugTest, HeaderLabelsFollowWhatTheMainWindowShows)
{
    useTestLanguage(0);
    TfMainFrm window;
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    // Reads the two header captions the window shows at this moment.
    const auto shown = [&] { return ModelBandLabels{window.lMode->text(), window.Label4->text()}; };
    EXPECT_EQ(shown(), ModelBandLabels::builtIn());
    EXPECT_EQ(window.modelBandLabels(), shown());

    // The language change takes "Radio: " and "Band: " from Test.Ini, although at start-up the
    // window kept the built-in captions.
    window.ApplyLanguageChange();
    EXPECT_EQ(shown(), (ModelBandLabels{"Radio: ", "Band: "}));
    EXPECT_EQ(window.modelBandLabels(), shown());

    // A file without the keys brings back the built-in captions.
    writeFile(pathOf("Bare.Ini"), "[Language]\n");
    ALL->LanguageName = QStringLiteral("Bare");
    ALL->LanguageIndex = 1;
    window.ApplyLanguageChange();
    EXPECT_EQ(shown(), ModelBandLabels::builtIn());
    EXPECT_EQ(window.modelBandLabels(), shown());
}

TEST_F(PrintCodeplugTest, MainWindowCommandsPreviewAndPrintWithItsHeaderTexts)
{
    useTestLanguage(1);
    TfMainFrm window;
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    // The test relies on command 7 opening the print dialog and command 8 opening the preview, as
    // checked below.
    ASSERT_TRUE(window.HasCommand(7));
    ASSERT_TRUE(window.HasCommand(8));
    ASSERT_EQ(window.lMode->text(), QStringLiteral("Radio: "));
    StoreSampleChannel(4);

    // Closes the modal window the command opens, noting what it was.
    QString opened;
    int pages = -1;
    // The zero-delay timer fires once the command's modal window is running. It notes which window
    // opened and closes it, so ExecuteCommand returns. It fires only once, so it is armed again
    // before each command.
    const auto closeModal = [&] {
        QTimer::singleShot(0, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            if (auto *preview = qobject_cast<TReportPreview *>(modal)) {
                opened = QStringLiteral("preview");
                pages = preview->previewWidget()->pageCount();
            } else if (qobject_cast<QPrintDialog *>(modal)) {
                opened = QStringLiteral("print dialog");
            }
            modal->close();
        });
    };

    closeModal();
    window.ExecuteCommand(8);
    EXPECT_EQ(opened, QStringLiteral("preview"));
    // The preview of one stored channel has two pages.
    EXPECT_EQ(pages, 2);
    // The header row takes the window's shown captions and its shown band text.
    EXPECT_EQ(rowsOf(*myMain).first(), Row({"ZQ-410", window.lMode->text(), "ZQ-410(UHF)", "", "",
                                           window.Label4->text(), window.stFreq->text()}));
    EXPECT_EQ(window.stFreq->text(), Document->modelBand().BandText);
    EXPECT_EQ(myAdo->RowCount(), 15 + 1 + 6);

    opened.clear();
    // The rows are emptied first, so the count below shows that the print command filled them
    // again.
    EmptyTable(*myAdo);
    closeModal();
    window.ExecuteCommand(7);
    EXPECT_EQ(opened, QStringLiteral("print dialog"));
    EXPECT_EQ(myAdo->RowCount(), 15 + 1 + 6);
}

// The command-line tool renders a data file as the program's preview does.
class CliPrintTest : public PrintCodeplugTest
{
protected:
    // The tool is expected to sit in the same directory as the test binary.
    static QString cli() { return QCoreApplication::applicationDirPath() + QStringLiteral("/zq410-cli"); }

    int run(const QStringList &args, QString *errors = nullptr)
    {
        QProcess p;
        // The print date follows the system's date format; one format keeps the pages comparable.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        p.setProcessEnvironment(environment);
        p.start(cli(), args);
        EXPECT_TRUE(p.waitForFinished(60000));
        if (errors)
            *errors = QString::fromLocal8Bit(p.readAllStandardError());
        // A crash gives -1, which differs from the tool's exit codes 0, 1 and 2.
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    // Stores all 16 channels and saves them to a data file that the tool and the window both open.
    QString saveSixteenChannels()
    {
        for (int k = 1; k <= 16; ++k)
            StoreSampleChannel(k);
        const QString path = pathOf("sixteen.dat");
        EXPECT_TRUE(SaveDocument(path));
        return path;
    }

    // Every text of the report rows in order, and where each section begins.
    void expectPdfHoldsRows(const QStringList &pages, const ModelBandLabels &header)
    {
        // The sixteen-channel file must print on five pages.
        ASSERT_EQ(pages.size(), 5);
        for (const QString &page : pages)
            EXPECT_TRUE(ContainsInOrder(page, {"ZQ-410", header.model.trimmed(), "ZQ-410(UHF)", header.band.trimmed(),
                                               "450 - 470MHz"}));
        QStringList funTexts, channelTexts;
        for (int r = 0; r < myAdo->RowCount(); ++r) {
            // Rows are split by TypeID into setting texts and channel texts, and empty cells are
            // skipped.
            QStringList &texts = myAdo->Value(r, "TypeID").toInt() == SectionFunSet ? funTexts : channelTexts;
            for (const char *f : {"AField", "AValue", "BField", "BValue"})
                if (!myAdo->TextAt(r, f).trimmed().isEmpty())
                    texts << myAdo->TextAt(r, f).trimmed();
        }
        QString missing;
        EXPECT_TRUE(ContainsInOrder(pages[0], QStringList{myAdo->TextAt(0, "TypeName")} + funTexts, &missing))
            << qPrintable(missing);
        // The channel pages are joined so the ordered search can cross page breaks; startsWith
        // checks that the joined text begins with the second page.
        const QString channelPages = pages.mid(1).join(QString());
        EXPECT_TRUE(channelPages.startsWith(pages[1]));
        EXPECT_TRUE(ContainsInOrder(channelPages, QStringList{myAdo->TextAt(15, "TypeName")} + channelTexts, &missing))
            << qPrintable(missing);
        // Row 16's AField is the first channel's title; its absence from page 0 shows the channels
        // start on a new page.
        EXPECT_FALSE(pages[0].contains(myAdo->TextAt(16, "AField")));
    }
};

TEST_F(CliPrintTest, WritesThePdfOfTheRowsTheProgramPrints)
{
    // The shipped configuration lists English, then Chinese.
    const struct
    {
        QString option;
        QString language;
        int index;
    } cases[] = {{QString(), "English", 0}, {"Chinese", "Chinese", 1}};
    const QString dat = saveSixteenChannels();
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.language));
        const QString pdf = pathOf(c.language + ".pdf");
        QStringList args = {"print", dat, "--pdf", pdf};
        if (!c.option.isEmpty())
            args << "--language" << c.option;
        QString errors;
        ASSERT_EQ(run(args, &errors), 0) << qPrintable(errors);

        // The program's own path in the same language: channel window first shown, file opened.
        QFile::remove(pathOf(c.language + ".Ini"));
        ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/" + c.language + ".Ini",
                                pathOf(c.language + ".Ini")));
        ALL->LanguageName = c.language;
        ALL->LanguageIndex = c.index;
        LoadLanguageTexts(c.language);
        TfMainFrm window;
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.show();
        window.OpenDataFile(dat);
        ASSERT_EQ(Document->fileName(), dat);
        // The rows are filled with the labels the window shows, so the PDF is compared with what
        // the program itself would print.
        FillReportTables(ShownReportTexts(window.modelBandLabels()));
        expectPdfHoldsRows(PdfPages(pdf), window.modelBandLabels());
    }
    // The Chinese PDF uses the Chinese word for on in its settings page and the Chinese channel
    // heading on its second page.
    EXPECT_TRUE(PdfPages(pathOf("Chinese.pdf")).value(0).contains(QStringLiteral("已启动")));
    EXPECT_TRUE(PdfPages(pathOf("Chinese.pdf")).value(1).contains(QStringLiteral("信道信息")));
}

// Data files as a dealer keeps them, printed in English and in Chinese: the pages read exactly as
// they did when these files were made (data/NAME-LANGUAGE.txt), only the print date and time
// change. uhf-dealer holds 14 channels over four pages and settings the windows have no choice
// for (side key 5, VOX gain 8, low-voltage inhibit 7); vhf-three a channel without TX and
// another band; uhf-empty no channel at all.
TEST_F(CliPrintTest, SampleFilesPrintTheSameTextInBothLanguages)
{
    // The print date and time are the only parts that change between runs; they are replaced with
    // fixed placeholders before comparing.
    const QRegularExpression date(QStringLiteral("\\d{4}/\\d{2}/\\d{2}")), time(QStringLiteral("\\d{2}:\\d{2}:\\d{2}"));
    for (const QString sample : {"uhf-dealer", "vhf-three", "uhf-empty"}) {
        for (const QString language : {"English", "Chinese"}) {
            const QString name = sample + QLatin1Char('-') + language;
            SCOPED_TRACE(qPrintable(name));
            const QString pdf = pathOf(name + QStringLiteral(".pdf"));
            QString errors;
            ASSERT_EQ(run({"print", QStringLiteral(ZQ_REPORT_DATA_DIR "/") + sample + QStringLiteral(".dat"), "--pdf",
                           pdf, "--language", language},
                          &errors),
                      0)
                << qPrintable(errors);
            QFile expectedFile(QStringLiteral(ZQ_REPORT_DATA_DIR "/") + name + QStringLiteral(".txt"));
            ASSERT_TRUE(expectedFile.open(QIODevice::ReadOnly));
            const QStringList expected = QString::fromUtf8(expectedFile.readAll()).split(QLatin1Char('\n'));
            QString text = PdfText(pdf);
            ASSERT_TRUE(text.contains(date) && text.contains(time)) << qPrintable(text);
            text.replace(date, QStringLiteral("yyyy/MM/dd")).replace(time, QStringLiteral("HH:mm:ss"));
            const QStringList lines = text.split(QLatin1Char('\n'));
            // The loop runs to the longer of the two lists, and value() gives an empty string past
            // the end, so an extra or a missing line fails with its 1-based number.
            for (int i = 0; i < qMax(lines.size(), expected.size()); ++i)
                ASSERT_EQ(lines.value(i), expected.value(i)) << "line " << i + 1;
        }
    }
}

// The tool draws the report with fonts and a PDF writer only: it does not even load the widget
// library, so no window can be built on the way.
TEST_F(CliPrintTest, NeedsNoWidgetLibrary)
{
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), {QStringLiteral("--dynamic"), cli()});
    // waitForStarted fails when readelf cannot be run, and the test is then skipped.
    if (!readelf.waitForStarted())
        GTEST_SKIP() << "readelf is not installed";
    ASSERT_TRUE(readelf.waitForFinished(30000));
    const QString libraries = QString::fromLocal8Bit(readelf.readAllStandardOutput());
    // The Gui library must be linked, while the Widgets and PrintSupport libraries must not be.
    ASSERT_TRUE(libraries.contains(QStringLiteral("libQt6Gui"))) << qPrintable(libraries);
    EXPECT_FALSE(libraries.contains(QStringLiteral("libQt6Widgets"))) << qPrintable(libraries);
    EXPECT_FALSE(libraries.contains(QStringLiteral("libQt6PrintSupport"))) << qPrintable(libraries);
}

TEST_F(CliPrintTest, RefusesWhatItCannotPrint)
{
    // 100 zero bytes are not a printable data file.
    writeFile(pathOf("short.dat"), QByteArray(100, '\0'));
    // Exit 2 is expected for a wrong command line (missing arguments, an option without its value,
    // an unknown option), and exit 1 for a data file that cannot be printed or does not exist.
    const struct
    {
        QStringList args;
        int exit;
    } cases[] = {
        {{"print"}, 2},
        {{"print", pathOf("short.dat")}, 2},
        {{"print", pathOf("short.dat"), "--pdf"}, 2},
        {{"print", pathOf("short.dat"), "--pdf", pathOf("x.pdf"), "--colour"}, 2},
        {{"print", pathOf("short.dat"), "--pdf", pathOf("x.pdf")}, 1},
        {{"print", pathOf("missing.dat"), "--pdf", pathOf("x.pdf")}, 1},
    };
    for (const auto &c : cases) {
        QString errors;
        EXPECT_EQ(run(c.args, &errors), c.exit) << qPrintable(c.args.join(' '));
        // Every refusal writes something to standard error.
        EXPECT_FALSE(errors.isEmpty()) << qPrintable(c.args.join(' '));
    }
    // None of the refused runs leaves a PDF behind.
    EXPECT_FALSE(QFile::exists(pathOf("x.pdf")));

    const QString dat = saveSixteenChannels();
    QString errors;
    // An output path that cannot be written exits with 1, and the error names the file.
    EXPECT_EQ(run({"print", dat, "--pdf", pathOf("no/such/dir/x.pdf")}, &errors), 1);
    EXPECT_TRUE(errors.contains("x.pdf")) << qPrintable(errors);
    // An unknown language is treated as a command-line error (exit 2), and the error names the
    // language file it looked for.
    EXPECT_EQ(run({"print", dat, "--pdf", pathOf("x.pdf"), "--language", "Klingon"}, &errors), 2);
    EXPECT_TRUE(errors.contains("Klingon.Ini")) << qPrintable(errors);
    EXPECT_FALSE(QFile::exists(pathOf("x.pdf")));
}

TEST_F(CliPrintTest, APdfOntoAFullDiskFailsAndKeepsTheOldPdf)
{
    const QString dat = saveSixteenChannels();
    // These bytes stand for the report already on disk; after a failed write they must still be
    // there unchanged.
    const QByteArray old("%PDF-1.4 the report printed last week");
    // The tool inherits the file size limit.
    ForEachFullDisk(dir.path() + QLatin1Char('/'), 4096, [&](const FullDisk &disk) {
        const QString pdf = disk.filePath("report.pdf");
        writeFile(pdf, old);
        QString errors;
        int exit = 0;
        // The tool runs only while the disk is full. It must exit with 1, name report.pdf, and
        // leave the old bytes readable as they were.
        disk.whileFull([&] { exit = run({"print", dat, "--pdf", pdf}, &errors); });
        EXPECT_EQ(exit, 1) << qPrintable(errors);
        EXPECT_TRUE(errors.contains("report.pdf")) << qPrintable(errors);
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), old);
    });
}

} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform is used unless one is set, so widgets can be built without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication is created before the tests run, because they build windows and modal dialogs.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
