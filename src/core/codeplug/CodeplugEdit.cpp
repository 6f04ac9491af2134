#include "codeplug/CodeplugEdit.h"

#include "codeplug/Codeplug.h"
#include "i18n/TLanguage.h"

#include <QUndoCommand>

namespace {

// Swaps the codeplug between the content before and after a step.
class ContentChange : public QUndoCommand
{
public:
    ContentChange(Codeplug &codeplug, const EditStep &step, CodeplugContent before, CodeplugContent after, int series)
        : QUndoCommand(step.text(CurrentLanguage())), m_codeplug(codeplug), m_step(step), m_before(std::move(before)),
          m_after(std::move(after)), m_series(series)
    {
    }

    void rename(const TLanguage &language) { setText(m_step.text(language)); }

    // Steps of one series of edits join (the stack only offers the latest step of the same id).
    int id() const override { return m_series > 0 ? m_series : -1; }
    bool mergeWith(const QUndoCommand *other) override
    {
        m_after = static_cast<const ContentChange *>(other)->m_after;
        setObsolete(m_after == m_before);
        return true;
    }

    void undo() override { m_codeplug.setContent(m_before); }
    void redo() override
    {
        // The change has already been made when the step is pushed.
        if (m_pushed)
            m_codeplug.setContent(m_after);
        m_pushed = true;
    }

private:
    Codeplug &m_codeplug;
    EditStep m_step;
    CodeplugContent m_before;
    CodeplugContent m_after;
    int m_series;
    bool m_pushed = false;
};

} // namespace

CodeplugEdit::CodeplugEdit(Codeplug &codeplug, const EditStep &step)
    : m_codeplug(codeplug), m_outermost(codeplug.beginEdit(step))
{
}

CodeplugEdit::~CodeplugEdit()
{
    if (!m_outermost)
        return;
    EditStep step;
    CodeplugContent before = m_codeplug.endEdit(step);
    CodeplugContent after = m_codeplug.content();
    if (before == after)
        return;
    m_codeplug.undoStack().push(
        new ContentChange(m_codeplug, step, std::move(before), std::move(after), m_codeplug.editSeries()));
}

void RenameEditSteps(Codeplug &codeplug, const TLanguage &language)
{
    QUndoStack &history = codeplug.undoStack();
    for (int i = 0; i < history.count(); ++i) {
        // Every step on the stack is one of ours, pushed above; the stack only hands them out const.
        if (auto *change = dynamic_cast<const ContentChange *>(history.command(i)))
            const_cast<ContentChange *>(change)->rename(language);
    }
}
