#include <string>
#include <vector>

#include "app/command_id.h"
#include "cli/account_command_line.h"
#include "cli/cli_account.h"
#include "cli/document_commands.h"
#include "cli/interchange_command.h"

namespace kexa {

int RunImportCommand(CliContext& context, const std::vector<std::string>& words) {
  auto line = ParseAccountCommandLine(context, words, {}, {"bank"}, 3,
                                      "Give the account file, qif or csv, and the file to import.");
  if (!line) return 1;
  const bool bank = line->arguments.Flag("bank");
  std::optional<CommandId> command = InterchangeCommandFor(
      context, line->Word(1), bank ? CommandId::ImportBankQif : CommandId::ImportRegisterQif,
      bank ? CommandId::ImportBankCsv : CommandId::ImportRegisterCsv);
  if (!command) return 1;
  CliAccount account(context, line->calendar, context.settings);
  if (!account.LockForWriting(line->Word(0))) return 1;
  account.LoadReferenceLists();
  if (!account.Open(line->Word(0))) return 1;
  if (!RunInterchangeCommand(context, account, *command, line->Word(2))) return 1;
  if (!account.Save()) return 1;
  return account.SaveListsAfterAccount();
}

}  // namespace kexa
