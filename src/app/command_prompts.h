#pragma once

#include <string_view>

#include "contracts/command_id.h"

namespace kexa {

// The status-bar prompt of a command: its string's text before the first line feed.
// Empty for commands that have none.
std::string_view CommandPrompt(int command);

// The tool tip of a command's toolbar button: the text after the line feed, if any.
std::string_view CommandToolTip(int command);

}  // namespace kexa
