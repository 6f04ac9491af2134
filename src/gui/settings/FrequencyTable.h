#pragma once

#include "gui/widgets/TitledTable.h"

#include <functional>

// A table of frequency texts in MHz edited in place, beside a read-only first column that names
// the rows. The editor takes digits and one "." (a typed "," types "."); Enter commits, Escape
// cancels. A committed text that differs from the cell's goes through the commit handler, which
// may change it, before the cell takes it. The column titles are the language files' to relabel.
class FrequencyTable : public TitledTable
{
    Q_OBJECT
public:
    // A text is being committed to the cell at (row, col); the handler may change the text.
    using CommitHandler = std::function<void(int row, int col, QString &text)>;

    explicit FrequencyTable(QWidget *parent = nullptr);

    void setCommitHandler(CommitHandler handler) { m_onCommit = std::move(handler); }
    // Runs a committed text through the handler and stores what it leaves.
    void commitText(int row, int col, const QString &text);

    // Closes an open editor; with commit, its text is committed first.
    void endEditing(bool commit);
    bool isEditing() const { return state() == QAbstractItemView::EditingState; }
    // The line editor open on a cell, or nullptr.
    QLineEdit *editor() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    CommitHandler m_onCommit;
};
