#include <string>
#include <vector>

#include "cli/account_command_line.h"
#include "cli/cli_account.h"
#include "cli/document_commands.h"
#include "cli/interchange_command.h"
#include "contracts/command_id.h"

namespace kexa {

int RunExportCommand(CliContext& context, const std::vector<std::string>& words) {
  auto line = ParseAccountCommandLine(context, words, {}, {}, 3,
                                      "Give the account file, qif or csv, and the file to write.");
  if (!line) return 1;
  std::optional<CommandId> command = InterchangeCommandFor(
      context, line->Word(1), {CommandId::ExportQif, CommandId::ExportCsv, std::nullopt});
  if (!command) return 1;
  if (!OutputBesideAccount(context, line->Word(0), line->Word(2))) return 1;
  CliAccount account(context, line->calendar, context.settings);
  if (!account.Open(line->Word(0))) return 1;
  return RunInterchangeCommand(context, account, *command, line->Word(2)) ? 0 : 1;
}

}  // namespace kexa
