#pragma once

#include "core/codeplug/ChannelRules.h"

#include <optional>

// Shows what a channel rule asks the user to be told, if anything, in an information box; a
// message without a caption of its own is captioned with the program's title.
void ShowRuleMessage(const std::optional<RuleMessage> &message);
