/*
 * Fills the report's header table and body table with a sixteen-channel sample, then checks each
 * stage of the output: the bands Paginate puts on each page, the date and time separators, the
 * text font, the page texts extracted from exported and printed PDFs, the preview window with its
 * quick export, and an export onto a full disk. The fixture's fill empties both tables and appends
 * rows in a set order: the header row, then the settings rows, then the channel rows. Every test
 * that paginates or exports therefore calls fillSixteenChannels first and fill after it.
 * expectReport then matches the extracted pages against texts built from the same sample, in
 * reading order.
 */
#include "PdfText.h"
#include "ReportSample.h"
#include "support/CoreFixture.h"
#include "support/FullDisk.h"

#include "core/app/Globals.h"
#include "core/base/TALL.h"
#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/Codeplug.h"
#include "core/i18n/LanguageTexts.h"
#include "core/i18n/TLanguage.h"
#include "core/report/ReportPdf.h"
#include "core/report/ReportRenderer.h"
#include "core/report/ReportTables.h"
#include "core/report/ReportTexts.h"
#include "core/report/TMemTable.h"
#include "gui/report/ReportPreview.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QToolBar>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// One settings line of the report, holding the label the settings window gives it and the value it
// shows.
struct Setting
{
    QString label, value;
};

// Fifteen function-setting lines as the settings window lists them in English.
QList<Setting> englishSettings(const TLanguage &l)
{
    // Switch-like settings take Open and Close from the loaded language, so the expected values
    // match what the report prints for them. The order is the order fill appends them in, and
    // ContainsInOrder on the settings page depends on it.
    return {{"Battery Save", l.Open},    {"Clew Voice", l.Close},     {"High Vol Inhibit Tx", l.Open},
            {"Low Vol Inhibit Tx", l.Close}, {"Squelch level", "5"},  {"Side Key", "H/L Power"},
            {"TX Time Out", "180"},      {"Scan", "On"},              {"Voice", "Off"},
            {"Voice Annunciation", "Chinese"}, {"Incept Alarm", "On"}, {"FM", "Turn on"},
            {"VOX Function", l.Open},    {"VOX Gain Level", "3"},     {"VOX Inhibit OnReceive", l.Close}};
}

// The same fifteen settings in the same order, with labels and list values in Chinese; Open and
// Close still come from the language.
QList<Setting> chineseSettings(const TLanguage &l)
{
    return {{"省电", l.Open},        {"按键音", l.Close},     {"高压禁发", l.Open},   {"低压禁发", l.Close},
            {"静噪等级", "5"},       {"侧键", "高低功率"},    {"发射限时", "180"},    {"扫描", "开"},
            {"语音", "关"},          {"语音播报", "中文"},    {"报警", "开"},         {"收音机", "打开"},
            {"声控", l.Open},        {"声控等级", "3"},       {"接收禁声控", l.Close}};
}

