/*
 * Routes messages and file dialogs through replaceable handlers kept in function-local statics. A
 * message of unknown type returns ResultOk without showing anything; otherwise the installed
 * handler answers, and standard error stands in when none is set. File dialogs have no default, so
 * without a handler they return an empty path. Each Set function installs a new handler and
 * returns the previous one, so a caller can put it back.
 */
#include "core/base/ShowMessage.h"

#include <cstdio>

namespace {

int showOnStandardError(const QString &caption, const QString &text, int type)
{
    if (!IsMessageType(type))
        return ResultOk;
    std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(text));
    // Without anyone to ask, questions take the answer that changes nothing.
    if (type == MsgYesNo)
        return ResultNo;
    if (type == MsgRetryCancel || type == MsgYesNoCancel)
        return ResultCancel;
    return ResultOk;
}

MessageHandler &messageHandler()
{
    // Built on first use, so no static in another file can reach it before it is set up.
    static MessageHandler handler = showOnStandardError;
    return handler;
}

FileDialogHandler &openHandler()
{
    static FileDialogHandler handler;
    return handler;
}

FileDialogHandler &saveHandler()
{
    static FileDialogHandler handler;
    return handler;
}

} // namespace

bool IsMessageType(int type)
{
    return type == MsgInformation || type == MsgYesNo || type == MsgYesNoCancel || type == MsgRetryCancel;
}

int ShowMessage(const QString &caption, const QString &text, int type)
{
    if (!IsMessageType(type))
        return ResultOk;
    const MessageHandler &handler = messageHandler();
    // A handler set to an empty function falls back to standard error instead of calling nothing.
    return handler ? handler(caption, text, type) : showOnStandardError(caption, text, type);
}

MessageHandler SetMessageHandler(MessageHandler handler)
{
    MessageHandler old = std::move(messageHandler());
    messageHandler() = std::move(handler);
    return old;
}

QString FileDialogFilter(const QString &kind, const QString &suffix)
{
    const QString pattern = QStringLiteral("*.") + suffix;
    // For kind "Text" and suffix "txt" this gives "Text(*.txt)|*.txt".
    return QStringLiteral("%1(%2)|%2").arg(kind, pattern);
}

QString ChooseOpenFile(const FileDialogRequest &request)
{
    return openHandler() ? openHandler()(request) : QString();
}

QString ChooseSaveFile(const FileDialogRequest &request)
{
    return saveHandler() ? saveHandler()(request) : QString();
}

FileDialogHandler SetOpenFileHandler(FileDialogHandler handler)
{
    // The old handler is moved out before the new one is moved in, so the caller gets it back
    // intact.
    FileDialogHandler old = std::move(openHandler());
    openHandler() = std::move(handler);
    return old;
}

FileDialogHandler SetSaveFileHandler(FileDialogHandler handler)
{
    FileDialogHandler old = std::move(saveHandler());
    saveHandler() = std::move(handler);
    return old;
}
