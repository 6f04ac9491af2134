/*
 * Both classes swap their own handlers into the program's global hooks and put back the previous
 * ones on destruction. Nested instances must therefore be destroyed in reverse order of creation.
 * The handlers capture this, so each object must stay where it was made while it is installed.
 */
#include "support/ScriptedMessages.h"

ScriptedMessages::ScriptedMessages()
{
    m_previous = SetMessageHandler(
        [this](const QString &caption, const QString &text, int type) { return respond(caption, text, type); });
}

ScriptedMessages::~ScriptedMessages()
{
    SetMessageHandler(std::move(m_previous));
}

void ScriptedMessages::answer(std::initializer_list<int> answers)
{
    m_script.append(QList<int>(answers));
}

void ScriptedMessages::setDefaultAnswer(int type, int result)
{
    // MsgYesNo and MsgYesNoCancel share one default. Other types are ignored, since respond gives
    // them no default.
    if (type == MsgYesNo || type == MsgYesNoCancel)
        m_defaultYesNo = result;
    else if (type == MsgRetryCancel)
        m_defaultRetryCancel = result;
}

QStringList ScriptedMessages::texts() const
{
    QStringList t;
    for (const Asked &a : m_asked)
        t.append(a.text);
    return t;
}

int ScriptedMessages::respond(const QString &caption, const QString &text, int type)
{
    // Every box is recorded, even an information box that needs no answer.
    m_asked.append({caption, text, type});
    // Information boxes answer ResultOk without taking a scripted answer, so the script lines up
    // only with questions.
    if (type == MsgInformation)
        return ResultOk;
    if (!m_script.isEmpty())
        return m_script.takeFirst();
    // Once the script runs out, RetryCancel gets its own default and every other type gets the
    // Yes/No one (ResultNo unless changed).
    return type == MsgRetryCancel ? m_defaultRetryCancel : m_defaultYesNo;
}

ScriptedFileDialogs::ScriptedFileDialogs()
{
    m_prevOpen = SetOpenFileHandler([this](const FileDialogRequest &request) {
        ++m_opens;
        m_lastOpen = request;
        // An empty path is what the program reads as a cancelled dialog, once the answers run out.
        return m_open.isEmpty() ? QString() : m_open.takeFirst();
    });
    m_prevSave = SetSaveFileHandler([this](const FileDialogRequest &request) {
        ++m_saves;
        m_lastSave = request;
        return m_save.isEmpty() ? QString() : m_save.takeFirst();
    });
}

ScriptedFileDialogs::~ScriptedFileDialogs()
{
    SetOpenFileHandler(std::move(m_prevOpen));
    SetSaveFileHandler(std::move(m_prevSave));
}

void ScriptedFileDialogs::openAnswers(std::initializer_list<QString> paths)
{
    m_open.append(QList<QString>(paths));
}

void ScriptedFileDialogs::saveAnswers(std::initializer_list<QString> paths)
{
    m_save.append(QList<QString>(paths));
}
