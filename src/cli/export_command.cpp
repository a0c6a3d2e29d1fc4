#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/command_id.h"
#include "cli/account_command_line.h"
#include "cli/cli_account.h"
#include "cli/document_commands.h"
#include "cli/interchange_command.h"

namespace kexa {

namespace {

// The export file is the account file itself, which the export would replace.
bool IsTheAccountFile(const std::string& account, const std::string& output) {
  std::error_code error;
  return std::filesystem::equivalent(account, output, error);
}

}  // namespace

int RunExportCommand(CliContext& context, const std::vector<std::string>& words) {
  auto line = ParseAccountCommandLine(context, words, {}, {}, 3,
                                      "Give the account file, qif or csv, and the file to write.");
  if (!line) return 1;
  std::optional<CommandId> command =
      InterchangeCommandFor(context, line->Word(1), CommandId::ExportQif, CommandId::ExportCsv);
  if (!command) return 1;
  if (IsTheAccountFile(line->Word(0), line->Word(2))) {
    return CliFailure(context, "The export would replace the account file itself.");
  }
  CliAccount account(context, line->calendar, context.settings);
  if (!account.Open(line->Word(0))) return 1;
  return RunInterchangeCommand(context, account, *command, line->Word(2)) ? 0 : 1;
}

}  // namespace kexa
