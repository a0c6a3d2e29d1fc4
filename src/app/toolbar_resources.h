#pragma once

#include <optional>
#include <span>

#include "contracts/command_id.h"

namespace kexa {

// The main window's toolbar from left to right: a button's command, or none for a gap.
std::span<const std::optional<CommandId>> ToolbarButtons();

}  // namespace kexa
