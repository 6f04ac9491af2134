#pragma once

#include "codeplug/EditStep.h"

class Codeplug;
class TLanguage;

// One step of the codeplug's edit history. It notes the codeplug's content when it begins and,
// when it ends, puts the change on the codeplug's undo stack under its name in the current
// language; nothing is put there when nothing changed. A step begun inside another is part of the outer one, so a batch
// run or a paste that changes many channels is one step.
class CodeplugEdit
{
public:
    CodeplugEdit(Codeplug &codeplug, const EditStep &step);
    ~CodeplugEdit();

    CodeplugEdit(const CodeplugEdit &) = delete;
    CodeplugEdit &operator=(const CodeplugEdit &) = delete;

private:
    Codeplug &m_codeplug;
    bool m_outermost;
};

// Names every step of the codeplug's edit history in these texts, after a change of language.
void RenameEditSteps(Codeplug &codeplug, const TLanguage &language);
