#include <string>
#include <vector>

#include "cli/account_command_line.h"
#include "cli/cli_account.h"
#include "cli/document_commands.h"
#include "cli/interchange_command.h"
#include "contracts/command_id.h"

namespace kexa {

int RunSummaryCommand(CliContext& context, const std::vector<std::string>& words) {
  auto line = ParseAccountCommandLine(context, words, {}, {"include-uncleared"}, 2,
                                      "Give the account file and category or credit-debit.");
  if (!line) return 1;
  const std::string& kind = line->Word(1);
  if (kind != "category" && kind != "credit-debit") {
    return CliFailure(context, "The summary is category or credit-debit.");
  }
  Settings settings = context.settings;
  if (line->arguments.Flag("include-uncleared")) settings.includeUncleared = 1;
  CliAccount account(context, line->calendar, settings);
  if (!account.Open(line->Word(0))) return 1;
  CommandId command =
      kind == "category" ? CommandId::CategorySummary : CommandId::CreditDebitSummary;
  return RunInterchangeCommand(context, account, command, "") ? 0 : 1;
}

}  // namespace kexa
