#include "codeplug/CodeplugCheck.h"

#include "app/Globals.h"
#include "app/TALL.h"
#include "app/Utilities.h"
#include "channels/ToneCodes.h"
#include "codeplug/ChannelTable.h"
#include "codeplug/Codeplug.h"
#include "codeplug/TFun.h"

#include <algorithm>

namespace {

const QString ToneRange = QStringLiteral("a CTCSS tone 30.0 .. 290.0 or a DCS code D000N .. D777I");

void checkFrequency(QList<CodeplugProblem> &problems, int channel, int column, Frequency frequency,
                    const TALL &all)
{
    const QString range = FormatFrequency(all.ModelFreqLimitB) + QStringLiteral(" .. ")
                          + FormatFrequency(all.ModelFreqLimitA);
    if (!WithinModelLimits(all, MhzOf(frequency)))
        problems.append(
            {CodeplugProblem::Kind::Frequency, channel, ChannelColumnName(column), FrequencyText(frequency), range});
}

} // namespace

QString CodeplugProblem::text() const
{
    const QString where =
        channel > 0 ? QStringLiteral("Channel %1: %2").arg(channel).arg(item) : item + QLatin1Char(':');
    const QString shown = value.isEmpty() ? QStringLiteral("(empty)") : value;
    if (kind == Kind::Tone)
        return QStringLiteral("%1 %2 is not %3").arg(where, shown, range);
    return QStringLiteral("%1 %2 is outside %3").arg(where, shown, range);
}

QString ChannelColumnName(int column)
{
    switch (column) {
    case ColRx:
        return QStringLiteral("RX frequency");
    case ColTx:
        return QStringLiteral("TX frequency");
    case ColDecode:
        return QStringLiteral("decode tone");
    case ColEncode:
        return QStringLiteral("encode tone");
    case ColPower:
        return QStringLiteral("TX power");
    case ColWidth:
        return QStringLiteral("W/N");
    case ColScanAdd:
        return QStringLiteral("scan add");
    case ColBeatShift:
        return QStringLiteral("beat shift");
    case ColBusyLockout:
        return QStringLiteral("busy lockout");
    default:
        return QStringLiteral("column %1").arg(column);
    }
}

QList<CodeplugProblem> CheckCodeplug(const QVector<std::optional<Channel>> &channels, const TFun &fun,
                                     const TALL &all)
{
    QList<CodeplugProblem> problems;
    for (const FunFieldRange &r : FunFieldRanges()) {
        const qint32 value = fun.*r.field;
        if (value < r.lowest || value > r.highest)
            problems.append({CodeplugProblem::Kind::Setting, 0, QString::fromLatin1(r.name), QString::number(value),
                             QStringLiteral("%1 .. %2").arg(r.lowest).arg(r.highest)});
    }
    for (int n = 1; n <= channels.size(); ++n) {
        const std::optional<Channel> &channel = channels[n - 1];
        if (!channel)
            continue;
        checkFrequency(problems, n, ColRx, channel->rx, all);
        if (channel->tx)
            checkFrequency(problems, n, ColTx, *channel->tx, all);
        for (int column : {ColDecode, ColEncode}) {
            const Tone &tone = column == ColDecode ? channel->decode : channel->encode;
            if (!tone.isNone() && !IsToneText(tone.text()))
                problems.append({CodeplugProblem::Kind::Tone, n, ChannelColumnName(column), tone.text(), ToneRange});
        }
        for (int column = ColPower; column <= ColBusyLockout; ++column) {
            const QString value = ChannelValueText(*channel, column);
            if (value != QLatin1String("0") && value != QLatin1String("1"))
                problems.append(
                    {CodeplugProblem::Kind::ListValue, n, ChannelColumnName(column), value, QStringLiteral("0 .. 1")});
        }
    }
    return problems;
}

QList<CodeplugProblem> CheckCurrentCodeplug()
{
    return CheckCodeplug(Document->channels(), *Fun, *ALL);
}

bool OnlySettingProblems(const QList<CodeplugProblem> &problems)
{
    return std::all_of(problems.begin(), problems.end(),
                       [](const CodeplugProblem &p) { return p.kind == CodeplugProblem::Kind::Setting; });
}

QStringList ProblemLines(const QList<CodeplugProblem> &problems)
{
    QStringList lines;
    for (const CodeplugProblem &p : problems)
        lines << p.text();
    return lines;
}
