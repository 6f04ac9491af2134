/*
 * Supplies the built-in Chinese message texts and the language object the rest of the program
 * reads its messages from. The constructor calls ResetDefaults, which assigns the defaults field
 * by field. CurrentLanguage returns the global Language while one is set. Otherwise it returns a
 * static default-constructed TLanguage, so callers get usable texts even before a language is
 * loaded.
 */
#include "i18n/TLanguage.h"

#include "app/Globals.h"

// Assigns a fixed text to each field listed below. Fields not listed here keep whatever they
// already held. Texts containing %1, %2 … are templates that call sites fill with QString::arg, so
// a translation must keep the same placeholder numbers.
void TLanguage::ResetDefaults()
{
    Confirmation = QStringLiteral("提示");
    ExitProgram = QStringLiteral("确定要退出系统？");
    SaveProgram = QStringLiteral("是否保存数据？");
    Channel = QStringLiteral("信道");
    Info = QStringLiteral("信息");
    OutRange = QStringLiteral("频率超出范围！");
    Caution = QStringLiteral("注意");
    FChBigT = QStringLiteral("起始频道应小于结束频道！");
    Close = QStringLiteral("已关闭");
    Open = QStringLiteral("已启动");
    ComError = QStringLiteral("检查所有连接及通信端口设置！");
    ModError = QStringLiteral("机型错误：不是本软件支持的机型，未作任何更改。");
    ClearData = QStringLiteral("是否清空数据？");
    // %1 is the model the radio reports and %2 the model of the data, so the two can be swapped in
    // another language's sentence order.
    Modforce = QStringLiteral("对讲机报告的机型是 %1，而本资料是 %2 的。是否强制改写？");
    All = QStringLiteral("全部");
    ErrRange = QStringLiteral("频率出错！");
    ModelType = QStringLiteral("机型");
    Frequency = QStringLiteral("频率");
    ReadOk = QStringLiteral("读取完成！");
    WriteOk = QStringLiteral("写入完成！");
    LPortError = QStringLiteral("无法打开端口！");
    CheckError = QStringLiteral("以下数据超出对讲机允许的范围，未写入：");
    CheckNormalize = QStringLiteral("功能设置中有对讲机不能接受的数值，是否修正后写入？");
    // In the line templates that follow, the channel comes first and the column second.
    // CheckSetting has no channel, so its placeholders shift down by one.
    CheckSetting = QStringLiteral("%1：所存数值 %2 不是 %3 个选项 %4 中的任何一个");
    CheckChannelChoice = QStringLiteral("信道 %1，%2：所存数值 %3 不是 %4 个选项 %5 中的任何一个");
    CheckFrequency = QStringLiteral("信道 %1，%2：%3 超出 %4 .. %5");
    CheckTone = QStringLiteral("信道 %1，%2：%3 不是 CTCSS 亚音 30.0 .. 290.0，也不是 DCS 数字亚音 D000N .. D777I");
    CheckBecomes = QStringLiteral("%1；将改为 %2");
    StoredValue = QStringLiteral("（所存数值 %1）");
    VerifyOk = QStringLiteral("校验完成，对讲机中的数据与写入的一致！");
    VerifyError = QStringLiteral("校验失败，从对讲机读回的数据与写入的不同：");
    BandNotOffered = QStringLiteral("所存频段不属于 %1，已改用其默认频段 %2。");
    WriteCancel = QStringLiteral("对讲机中的资料只写入了一部分，直到下次写入成功为止。是否停止写入？");
    StepFunctionSettings = QStringLiteral("功能设置");
    StepEmbeddedMessage = QStringLiteral("内嵌信息");
    StepReadFromRadio = QStringLiteral("从对讲机读取");
    StepPasteChannels = QStringLiteral("粘贴信道");
    StepDeleteChannels = QStringLiteral("删除信道");
    StepImportChannels = QStringLiteral("导入信道");
    PasteRefused = QStringLiteral("未粘贴：剪贴板中没有信道数据。");
    PasteEmpty = QStringLiteral("剪贴板为空。");
    PasteDamaged = QStringLiteral("复制的信道数据已损坏。");
    PasteBadLine = QStringLiteral("第 %1 行：%2");
    PasteColumnCount = QStringLiteral("有 %1 列，信道应为 %2 列。");
    PasteBadTitles = QStringLiteral("第一行不是信道的列标题。");
    PasteBadValue = QStringLiteral("“%1”不是“%2”的有效值。");
    PasteAdjusted = QStringLiteral("信道 %1，%2：%3 改为 %4。");
    PasteNoted = QStringLiteral("信道 %1，%2 %3：%4");
    PasteLeftOut = QStringLiteral("%1 个信道超出第 %2 信道，未粘贴。");
    ToneAdjusted = QStringLiteral("%1：%2 改为 %3。");
    ToneRule = QStringLiteral("CTCSS 亚音频率在 30.0 到 290.0 Hz 之间；DCS 数字亚音为 D 加三位 0 到 7 的数字，再加 N（正向）或 I（反向）。");
    FrequencyOutsideModel = QStringLiteral("%1 %2 超出本机型的 %3 .. %4 MHz。");
    PasteSkipped = QStringLiteral("信道 %1 已跳过：%2");
    PasteValueRefused = QStringLiteral("未粘贴：%1");
    PasteNoCell = QStringLiteral("所选单元格不能接受该值（未使用的信道只能输入接收频率，没有发射频率的信道不能设置编码亚音）。");
    CsvRefused = QStringLiteral("未导入：%1");
    CsvBadValue = QStringLiteral("第 %1 行，%2 列：“%3”不是有效值。");
    CsvNoColumn = QStringLiteral("文件没有 %1 列。");
    CsvBadQuote = QStringLiteral("第 %1 行：引号字段未正确结束。");
    CsvNoChannels = QStringLiteral("文件中没有信道。");
    CsvSkipped = QStringLiteral("第 %1 行已跳过：%2");
    CsvBeyond = QStringLiteral("信道 %1 不在 1 到 %2 之间。");
    CsvMode = QStringLiteral("对讲机没有 %1 模式。");
    CsvTwice = QStringLiteral("信道 %1 出现了不止一次。");
    CsvNoTx = QStringLiteral("发射频率小于 0。");
    RecentMissing = QStringLiteral("文件“%1”已不存在，已从最近使用的文件中删除。");
    StepEditChannel = QStringLiteral("编辑信道 %1");
    StepBatchEdit = QStringLiteral("批量信道编辑");
    HelpMissing = QStringLiteral("找不到帮助文件“%1”。");
    FileNotWritten = QStringLiteral("无法写入文件“%1”。%2");
    // %2 appears before %1 in the text. QString::arg replaces the lowest-numbered placeholder
    // first wherever it stands, so the caller still passes the bytes written first and the total
    // second.
    FileShortWrite = QStringLiteral("%2 字节中只写入了 %1 字节。");
    FileWrongSize = QStringLiteral("文件有 %1 字节，应为 %2 字节。");
    SysInfoNotWritten = QStringLiteral("无法写入 %1");
    ChannelNotEncodable = QStringLiteral("其频率或亚音无效。");
    NotANumber = QStringLiteral("“%1”不是有效的数值");
    DataFileType = QStringLiteral("数据文件");
    CsvFileType = QStringLiteral("CSV 文件");
    PdfFileType = QStringLiteral("PDF 文件");
}

// The returned reference stays valid only while the object behind Language lives. The fallback
// object lasts for the whole program.
const TLanguage &CurrentLanguage()
{
    // Built on the first call that finds no Language, through the constructor and so through
    // ResetDefaults. Later calls reuse it.
    static const TLanguage builtIn;
    return Language ? *Language : builtIn;
}
