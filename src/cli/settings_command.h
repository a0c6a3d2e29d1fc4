#pragma once

#include <string>
#include <vector>

#include "cli/cli_context.h"

namespace kexa {

// Prints "Name=value" for every value of the "Settings" section, in its order.
int RunSettingsCommand(CliContext& context, const std::vector<std::string>& words);

}  // namespace kexa
