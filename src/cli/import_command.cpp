#include <charconv>
#include <string>
#include <vector>

#include "cli/account_command_line.h"
#include "cli/cli_account.h"
#include "cli/document_commands.h"
#include "cli/interchange_command.h"
#include "contracts/command_id.h"
#include "interchange/ofx_file_reader.h"
#include "interchange/ofx_import.h"
#include "interchange/ofx_seen_ids.h"

namespace kexa {

namespace {

// "3=memo": column 3 (from 1) taken as a memo.
std::optional<std::pair<std::size_t, BankColumnRole>> ColumnChange(std::string_view text) {
  std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  std::size_t column = 0;
  std::string_view number = text.substr(0, equals);
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), column);
  if (error != std::errc() || end != number.data() + number.size() || column == 0) {
    return std::nullopt;
  }
  std::optional<BankColumnRole> role = RoleFromWord(text.substr(equals + 1));
  if (!role) return std::nullopt;
  return std::pair{column - 1, *role};
}

// None, after saying why, when an option's value is not one the command knows.
std::optional<BankLayoutChanges> LayoutChanges(CliContext& context, const CliArguments& arguments) {
  BankLayoutChanges changes;
  changes.charges = arguments.Flag("charges");
  if (std::optional<std::string> order = arguments.Value("date-order")) {
    changes.dateOrder = DateOrderFromWord(*order);
    if (!changes.dateOrder) {
      CliFailure(context, "The date order is dmy, mdy or ymd.");
      return std::nullopt;
    }
  }
  for (const std::string& value : arguments.Values("column")) {
    auto change = ColumnChange(value);
    if (!change) {
      CliFailure(context,
                 "A column is given as N=ROLE, N from 1 and ROLE one of date, value-date, "
                 "pay-name, memo, amount, debit, credit, check-number, type, balance, ignored.");
      return std::nullopt;
    }
    changes.columns.push_back(*change);
  }
  return changes;
}

}  // namespace

int RunImportCommand(CliContext& context, const std::vector<std::string>& words) {
  auto line = ParseAccountCommandLine(
      context, words, {"account", "date-order", "column"}, {"bank", "charges"}, 3,
      "Give the account file, qif, csv or ofx, and the file to import.");
  if (!line) return 1;
  const bool bank = line->arguments.Flag("bank");
  std::optional<CommandId> command =
      InterchangeCommandFor(context, line->Word(1),
                            {bank ? CommandId::ImportBankQif : CommandId::ImportRegisterQif,
                             bank ? CommandId::ImportBankCsv : CommandId::ImportRegisterCsv,
                             bank ? CommandId::ImportBankOfx : CommandId::ImportRegisterOfx});
  if (!command) return 1;
  std::optional<BankLayoutChanges> changes = LayoutChanges(context, line->arguments);
  if (!changes) return 1;
  OfxFileReader reader;
  CliAccount account(context, line->calendar, context.settings);
  if (!account.LockForWriting(line->Word(0))) return 1;
  account.LoadReferenceLists();
  if (!account.Open(line->Word(0))) return 1;
  OfxImportParts& ofx = account.OfxImport();
  ofx = {&reader, {}, line->arguments.Value("account").value_or(""), false};
  if (const std::string folder = account.UserDataFolder(); !folder.empty()) {
    ofx.seenIdsPath = folder + "/" + std::string(kOfxSeenIdsFile);
  }
  account.Ui().ChangeBankLayout(std::move(*changes));
  if (!RunInterchangeCommand(context, account, *command, line->Word(2))) return 1;
  if (!account.Save()) return 1;
  return account.SaveListsAfterAccount();
}

}  // namespace kexa
