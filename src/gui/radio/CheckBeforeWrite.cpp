#include "gui/radio/CheckBeforeWrite.h"

#include "core/app/Globals.h"
#include "core/base/ShowMessage.h"
#include "core/codeplug/Codeplug.h"
#include "core/codeplug/CodeplugCheck.h"
#include "core/codeplug/CodeplugEdit.h"
#include "core/i18n/TLanguage.h"
#include "core/values/TFun.h"

bool CheckCodeplugBeforeWrite()
{
    const QList<CodeplugProblem> problems = CheckCodeplug(*Document);
    if (problems.isEmpty())
        return true;
    if (!OnlySettingProblems(problems)) {
        ShowMessage(Language->Confirmation,
                    Language->CheckError + QLatin1Char('\n')
                        + ProblemLines(problems, CurrentCheckTexts()).join(QLatin1Char('\n')),
                    MsgInformation);
        return false;
    }
    if (ShowMessage(Language->Confirmation,
                    Language->CheckNormalize + QLatin1Char('\n')
                        + NormalizeLines(problems, CurrentCheckTexts()).join(QLatin1Char('\n')),
                    MsgYesNo)
        != ResultYes)
        return false;
    // The settings in memory change, so they now differ from any file they came from; the change
    // is a step of the edit history like any other.
    {
        CodeplugEdit step(*Document, {&TLanguage::StepFunctionSettings}, CodeplugEdit::Scope::Content,
                          CodeplugEdit::Unchanged::StillModified);
        TFun fun = Document->fun();
        fun.Normalize();
        Document->setFun(fun);
    }
    return true;
}
