
/*
 * Shows a channel rule's message, if there is one, in an information box, falling back to the
 * product title for its caption.
 */
#include "gui/widgets/RuleMessageBox.h"
#include "core/app/Globals.h"
#include "core/base/ShowMessage.h"
#include "core/base/TALL.h"

void ShowRuleMessage(const std::optional<RuleMessage> &message)
{
    if (!message)
        return;
    const QString caption = message->caption.isEmpty() && ALL ? ALL->ProductTitle : message->caption;
    ShowMessage(caption, message->text, MsgInformation);
}
