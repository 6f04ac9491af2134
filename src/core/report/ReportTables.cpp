/*
 * Builds the two tables the report renderer reads: one header row, then a body of function-setting
 * lines followed by channel lines. FillReportTables empties both tables and calls the appenders in
 * that order. Every body row carries its section number in TypeID and the section title in
 * TypeName; the renderer uses these to start new pages and print titles. The field widths set here
 * decide where stored text is cut.
 */
#include "core/report/ReportTables.h"

#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/Codeplug.h"
#include "core/codeplug/FunctionSettingTexts.h"
#include "core/i18n/TLanguage.h"
#include "core/report/ReportTexts.h"
#include "core/report/TMemTable.h"
#include "core/values/TMacType.h"

// Widths are in legacy code-page bytes: 100 holds 100 ASCII characters or 50 Chinese ones, and
// TypeName is cut at 20 bytes.
void DefineBodyFields(TMemTable &body)
{
    body.AddField(QStringLiteral("TypeID"), TMemTable::Integer);
    body.AddField(QStringLiteral("TypeName"), TMemTable::Text, 20);
    body.AddField(QStringLiteral("AField"), TMemTable::Text, 100);
    body.AddField(QStringLiteral("AValue"), TMemTable::Text, 100);
    body.AddField(QStringLiteral("BField"), TMemTable::Text, 100);
    body.AddField(QStringLiteral("BValue"), TMemTable::Text, 100);
}

void DefineHeaderFields(TMemTable &header)
{
    header.AddField(QStringLiteral("Title"), TMemTable::Text, 20);
    header.AddField(QStringLiteral("AField"), TMemTable::Text, 100);
    header.AddField(QStringLiteral("AValue"), TMemTable::Text, 100);
    header.AddField(QStringLiteral("BField"), TMemTable::Text, 100);
    header.AddField(QStringLiteral("BValue"), TMemTable::Text, 100);
    header.AddField(QStringLiteral("CField"), TMemTable::Text, 30);
    header.AddField(QStringLiteral("CValue"), TMemTable::Text, 30);
}

void EmptyTable(TMemTable &table)
{
    // Deleting from the last row keeps each index valid as the count drops.
    while (table.RowCount() > 0)
        table.Delete(table.RowCount() - 1);
}

void AppendHeaderRow(TMemTable &header, const QString &productTitle, const QString &modelName,
                     const QString &bandText, const ModelBandLabels &labels)
{
    // Both B fields are set empty because the header row has no second pair.
    header.Append({
        {QStringLiteral("Title"), productTitle},
        {QStringLiteral("AField"), labels.model},
        {QStringLiteral("AValue"), modelName},
        {QStringLiteral("BField"), QString()},
        {QStringLiteral("BValue"), QString()},
        {QStringLiteral("CField"), labels.band},
        {QStringLiteral("CValue"), bandText},
    });
}

void AppendBodyRow(TMemTable &body, int typeId, const QString &typeName, const QString &aField,
                   const QString &aValue, const QString &bField, const QString &bValue)
{
    body.Append({
        {QStringLiteral("TypeID"), typeId},
        {QStringLiteral("TypeName"), typeName},
        {QStringLiteral("AField"), aField},
        {QStringLiteral("AValue"), aValue},
        {QStringLiteral("BField"), bField},
        {QStringLiteral("BValue"), bValue},
    });
}

void AppendChannelRows(TMemTable &body, const QVector<std::optional<Channel>> &channels, const ChannelTexts &texts,
                       const TLanguage &language)
{
    const QString section = language.Channel + language.Info;
    // Column numbers start at 1, while the titles list starts at 0.
    const auto title = [&](int col) { return texts.titles[col - 1]; };
    // This opening line has an empty left label, so pagination never treats it as a group head.
    AppendBodyRow(body, SectionChannels, section, QString(), QString());
    for (int k = 1; k <= channels.size(); ++k) {
        const std::optional<Channel> &channel = channels[k - 1];
        // Channels not in use add no lines, but the printed number keeps the slot's position:
        // channel 3 is still shown as 3 when channels 1 and 2 are empty.
        if (!channel)
            continue;
        const auto cell = [&](int col) { return ChannelShownText(*channel, col, texts); };
        // This line has only a left label, which makes it the head of the channel's six-line group
        // for pagination.
        AppendBodyRow(body, SectionChannels, section, title(ColNumber) + QString::number(k), QString());
        AppendBodyRow(body, SectionChannels, section, title(ColRx), cell(ColRx), title(ColTx), cell(ColTx));
        AppendBodyRow(body, SectionChannels, section, title(ColDecode), cell(ColDecode), title(ColEncode),
                      cell(ColEncode));
        AppendBodyRow(body, SectionChannels, section, title(ColPower), cell(ColPower), title(ColWidth),
                      cell(ColWidth));
        AppendBodyRow(body, SectionChannels, section, title(ColScanAdd), cell(ColScanAdd), title(ColBeatShift),
                      cell(ColBeatShift));
        AppendBodyRow(body, SectionChannels, section, title(ColBusyLockout), cell(ColBusyLockout));
    }
}

void AppendFunctionSettingRows(TMemTable &body, const TFun &fun, const FunctionSettingTexts &texts,
                               const TLanguage &language)
{
    // fun.*setting.field reads the member that each setting points to, so the settings list
    // decides which values appear and in what order.
    for (const FunctionSettingTexts::Setting &setting : texts.settings())
        AppendBodyRow(body, SectionFunSet, texts.title(), setting.caption,
                      texts.shownText(setting, fun.*setting.field, language));
}

void FillReportTables(TMemTable &header, TMemTable &body, const QString &productTitle, const CodeplugImage &codeplug,
                      const ReportTexts &texts, const TLanguage &language)
{
    EmptyTable(body);
    EmptyTable(header);
    AppendHeaderRow(header, productTitle, codeplug.model ? codeplug.model->Name : QString(), codeplug.bandText,
                    texts.header);
    // Function settings are appended before the channels, so that section leads the report.
    AppendFunctionSettingRows(body, codeplug.fun, texts.settings, language);
    AppendChannelRows(body, codeplug.channels, texts.channels, language);
}
