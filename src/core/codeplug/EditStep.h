#pragma once

#include <QString>
#include <QStringList>

class TLanguage;

// What a step of the edit history is: the message text that names it ("Edit Channel %1") and
// what fills its blanks. The step keeps these rather than its name, so that the name can be
// given again in the language the windows show after a change of language.
struct EditStep
{
    QString TLanguage::*name = nullptr;
    QStringList arguments;

    // The step's name in these texts.
    QString text(const TLanguage &language) const;
};
