#include <ostream>
#include <string>
#include <vector>

#include "cli/account_command_line.h"
#include "cli/cli_account.h"
#include "cli/document_commands.h"
#include "contracts/command_id.h"

namespace kexa {

int RunPostDueCommand(CliContext& context, const std::vector<std::string>& words) {
  auto line = ParseAccountCommandLine(context, words, {"through"}, {}, 1, "Give one account file.");
  if (!line) return 1;
  DateValue through = line->calendar.Today();
  if (std::optional<std::string> text = line->arguments.Value("through")) {
    through = line->calendar.ParseDate(*text);
    if (through.IsNone()) return CliFailure(context, "The date entered is invalid.");
  }
  CliAccount account(context, line->calendar, context.settings, OpenPosting{through, true});
  if (!account.LockForWriting(line->Word(0)) || !account.Open(line->Word(0))) return 1;
  if (!account.Session().IsCommandEnabled(CommandId::ProjectRecurring)) {
    return CliFailure(context, "No transaction of the register recurs.");
  }
  // A message while posting (a full register) means not everything due was posted.
  const bool complete = account.Ui().Complaints() == 0;
  if (account.PostedOnOpen() == 0) {
    if (complete) context.out << "Nothing was due.\n";
    return complete ? 0 : 1;
  }
  const bool saved = account.Save();
  return saved && complete ? 0 : 1;
}

}  // namespace kexa
