#pragma once

#include "core/codeplug/EditStep.h"

class Codeplug;
class TLanguage;
struct CodeplugImage;

// One step of the codeplug's edit history. It notes the codeplug's content when it begins and,
// when it ends, puts the change on the codeplug's undo stack under its name in the current
// language; nothing is put there when nothing changed. A step begun inside another is part of the outer one, so a batch
// run or a paste that changes many channels is one step.
class CodeplugEdit
{
public:
    // What undoing the step brings back: the content, or also the file the codeplug belonged
    // to (a step that replaces the whole codeplug by one that belongs to no file).
    enum class Scope { Content, ContentAndFile };

    // What a step that changes nothing (or that a series takes back) leaves: nothing, or unsaved
    // changes without a step of their own (a confirmed dialog counts as a change of the
    // codeplug, but the Edit menu gets no empty step and no undo can clear the mark).
    enum class Unchanged { Nothing, StillModified };

    CodeplugEdit(Codeplug &codeplug, const EditStep &step, Scope scope = Scope::Content,
                 Unchanged unchanged = Unchanged::Nothing);
    ~CodeplugEdit();

    CodeplugEdit(const CodeplugEdit &) = delete;
    CodeplugEdit &operator=(const CodeplugEdit &) = delete;

private:
    Codeplug &m_codeplug;
    bool m_outermost;
    Scope m_scope;
    Unchanged m_unchanged;
    QString m_fileBefore;
};

// Names every step of the codeplug's edit history, and the steps to come, in these texts.
void RenameEditSteps(Codeplug &codeplug, const TLanguage &language);

// Puts a codeplug read from a radio into memory as one step of the edit history under `step`,
// its model and band included, whichever model it is: the codeplug then belongs to no file and
// holds unsaved changes. Undoing the step brings back the codeplug as it was before, with its
// model, band and file name. False, with nothing changed, when the read names no model.
bool ApplyReadAsStep(Codeplug &codeplug, const CodeplugImage &read, const EditStep &step);
