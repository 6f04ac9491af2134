// The CSV reader on arbitrary bytes: what it plans must be channels of the model, each once, and
// writing them out and reading them again must give the same channels.
#include "FuzzSupport.h"

#include "app/Globals.h"
#include "app/TALL.h"
#include "channels/ChannelCsv.h"
#include "i18n/TLanguage.h"

#include <QSet>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    StartFuzzing(argc, argv);
    UseModel(QStringLiteral("5917"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const ChannelTexts texts = BuiltInChannelTexts();
    const CsvImport first = PlanCsvImport(InputBytes(data, size), texts, *ALL, *Language);
    if (!first.message && (!first.accepted || !first.skipped.isEmpty() || !first.adjustments.isEmpty()))
        FuzzFail(QStringLiteral("a refusal, a skipped line or an adjustment without a message"));
    if (!first.accepted) {
        if (!first.channels.isEmpty())
            FuzzFail(QStringLiteral("a refused file plans channels"));
        return 0;
    }
    QVector<std::optional<Channel>> channels(ALL->ChannelCount);
    QSet<int> seen;
    for (const CopiedChannel &c : first.channels) {
        if (c.number < 1 || c.number > ALL->ChannelCount || seen.contains(c.number) || !c.channel)
            FuzzFail(QStringLiteral("channel %1 planned outside the model, twice or empty").arg(c.number));
        seen.insert(c.number);
        channels[c.number - 1] = c.channel;
    }
    const QByteArray written = ChannelsAsCsv(channels);
    const CsvImport second = PlanCsvImport(written, texts, *ALL, *Language);
    QVector<std::optional<Channel>> back(ALL->ChannelCount);
    for (const CopiedChannel &c : second.channels)
        if (c.number >= 1 && c.number <= ALL->ChannelCount)
            back[c.number - 1] = c.channel;
    if (!second.accepted || second.channels.size() != first.channels.size() || back != channels
        || !second.skipped.isEmpty())
        FuzzFail(QStringLiteral("the channels written out read back differently:\n") + QString::fromUtf8(written)
                 + second.message.value_or(RuleMessage()).text);
    return 0;
}