class ReportRenderTest : public CoreFixture
{
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        // Puts the built-in column titles on the channel table, so the report's channel titles are
        // known unless a test replaces them.
        SetChannelTitles(*Channels);
    }

    void fill(const QList<Setting> &settings, const QString &funTitle, const ModelBandLabels &labels)
    {
        // Both tables are emptied first, so a second fill in the same test replaces the rows
        // rather than adding to them.
        EmptyTable(*myAdo);
        EmptyTable(*myMain);
        // The header row takes the product title and the document's model and band with the given
        // labels. The settings rows follow under SectionFunSet, then AppendChannelRows adds the
        // empty line and six rows for each channel that has an RX frequency.
        AppendHeaderRow(*myMain, ALL->ProductTitle, Document->modelBand().ModelName, Document->modelBand().BandText, labels);
        for (const Setting &s : settings)
            AppendBodyRow(*myAdo, SectionFunSet, funTitle, s.label, s.value);
        AppendChannelRows(*myAdo, Document->channels(), Channels->texts(), *Language);
    }

    void fillSixteenChannels()
    {
        // Stores channels 1 to 16; after fill this gives 1 + 16 × 6 = 97 channel rows following
        // the 15 settings rows.
        for (int k = 1; k <= 16; ++k)
            StoreSampleChannel(k);
    }

    // Every text of the channel section in reading order.
    QStringList channelTexts(const QStringList &titles) const
    {
        QStringList texts;
        for (int k = 1; k <= 16; ++k) {
            const SampleChannel s = SampleChannelOf(k);
            const QString none = Channels->noToneText();
            // Each channel gives twenty texts: its number appended to the first title, then each
            // further title followed by its value. An empty tone becomes the table's no-tone text,
            // and list values go through itemText. With the built-in titles, channel 1 starts with
            // Channel No.1, RX Frequency, 451.00125.
            texts << titles[0] + QString::number(k) << titles[1] << s.rx << titles[2] << s.tx << titles[3]
                  << (s.decode.isEmpty() ? none : s.decode) << titles[4] << (s.encode.isEmpty() ? none : s.encode)
                  << titles[5] << Channels->itemText(ColPower, s.power) << titles[6]
                  << Channels->itemText(ColWidth, s.width) << titles[7] << Channels->itemText(ColScanAdd, s.scanAdd)
                  << titles[8] << Channels->itemText(ColBeatShift, s.beatShift) << titles[9]
                  << Channels->itemText(ColBusyLockout, s.busyLockout);
        }
        return texts;
    }

    QString writePdf(const QString &name)
    {
        const QString path = pathOf(name);
        QString problem;
        // EXPECT rather than ASSERT, so the path is still returned and the caller's PdfPages still
        // runs when the export fails; the problem text is printed with the failure.
        EXPECT_TRUE(ExportReportPdf(path, *myMain, *myAdo, *Language, &problem, printedAt)) << qPrintable(problem);
        return path;
    }

    // Checks the pages of the report of the sixteen-channel sample.
    void expectReport(const QStringList &pages, const QList<Setting> &settings, const QString &funTitle,
                      const ModelBandLabels &labels, const QStringList &titles)
    {
        ASSERT_EQ(pages.size(), 5); // the settings page, then 97 channel lines at 31 a page
        // The date is rendered from the same fixed printedAt the export used, so it matches the
        // header text whatever separators the system format gives.
        const QString date = ReportRenderer(*myMain, *myAdo, printedAt).DateText();
        for (int p = 0; p < pages.size(); ++p) {
            QString missing;
            // Each page's header must hold, in this order, the product title, the date, the model
            // label, the model name, the band label and the band text. The labels are trimmed, so
            // their trailing spaces take no part in the match.
            EXPECT_TRUE(ContainsInOrder(pages[p], {"ZQ-410", date, labels.model.trimmed(), "ZQ-410(UHF)",
                                                   labels.band.trimmed(), "450 - 470MHz"},
                                        &missing))
                << "page " << p + 1 << " header lacks " << qPrintable(missing);
            // The section title comes right after the band text: the settings title on page 1 and
            // the channel title on every later page. A section that runs over several pages thus
            // repeats its title.
            const QString section = p == 0 ? funTitle : Language->Channel + Language->Info;
            EXPECT_TRUE(ContainsInOrder(pages[p], {"450 - 470MHz", section})) << "page " << p + 1;
            // The last non-blank line of every page must be its 1-based page number.
            const QStringList lines = pages[p].trimmed().split(QLatin1Char('\n'));
            EXPECT_EQ(lines.last().trimmed(), QString::number(p + 1)) << "page number of page " << p + 1;
        }
        QStringList funTexts;
        for (const Setting &s : settings)
            funTexts << s.label << s.value;
        QString missing;
        EXPECT_TRUE(ContainsInOrder(pages[0], funTexts, &missing)) << "settings lack " << qPrintable(missing);
        // The second channel title appears only in channel rows, so finding it on page 1 would
        // mean the channel section started there.
        EXPECT_FALSE(pages[0].contains(titles[1])) << "the channel section must start on a page of its own";
        // The channel pages are joined, so all channel texts can be checked as one ordered
        // sequence; the first settings label must not appear anywhere in them.
        const QString channelPages = pages.mid(1).join(QString());
        EXPECT_FALSE(channelPages.contains(settings.first().label));
        EXPECT_TRUE(ContainsInOrder(channelPages, channelTexts(titles), &missing))
            << "channels lack " << qPrintable(missing) << " in\n" << qPrintable(channelPages.left(1500));
    }

    // A fixed print time makes the header date and time the same on every run and lets
    // expectReport rebuild the date text.
    const QDateTime printedAt{QDate(2026, 3, 7), QTime(9, 5, 4)};
};

