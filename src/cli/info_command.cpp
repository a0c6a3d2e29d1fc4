#include <memory>
#include <string>
#include <vector>

#include "cli/account_command_line.h"
#include "cli/cli_account.h"
#include "cli/document_commands.h"
#include "values/amount_text.h"

namespace kexa {

namespace {

void Print(CliContext& context, std::string_view name, std::string_view value) {
  context.out << name << ": " << value << '\n';
}

}  // namespace

int RunInfoCommand(CliContext& context, const std::vector<std::string>& words) {
  auto line = ParseAccountCommandLine(context, words, {}, {}, 1, "Give one account file.");
  if (!line) return 1;
  auto account = std::make_unique<CliAccount>(context, line->calendar, context.settings);
  if (!account->Open(line->Word(0))) return 1;
  const CKXDoc& doc = account->Doc();
  const AccountProperties& properties = doc.Properties();
  const RegisterBalances balances = doc.ClearedAndTotal();
  Print(context, "register transactions", std::to_string(doc.Count(kRegisterList)));
  Print(context, "bank transactions", std::to_string(doc.Count(kBankList)));
  Print(context, "starting balance", AmountText(properties.startBal));
  Print(context, "minimum balance", AmountText(properties.minBal));
  Print(context, "cleared balance", AmountText(balances.cleared));
  Print(context, "total balance", AmountText(balances.total));
  Print(context, "next import", line->calendar.FormatDate(properties.nextImport));
  Print(context, "account number", properties.accNum);
  Print(context, "institution", properties.inst);
  Print(context, "comments", properties.comments);
  LeaveToProcessEnd(context.leftovers, std::move(account));
  return 0;
}

}  // namespace kexa
