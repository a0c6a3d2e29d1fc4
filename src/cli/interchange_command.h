#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/cli_account.h"
#include "cli/cli_context.h"
#include "contracts/command_id.h"

namespace kexa {

// The commands of one file kind.
struct KindCommands {
  CommandId qif;
  CommandId csv;
  std::optional<CommandId> ofx;  // none: the kind has no OFX command
};

// The command of the file kind ("qif", "csv" or, when it has one, "ofx"); none, after
// saying so, for another kind.
std::optional<CommandId> InterchangeCommandFor(CliContext& context, std::string_view kind,
                                               const KindCommands& commands);

// Runs an import, export or summary command of the account's menus with file as what its
// file dialog chooses, the OFX imports with the account's OfxImport. False, after saying
// why, when the command is not available or could not act.
bool RunInterchangeCommand(CliContext& context, CliAccount& account, CommandId command,
                           const std::string& file);

}  // namespace kexa
