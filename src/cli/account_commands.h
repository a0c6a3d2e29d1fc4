#pragma once

#include <string>
#include <vector>

#include "cli/cli_context.h"

namespace kexa {

int RunCheckCommand(CliContext& context, const std::vector<std::string>& words);
int RunResaveCommand(CliContext& context, const std::vector<std::string>& words);

}  // namespace kexa
