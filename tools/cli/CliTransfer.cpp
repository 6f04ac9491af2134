/*
 * Answers the radio link's questions and shows its progress for the command-line tool. The model
 * question is answered from the force flag, whether or not its text is shown. Silence is retried
 * only when the user says so, and never in quiet mode. On a terminal, progress redraws one line
 * with a carriage return; elsewhere it prints a line each time a new quarter is reached. name()
 * resets the progress state for each phase, and endLine() closes a line left unfinished.
 */
#include "CliTransfer.h"

#include "core/app/Globals.h"
#include "core/base/ShowMessage.h"
#include "core/codeplug/Codeplug.h"
#include "core/i18n/TLanguage.h"
#include "core/radio/WritePlan.h"

#include <cstdio>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

bool standardErrorIsTerminal()
{
#ifdef Q_OS_UNIX
    // Off Unix this is always false, so progress there uses quarter lines.
    return ::isatty(STDERR_FILENO) == 1;
#else
    return false;
#endif
}

bool CliTransfer::writeToOtherModel(const QString &radioCode)
{
    // The question is only shown; the answer is m_force either way.
    if (!m_quiet)
        ShowMessage(Language->Confirmation, ModelQuestion(radioCode, *MacList, Document->modelBand(), *Language), MsgInformation);
    return m_force;
}

bool CliTransfer::retryAfterSilence()
{
    if (m_quiet)
        return false;
    return ShowMessage(Language->Confirmation, Language->ComError, MsgRetryCancel) == ResultRetry;
}

void CliTransfer::progress(int position, int maximum)
{
    // A zero maximum is skipped to avoid dividing by zero, and a repeated position prints nothing.
    if (maximum <= 0 || position == m_last)
        return;
    m_last = position;
    if (m_terminal) {
        std::fprintf(stderr, "\r%s %d/%d", m_what, position, maximum);
        // The line stays open until position reaches maximum, which ends it with a newline.
        m_open = position < maximum;
        if (!m_open)
            std::fputc('\n', stderr);
    } else {
        // With maximum 200, position 120 gives quarter 2. Quarters 0 to 4 each print once, at the
        // first position that reaches them, so a transfer prints about five lines.
        const int quarter = position * 4 / maximum;
        if (quarter != m_quarter)
            std::fprintf(stderr, "%s %d/%d\n", m_what, position, maximum);
        m_quarter = quarter;
    }
    std::fflush(stderr);
}

void CliTransfer::stage(TransferStage stage)
{
    // Renaming to "verify" resets the counters, so verification progress starts again from the
    // first line.
    if (stage == TransferStage::Verifying)
        name("verify");
}

void CliTransfer::endLine()
{
    if (m_open)
        std::fputc('\n', stderr);
    m_open = false;
}

void CliTransfer::name(const char *what)
{
    m_what = what;
    // -1 makes the next progress call print whatever its position.
    m_last = -1;
    m_quarter = -1;
}
