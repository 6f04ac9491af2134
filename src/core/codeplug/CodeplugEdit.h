#pragma once

#include <QString>

class Codeplug;

// One step of the codeplug's edit history. It notes the codeplug's content when it begins and,
// when it ends, puts the change on the codeplug's undo stack under its text; nothing is put
// there when nothing changed. A step begun inside another is part of the outer one, so a batch
// run or a paste that changes many channels is one step.
class CodeplugEdit
{
public:
    CodeplugEdit(Codeplug &codeplug, const QString &text);
    ~CodeplugEdit();

    CodeplugEdit(const CodeplugEdit &) = delete;
    CodeplugEdit &operator=(const CodeplugEdit &) = delete;

private:
    Codeplug &m_codeplug;
    bool m_outermost;
};
