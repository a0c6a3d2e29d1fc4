#include <string>
#include <vector>

#include "cli/account_command_line.h"
#include "cli/cli_account.h"
#include "cli/document_commands.h"
#include "model/field_limits.h"
#include "model/stored_text.h"
#include "values/invalid_amount.h"

namespace kexa {

namespace {

// The header of the account file keeps no blanks at the ends of a value, so they are cut
// here, as are control characters.
std::string Text(const AccountCommandLine& line, const char* option, std::size_t limit) {
  return StoredText(line.arguments.Value(option).value_or(""), limit);
}

bool ReadAmount(const AccountCommandLine& line, const char* option, Money& amount) {
  std::optional<std::string> text = line.arguments.Value(option);
  if (!text) return true;
  std::optional<double> value = CliAmount(*text);
  if (value) amount = MoneyOf(*value);
  return value.has_value();
}

}  // namespace

int RunNewCommand(CliContext& context, const std::vector<std::string>& words) {
  auto line = ParseAccountCommandLine(
      context, words, {"start-balance", "min-balance", "account-number", "institution", "comments"},
      {}, 1, "Give the account file to make.");
  if (!line) return 1;
  const std::string& path = line->Word(0);
  CliAccount account(context, line->calendar, context.settings);
  if (!account.LockForWriting(path)) return 1;
  if (context.folders.KindOf(path) != PathKind::Missing) {
    return CliFailure(context, path + " exists already.");
  }
  AccountProperties properties;
  if (!ReadAmount(*line, "start-balance", properties.startBal) ||
      !ReadAmount(*line, "min-balance", properties.minBal)) {
    return CliFailure(context, kInvalidAmount);
  }
  properties.accNum = Text(*line, "account-number", kAccountNumberLimit);
  properties.inst = Text(*line, "institution", kInstitutionLimit);
  properties.comments = Text(*line, "comments", kCommentsLimit);

  account.Ui().AcceptProperties(properties);
  account.Doc().EditProperties();
  account.Doc().SetPathName(path);
  return account.Save() ? 0 : 1;
}

}  // namespace kexa
