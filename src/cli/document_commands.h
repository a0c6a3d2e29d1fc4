#pragma once

#include <string>
#include <vector>

#include "cli/cli_context.h"

namespace kexa {

// The commands that work on an account document, each in a file of its own. Each opens
// the account as the program does and runs the document operation of its menu command;
// new, add, import and post-due save the account, the others never write it.
int RunNewCommand(CliContext& context, const std::vector<std::string>& words);
int RunInfoCommand(CliContext& context, const std::vector<std::string>& words);
int RunRegisterCommand(CliContext& context, const std::vector<std::string>& words);
int RunAddCommand(CliContext& context, const std::vector<std::string>& words);
int RunImportCommand(CliContext& context, const std::vector<std::string>& words);
int RunExportCommand(CliContext& context, const std::vector<std::string>& words);
int RunEmbossCommand(CliContext& context, const std::vector<std::string>& words);
int RunSummaryCommand(CliContext& context, const std::vector<std::string>& words);
int RunPostDueCommand(CliContext& context, const std::vector<std::string>& words);

}  // namespace kexa
