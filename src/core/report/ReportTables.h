#pragma once

#include "core/values/Channel.h"

#include <QString>
#include <QVector>

#include <optional>

struct ChannelTexts;
struct CodeplugImage;
class FunctionSettingTexts;
struct ModelBandLabels;
struct ReportTexts;
class TFun;
class TLanguage;
class TMemTable;

// Section numbers of the report body ("TypeID"): a section starts whenever it changes.
enum ReportSection { SectionChannels = 8, SectionFunSet = 9 };

// Creates the fields of the body table myAdo: TypeID, TypeName, AField, AValue, BField, BValue.
void DefineBodyFields(TMemTable &body);
// Creates the fields of the header table myMain: Title, AField … CValue.
void DefineHeaderFields(TMemTable &header);

// Removes every row, one at a time, until none is left.
void EmptyTable(TMemTable &table);

// The one header row of a print run: the product title, the model and the band, labelled with
// the main window's captions.
void AppendHeaderRow(TMemTable &header, const QString &productTitle, const QString &modelName,
                     const QString &bandText, const ModelBandLabels &labels);

void AppendBodyRow(TMemTable &body, int typeId, const QString &typeName, const QString &aField,
                   const QString &aValue, const QString &bField = QString(), const QString &bValue = QString());

// The channel section: an empty line, then six lines per channel in use (channel k at index
// k - 1), labelled with the column titles and shown in the language of the texts given.
void AppendChannelRows(TMemTable &body, const QVector<std::optional<Channel>> &channels, const ChannelTexts &texts,
                       const TLanguage &language);

// The function-settings section: one line per setting, named and shown as the function settings
// window shows it in the language of the texts given.
void AppendFunctionSettingRows(TMemTable &body, const TFun &fun, const FunctionSettingTexts &texts,
                               const TLanguage &language);

// Empties both tables and fills them for one print run: the header row, the function-settings
// section, then the channel section, labelled with the texts given.
void FillReportTables(TMemTable &header, TMemTable &body, const QString &productTitle, const CodeplugImage &codeplug,
                      const ReportTexts &texts, const TLanguage &language);
