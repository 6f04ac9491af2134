/*
 * Routes the program's messages to standard error with a "zq410-cli:" prefix. It also opens and
 * saves data files through the shared Document, catalogue and language, telling any message
 * through ShowMessage. Call PrintMessagesOnStandardError first so those messages reach standard
 * error.
 */
#include "CliOutput.h"

#include "core/app/Globals.h"
#include "core/base/ShowMessage.h"
#include "core/i18n/TLanguage.h"
#include "core/interchange/DataFile.h"

#include <cstdio>

void PrintMessage(const QString &text)
{
    std::fprintf(stderr, "zq410-cli: %s\n", qPrintable(text));
}

void PrintMessagesOnStandardError()
{
    // The caption is dropped. Questions get No or Cancel so that no prompt changes anything, and
    // every other message answers Ok.
    SetMessageHandler([](const QString &, const QString &text, int type) {
        PrintMessage(text);
        if (type == MsgYesNo)
            return int(ResultNo);
        if (type == MsgRetryCancel)
            return int(ResultCancel);
        return int(ResultOk);
    });
}

bool OpenDataFile(const QString &path)
{
    QString message;
    const ReadDataFileResult result = ReadDataFile(*Document, path, *Catalogue, *Language, &message);
    // A message can come even when the read succeeded, as a note about the file.
    if (!message.isEmpty())
        ShowMessage(Language->Confirmation, message, MsgInformation);
    return result == ReadDataFileResult::Ok;
}

bool SaveDataFile(const QString &path)
{
    QString problem;
    if (WriteDataFile(*Document, path, *Catalogue, *Language, &problem))
        return true;
    ShowMessage(Language->Confirmation, problem, MsgInformation);
    return false;
}
