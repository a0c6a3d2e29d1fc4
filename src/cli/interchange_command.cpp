#include "cli/interchange_command.h"

namespace kexa {

std::optional<CommandId> InterchangeCommandFor(CliContext& context, std::string_view kind,
                                               const KindCommands& commands) {
  if (kind == "qif") return commands.qif;
  if (kind == "csv") return commands.csv;
  if (kind == "ofx" && commands.ofx) return commands.ofx;
  CliFailure(context,
             commands.ofx ? "The file kind is qif, csv or ofx." : "The file kind is qif or csv.");
  return std::nullopt;
}

bool RunInterchangeCommand(CliContext& context, CliAccount& account, CommandId command,
                           const std::string& file) {
  if (!account.Session().IsCommandEnabled(command)) {
    CliFailure(context, "The register has no transactions, so the command is not available.");
    return false;
  }
  account.Ui().ChooseFile(file);
  const int complaints = account.Ui().Complaints();
  account.Session().RunCommand(command);
  return account.Ui().Complaints() == complaints;
}

}  // namespace kexa