TEST_F(ReportRenderTest, SectionsStartOnNewPagesAndOverflowRepeatsTheTitle)
{
    fillSixteenChannels();
    fill(englishSettings(*Language), "Function Setting", ModelBandLabels::builtIn());
    const QList<ReportPage> pages = ReportRenderer(*myMain, *myAdo).Paginate();

    ASSERT_EQ(pages.size(), 5);
    // The empty line and five channels fill the first channel page; later pages take five
    // whole channels (30 of 31 lines), never part of one.
    const QList<int> sizes = {1 + 15, 1 + 31, 1 + 30, 1 + 30, 1 + 6};
    int next = 0;
    for (int p = 0; p < pages.size(); ++p) {
        EXPECT_EQ(pages[p].size(), sizes[p]) << "page " << p + 1;
        // Each page begins with a SectionTitle band carrying the index of the page's first data
        // row, and its data bands follow with consecutive row indices. next therefore ends at 15 +
        // 97 = 112, the body's row count.
        EXPECT_EQ(pages[p].first(), (ReportBand{ReportBand::SectionTitle, next})) << "page " << p + 1;
        for (int i = 1; i < pages[p].size(); ++i)
            EXPECT_EQ(pages[p][i], (ReportBand{ReportBand::DataLine, next++}));
    }
    EXPECT_EQ(next, myAdo->RowCount());

    // Room for the page header, the footer, a title and exactly two lines: a channel cannot stay
    // together, so its lines simply run on.
    const QList<ReportPage> small = ReportRenderer(*myMain, *myAdo).Paginate(37 + 6 + 7 + 2 * 7);
    // At two lines a page, the 15 settings rows need 8 pages and the 97 channel rows need ceil(97
    // / 2) = 49, since each section starts a new page.
    EXPECT_EQ(small.size(), 8 + 49);

    EmptyTable(*myAdo);
    // An empty body still paginates to one page, and that page holds no bands.
    const QList<ReportPage> empty = ReportRenderer(*myMain, *myAdo).Paginate();
    ASSERT_EQ(empty.size(), 1);
    EXPECT_TRUE(empty.first().isEmpty());
}

TEST_F(ReportRenderTest, DateAndTimeUseTheSeparatorsOfTheSystemFormat)
{
    const struct
    {
        QString format;
        QChar expected;
    } cases[] = {{"dd/MM/yyyy", '/'}, {"yyyy-MM-dd", '-'}, {"d.M.yy", '.'}, {"yyyy'年'M'月'd'日'", '/'},
                 {"HH:mm", ':'},      {"h.mm AP", '.'},    {"", '/'}};
    // As these cases show, SeparatorOf yields the format's first separator character. Quoted
    // literals do not count, so the Chinese pattern and the empty pattern both fall back to the
    // default given. h.mm AP yields the dot, which comes before the space.
    for (const auto &c : cases)
        EXPECT_EQ(ReportRenderer::SeparatorOf(c.format, QLatin1Char('/')), c.expected) << qPrintable(c.format);

    const ReportRenderer r(*myMain, *myAdo, printedAt);
    // Date and time must be zero-padded, year first and hour first, with one non-digit separator
    // used for both gaps.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^2026(\\D)03\\g{1}07$")).match(r.DateText()).hasMatch())
        << qPrintable(r.DateText());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^09(\\D)05\\g{1}04$")).match(r.TimeText()).hasMatch())
        << qPrintable(r.TimeText());
}

