#include "core/codeplug/CodeplugEdit.h"

#include "core/codeplug/Codeplug.h"
#include "core/i18n/TLanguage.h"

#include <QUndoCommand>

#include <optional>

namespace {

// The file a codeplug belongs to before and after a step.
struct FileChange
{
    QString before;
    QString after;
};

// Swaps the codeplug between the content before and after a step, and its file when the step
// covers it.
class ContentChange : public QUndoCommand
{
public:
    ContentChange(Codeplug &codeplug, const EditStep &step, CodeplugContent before, CodeplugContent after, int series,
                  std::optional<FileChange> file)
        : QUndoCommand(step.text(codeplug.stepLanguage())), m_codeplug(codeplug), m_step(step), m_before(std::move(before)),
          m_after(std::move(after)), m_series(series), m_file(std::move(file))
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

    void undo() override
    {
        m_codeplug.setContent(m_before);
        if (m_file)
            m_codeplug.setFileName(m_file->before);
    }
    void redo() override
    {
        // The change has already been made when the step is pushed.
        if (m_pushed) {
            m_codeplug.setContent(m_after);
            if (m_file)
                m_codeplug.setFileName(m_file->after);
        }
        m_pushed = true;
    }

private:
    Codeplug &m_codeplug;
    EditStep m_step;
    CodeplugContent m_before;
    CodeplugContent m_after;
    int m_series;
    std::optional<FileChange> m_file;
    bool m_pushed = false;
};

} // namespace

CodeplugEdit::CodeplugEdit(Codeplug &codeplug, const EditStep &step, Scope scope, Unchanged unchanged)
    : m_codeplug(codeplug), m_outermost(codeplug.beginEdit(step)), m_scope(scope), m_unchanged(unchanged),
      m_fileBefore(codeplug.fileName())
{
}

CodeplugEdit::~CodeplugEdit()
{
    if (!m_outermost)
        return;
    EditStep step;
    CodeplugContent before = m_codeplug.endEdit(step);
    CodeplugContent after = m_codeplug.content();
    std::optional<FileChange> file;
    if (m_scope == Scope::ContentAndFile && m_fileBefore != m_codeplug.fileName())
        file = FileChange{m_fileBefore, m_codeplug.fileName()};
    if (before == after && !file) {
        if (m_unchanged == Unchanged::StillModified)
            m_codeplug.setModified(true);
        return;
    }
    // A step that changes the file the codeplug belongs to never joins another.
    const int series = file ? 0 : m_codeplug.editSeries();
    m_codeplug.undoStack().push(
        new ContentChange(m_codeplug, step, std::move(before), std::move(after), series, std::move(file)));
    // A change taken back within its series leaves no step, and the codeplug at its saved step.
    if (m_unchanged == Unchanged::StillModified && !m_codeplug.modified())
        m_codeplug.setModified(true);
}

void RenameEditSteps(Codeplug &codeplug, const TLanguage &language)
{
    codeplug.setStepLanguage(language);
    QUndoStack &history = codeplug.undoStack();
    for (int i = 0; i < history.count(); ++i) {
        // Every step on the stack is one of ours, pushed above; the stack only hands them out const.
        if (auto *change = dynamic_cast<const ContentChange *>(history.command(i)))
            const_cast<ContentChange *>(change)->rename(language);
    }
}

bool ApplyReadAsStep(Codeplug &codeplug, const CodeplugImage &read, const EditStep &step)
{
    if (!read.model)
        return false;
    // A codeplug read from a radio is not saved anywhere, even when it equals the one it replaced.
    CodeplugEdit edit(codeplug, step, CodeplugEdit::Scope::ContentAndFile, CodeplugEdit::Unchanged::StillModified);
    codeplug.apply(read);
    codeplug.setFileName(QString());
    return true;
}
