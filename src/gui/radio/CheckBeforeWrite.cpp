#include "radio/CheckBeforeWrite.h"

#include "app/Globals.h"
#include "app/ShowMessage.h"
#include "codeplug/Codeplug.h"
#include "codeplug/CodeplugCheck.h"
#include "codeplug/CodeplugEdit.h"
#include "codeplug/TFun.h"
#include "i18n/TLanguage.h"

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
