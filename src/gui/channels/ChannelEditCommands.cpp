/*
 * Carries out the Edit menu's channel commands on the open codeplug. Copy puts the chosen channels
 * and the current language's channel texts on the clipboard. Paste and delete each write channels
 * inside one CodeplugEdit step. Import and export move the channel list through a CSV file. The
 * functions work through the globals Document, Channels and Language. Paste first builds a plan
 * and writes only an accepted one, so a refused paste leaves the codeplug as it was but still
 * shows the plan's message.
 */
#include "gui/channels/ChannelEditCommands.h"

#include "core/app/Globals.h"
#include "core/base/ShowMessage.h"
#include "core/base/TALL.h"
#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/Codeplug.h"
#include "core/codeplug/CodeplugEdit.h"
#include "core/i18n/FileWriteMessage.h"
#include "core/i18n/LanguageTexts.h"
#include "core/i18n/TLanguage.h"
#include "core/interchange/ChannelCsv.h"
#include "gui/channels/TfImportChannels.h"
#include "gui/widgets/RuleMessageBox.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>

void CopyChannels(const QList<int> &numbers)
{
    // An empty selection returns before the clipboard is touched, so whatever the clipboard
    // already held stays there.
    if (numbers.isEmpty())
        return;
    QVector<CopiedChannel> channels;
    for (int number : numbers)
        channels.append({number, Document->channel(number)});
    // The mime data carries each channel with its number, plus the channel texts of the language
    // now shown.
    QGuiApplication::clipboard()->setMimeData(ChannelsMimeData(channels, Channels->texts()));
}

void PasteChannels(const PasteTarget &target)
{
    // Text from a spreadsheet may carry either shipped language's titles and values.
    const QVector<ChannelTexts> languages{Channels->texts(),
                                          ChannelTextsOfLanguageFile(LanguageFilePath(QStringLiteral("English"))),
                                          ChannelTextsOfLanguageFile(LanguageFilePath(QStringLiteral("Chinese")))};
    // The plan is worked out in full before anything is written. It checks the clipboard against
    // the current channels, the model's band and all three text sets, and its channels already
    // carry the numbers they go to.
    const PastePlan plan = PlanClipboardPaste(QGuiApplication::clipboard()->mimeData(), target,
                                              Document->content().channels, languages, Document->modelBand(), *Language);
    if (plan.accepted) {
        // The step lives until the end of this block, so every setChannel below falls into one
        // entry of the edit history.
        CodeplugEdit step(*Document, {&TLanguage::StepPasteChannels});
        for (const CopiedChannel &c : plan.channels)
            Document->setChannel(c.number, c.channel);
    }
    // The message is shown whether or not the plan was accepted, because it also says why nothing
    // was pasted.
    ShowRuleMessage(plan.message);
}

void DeleteChannels(const QList<int> &numbers)
{
    CodeplugEdit step(*Document, {&TLanguage::StepDeleteChannels});
    // Setting nullopt takes a channel out of use. The step spans the whole loop, so all the
    // deleted channels form one history entry.
    for (int number : numbers)
        Document->setChannel(number, std::nullopt);
}

namespace {

FileDialogRequest csvFileRequest()
{
    // Opening and saving share this request, so both dialogs show the CSV filter and suggest csv
    // as the suffix.
    return FileDialogRequest{QString(), QString(), FileDialogFilter(Language->CsvFileType, QStringLiteral("csv")), QStringLiteral("csv")};
}

} // namespace

void ImportChannelsCsv(QWidget *parent)
{
    const QString path = ChooseOpenFile(csvFileRequest());
    // An empty path ends the command without a message.
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowMessage(Language->Caution, QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()),
                    MsgInformation);
        return;
    }
    // The whole file is read at once and parsed against the language now shown. A result that is
    // not ok carries the problem text used in the refusal below.
    const CsvFile csv = ReadChannelCsv(file.readAll(), *Language);
    if (!csv.ok) {
        ShowMessage(Language->Caution, Language->CsvRefused.arg(csv.problem), MsgInformation);
        return;
    }
    // The preview runs modally; importing on OK is left to it.
    TfImportChannels preview(csv, path, parent);
    preview.exec();
}

void ExportChannelsCsv()
{
    const QString path = ChooseSaveFile(csvFileRequest());
    if (path.isEmpty())
        return;
    QString problem;
    // When the write fails, WriteFileSafely fills problem with the text shown. A successful write
    // shows nothing.
    if (!WriteFileSafely(path, ChannelsAsCsv(Document->content().channels), *Language, &problem))
        ShowMessage(Language->Caution, problem, MsgInformation);
}
