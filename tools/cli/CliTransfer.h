#pragma once

#include "core/radio/RadioLink.h"

// Standard error goes to a terminal, where a line can be redrawn.
bool standardErrorIsTerminal();

// The link's questions as the command-line tool answers them: "Modforce" is answered Yes only
// when forced; Retry is never chosen. Asked aloud, each question's text goes to standard error
// as the program's message would; a row, which reports each radio on a line of its own, asks
// them quietly. Progress is one line that updates on a terminal, and a line at each quarter
// otherwise.
class CliTransfer : public TransferListener
{
public:
    explicit CliTransfer(bool force, bool quiet = false) : m_force(force), m_quiet(quiet) {}

    bool writeToOtherModel(const QString &radioCode) override;
    bool retryAfterSilence() override;
    void progress(int position, int maximum) override;
    void stage(TransferStage stage) override;

    // Ends an unfinished progress line before a message.
    void endLine();
    // What the progress lines call the transfer ("read", "write").
    void name(const char *what);

private:
    bool m_force;
    bool m_quiet;
    bool m_terminal = standardErrorIsTerminal();
    bool m_open = false;
    int m_quarter = -1;
    int m_last = -1;
    const char *m_what = "";
};
