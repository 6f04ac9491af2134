#include "CliOutput.h"

#include "app/ShowMessage.h"

#include <cstdio>

void PrintMessage(const QString &text)
{
    std::fprintf(stderr, "zq410-cli: %s\n", qPrintable(text));
}

void PrintMessagesOnStandardError()
{
    SetMessageHandler([](const QString &, const QString &text, int type) {
        PrintMessage(text);
        if (type == MsgYesNo)
            return int(ResultNo);
        if (type == MsgRetryCancel)
            return int(ResultCancel);
        return int(ResultOk);
    });
}