TEST_F(ReportRenderTest, TextFontShowsChineseWhereSongTiIsMissing)
{
    const QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    ASSERT_FALSE(chinese.isEmpty()) << "no Chinese font installed";
    // Both the default font and the 14-point bold variant must resolve to one of the installed
    // Simplified Chinese families.
    for (const QFont &font : {ReportRenderer::TextFont(), ReportRenderer::TextFont(14.0, true)})
        EXPECT_TRUE(chinese.contains(QFontInfo(font).family())) << qPrintable(QFontInfo(font).family());
    // The default size is 10 points.
    EXPECT_EQ(ReportRenderer::TextFont().pointSizeF(), 10.0);
    EXPECT_TRUE(ReportRenderer::TextFont(14.0, true).bold());
}

TEST_F(ReportRenderTest, PdfOfSixteenChannelsHoldsEveryTextInOrder)
{
    fillSixteenChannels();
    // Labels with trailing spaces, which expectReport trims before matching.
    const ModelBandLabels header{"Model Type: ", "Frequency: "};
    fill(englishSettings(*Language), "Function Setting", header);
    const QStringList pages = PdfPages(writePdf("english.pdf"));
    expectReport(pages, englishSettings(*Language), "Function Setting", header, BuiltInChannelTitles());
}

TEST_F(ReportRenderTest, PdfInChineseShowsTheChineseTexts)
{
    const QStringList titles = {"信道号", "接收频率", "发射频率", "接收亚音", "发射亚音", "功率", "带宽", "扫描",
                                "移频", "繁忙锁定"};
    // Chinese titles, no-tone text and list items replace the built-in ones before the channels
    // are stored. Every channel text in the PDF, and every text channelTexts expects, then comes
    // from them.
    SetChannelTitles(*Channels, titles);
    ChannelTexts texts = Channels->texts();
    texts.noTone = QStringLiteral("无");
    texts.power = QStringList {"低", "高"};
    texts.width = QStringList {"宽带", "窄带"};
    texts.yesNo = QStringList {"是", "否"};
    Channels->setTexts(texts);
    fillSixteenChannels();
    const ModelBandLabels header{"机型：", "频段："};
    fill(chineseSettings(*Language), "功能设置", header);
    const QStringList pages = PdfPages(writePdf("chinese.pdf"));
    expectReport(pages, chineseSettings(*Language), "功能设置", header, titles);
}

TEST_F(ReportRenderTest, PrinterGetsTheSamePagesAsThePdf)
{
    fillSixteenChannels();
    fill(englishSettings(*Language), "Function Setting", ModelBandLabels::builtIn());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pathOf("printed.pdf"));
    // The printer gets the report's own page layout, so PrintReportOn paginates as the export
    // does. The extracted texts of the two files must then be equal page by page.
    printer.setPageLayout(ReportRenderer::PageLayout());
    ASSERT_TRUE(PrintReportOn(printer, *myMain, *myAdo, printedAt));
    EXPECT_EQ(PdfPages(pathOf("printed.pdf")), PdfPages(writePdf("exported.pdf")));
}

TEST_F(ReportRenderTest, PreviewShowsThePagesAndQuickExportWritesThePdf)
{
    fillSixteenChannels();
    fill(englishSettings(*Language), "Function Setting", ModelBandLabels::builtIn());
    ScriptedFileDialogs files;
    TReportPreview preview(*myMain, *myAdo);
    ASSERT_NE(preview.previewWidget(), nullptr);
    // updatePreview renders the pages, so pageCount reflects the five report pages.
    preview.previewWidget()->updatePreview();
    EXPECT_EQ(preview.previewWidget()->pageCount(), 5);
    ASSERT_NE(preview.quickExportAction(), nullptr);

    // The three answers are used one per trigger: the empty name cancels, the second writes the
    // PDF, and the third points into a directory that does not exist.
    files.saveAnswers({QString(), pathOf("quick.pdf"), pathOf("no/such/dir/quick.pdf")});
    preview.quickExportAction()->trigger(); // cancelled
    EXPECT_FALSE(QFile::exists(pathOf("quick.pdf")));
    EXPECT_EQ(messages.count(), 0);

    // Once a data file is set, the proposed name is that file's path with a .pdf suffix.
    Document->setFileName(pathOf("club.dat"));
    preview.quickExportAction()->trigger();
    EXPECT_EQ(files.lastSaveRequest().directory, pathOf("club.pdf")) << "proposed beside the data file";
    EXPECT_EQ(files.lastSaveRequest().caption, QStringLiteral("Export PDF"));
    const QStringList pages = PdfPages(pathOf("quick.pdf"));
    ASSERT_EQ(pages.size(), 5);
    // The last page holds channel 16. Its RX text is 4 and 50 + 16, then 16 × 125 padded to five
    // digits, giving 466.02000.
    EXPECT_TRUE(ContainsInOrder(pages[4], {"Channel No.16", "466.02000", "476.04000"}));
    EXPECT_EQ(messages.count(), 0);

    preview.quickExportAction()->trigger(); // a directory that does not exist
    // The failing write shows exactly one message, titled with the language's Caution text and
    // naming the file. Each of the three triggers asked for a file name.
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.asked().first().caption, Language->Caution);
    EXPECT_TRUE(messages.asked().first().text.contains("quick.pdf"));
    EXPECT_EQ(files.savesAsked(), 3);
}

