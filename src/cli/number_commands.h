#pragma once

#include <string>
#include <vector>

#include "cli/cli_context.h"

namespace kexa {

int RunWordsCommand(CliContext& context, const std::vector<std::string>& words);
int RunAmountCommand(CliContext& context, const std::vector<std::string>& words);

}  // namespace kexa
