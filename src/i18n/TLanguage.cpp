/*
 * Fills every message text of TLanguage with its built-in Chinese default. The constructor calls
 * ResetDefaults, so a new object holds these texts until they are assigned again.
 */
#include "i18n/TLanguage.h"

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
    ModError = QStringLiteral("机型错误，是否强写？");
    ClearData = QStringLiteral("是否清空数据？");
    Modforce = QStringLiteral("是否强制改写？");
    All = QStringLiteral("全部");
    ErrRange = QStringLiteral("频率出错！");
    ModelType = QStringLiteral("机型");
    Frequency = QStringLiteral("频率");
    ReadOk = QStringLiteral("读取完成！");
    WriteOk = QStringLiteral("写入完成！");
    LPortError = QStringLiteral("无法打开端口！");
    CheckError = QStringLiteral("以下数据超出对讲机允许的范围，未写入：");
    CheckNormalize = QStringLiteral("功能设置中有对讲机不能接受的数值，是否修正后写入？");
    VerifyOk = QStringLiteral("校验完成，对讲机中的数据与写入的一致！");
    // Ends with a colon because the read-back completion appends a newline and then the difference
    // lines after this text.
    VerifyError = QStringLiteral("校验失败，从对讲机读回的数据与写入的不同：");
    // %1 and %2 are placeholders for QString::arg, so a translated text must keep both of them.
    BandNotOffered = QStringLiteral("所存频段不属于 %1，已改用其默认频段 %2。");
    // %1 takes the channel number, as the header notes, so a translation must keep it.
    GridEditStep = QStringLiteral("编辑信道 %1");
    ChannelEditStep = QStringLiteral("信道编辑");
    BatchEditStep = QStringLiteral("批量信道编辑");
}
