#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_context.h"

namespace kexa {

using CliCommandFunction = int (*)(CliContext& context, const std::vector<std::string>& words);

struct CliCommand {
  std::string_view name;
  std::string_view usage;
  CliCommandFunction run;
};

// Every command of kexa-cli, in the order --help lists them.
std::span<const CliCommand> CliCommands();

// Runs the command that words name; the exit status.
int RunCli(CliContext& context, const std::vector<std::string>& words);

}  // namespace kexa