// In Chinese the preview's own texts come from the language file and Qt's from its translation;
// nothing in its tool bar stays English.
TEST_F(ReportRenderTest, PreviewSpeaksTheChosenLanguage)
{
    // The shipped Chinese file is copied into the test's directory before the language is loaded
    // by name.
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZQ_SOURCE_DATA_DIR "/Chinese.Ini"), pathOf("Chinese.Ini")));
    ALL->LanguageName = QStringLiteral("Chinese");
    LoadLanguageTexts(ALL->LanguageName);
    fillSixteenChannels();
    TReportPreview preview(*myMain, *myAdo);
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("打印预览"));
    EXPECT_EQ(preview.quickExportAction()->text(), QStringLiteral("导出 PDF"));
    const auto *bar = preview.findChild<QToolBar *>();
    ASSERT_NE(bar, nullptr);
    QStringList english;
    int named = 0;
    for (const QAction *action : bar->actions()) {
        const QString tip = action->toolTip();
        // Separators and actions without a tooltip are skipped.
        if (action->isSeparator() || tip.isEmpty())
            continue;
        ++named;
        // A tooltip made only of ASCII characters counts as left in English.
        if (std::all_of(tip.begin(), tip.end(), [](QChar c) { return c.unicode() < 128; }))
            english << tip;
    }
    EXPECT_GT(named, 10) << "zoom, page, layout, print and export buttons";
    EXPECT_TRUE(english.isEmpty()) << english.join(", ").toStdString();
    // Loading the empty name resets the language texts, so later tests in this binary start from
    // them.
    LoadLanguageTexts(QString());
}

// An export onto a disk that fills up before the PDF is complete never leaves a cut PDF behind.
TEST_F(ReportRenderTest, ExportOntoAFullDiskKeepsTheOldPdf)
{
    fillSixteenChannels();
    fill(englishSettings(*Language), "Function Setting", ModelBandLabels::builtIn());
    const QByteArray old("%PDF-1.4 the report exported last week");
    // For each full disk, an old PDF is written first. The export then runs while the disk is
    // full, and it must fail, name the file in its problem text, and leave the old bytes
    // unchanged.
    ForEachFullDisk(dir.path() + QLatin1Char('/'), 4096, [&](const FullDisk &disk) {
        const QString path = disk.filePath("report.pdf");
        {
            // The inner scope closes the old file before the export opens the same path.
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_EQ(f.write(old), old.size());
        }
        QString problem;
        // written starts true, so EXPECT_FALSE sees only the export's own result.
        bool written = true;
        disk.whileFull([&] { written = ExportReportPdf(path, *myMain, *myAdo, *Language, &problem, printedAt); });
        EXPECT_FALSE(written);
        EXPECT_TRUE(problem.contains("report.pdf")) << qPrintable(problem);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), old);
    });
}

} // namespace

int main(int argc, char **argv)
{
    // Test discovery runs the binary without the test environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The QApplication must exist before any test builds widgets, fonts or printers.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
