
/*
 * Shows a rule message as an information box and does nothing for an empty optional. An empty
 * caption is replaced by the product title when ALL exists, else it stays empty.
 */
#include "app/Globals.h"
#include "app/RuleMessageBox.h"
#include "app/ShowMessage.h"
#include "app/TALL.h"

void ShowRuleMessage(const std::optional<RuleMessage> &message)
{
    if (!message)
        return;
    const QString caption = message->caption.isEmpty() && ALL ? ALL->ProductTitle : message->caption;
    ShowMessage(caption, message->text, MsgInformation);
}
