#include <algorithm>
#include <string>
#include <vector>

#include "cli/account_command_line.h"
#include "cli/cli_account.h"
#include "cli/document_commands.h"
#include "dialogs/transaction_form.h"
#include "lists/reference_lists.h"
#include "model/field_limits.h"
#include "model/stored_text.h"
#include "operations/add_to_register.h"
#include "values/c_numbers.h"
#include "values/invalid_amount.h"

namespace kexa {

namespace {

// A text as the transaction dialog takes what was typed into its field.
std::string Text(const AccountCommandLine& line, const char* option, std::size_t limit) {
  return StoredText(line.arguments.Value(option).value_or(""), limit);
}

// "[" and "]" would end the name's section in the pay-name file, so the dialog takes
// them as "(" and ")".
std::string PayeeText(const AccountCommandLine& line) {
  std::string payee = Text(line, "payee", kPayeeLimit);
  std::replace(payee.begin(), payee.end(), '[', '(');
  std::replace(payee.begin(), payee.end(), ']', ')');
  return payee;
}

// The transaction the command line gives, as the transaction dialog hands it back; none,
// after saying why, when its amount, pay name or date is not valid.
std::optional<Transaction> NewTransaction(CliContext& context, const AccountCommandLine& line) {
  std::optional<double> amount = CliAmount(line.arguments.Value("amount").value_or(""));
  if (!amount) {
    CliFailure(context, kInvalidAmount);
    return std::nullopt;
  }
  Transaction t;
  t.amount = MoneyOf(*amount);
  t.payee = PayeeText(line);
  if (t.payee.empty()) {
    CliFailure(context, "Give the pay name with --payee.");
    return std::nullopt;
  }
  std::optional<std::string> date = line.arguments.Value("date");
  t.date = date ? line.calendar.ParseDate(*date) : line.calendar.Today();
  if (t.date.IsNone()) {
    CliFailure(context, "The date entered is invalid.");
    return std::nullopt;
  }
  t.item = ItemWithoutCheckWord(Text(line, "item", kItemLimit));
  t.memo = Text(line, "memo", kMemoLimit);
  t.category = CleanCategoryName(Text(line, "category", kCategoryLimit));
  t.subcategory = CleanCategoryName(Text(line, "subcategory", kSubcategoryLimit));
  t.SetCleared(line.arguments.Flag("cleared"));
  return t;
}

// What the transaction dialog's OK adds to the lists: the category and subcategory, an
// item that is not a check number, and the pay name with the values of this use.
void StoreInLists(ReferenceLists& lists, const Transaction& t) {
  if (!t.category.empty()) {
    const int category = lists.Categories().AddCategory(t.category);
    if (category != -1 && !t.subcategory.empty()) {
      lists.Categories().AddSubcategory(category, t.subcategory);
    }
  }
  if (!t.item.empty() && LeadingInt(t.item) <= 0) lists.Items().StoreItem(t.item);
  lists.PayNames().StorePayName({t.amount, t.payee, t.category, t.subcategory}, true);
}

}  // namespace

int RunAddCommand(CliContext& context, const std::vector<std::string>& words) {
  auto line = ParseAccountCommandLine(
      context, words, {"amount", "payee", "date", "item", "memo", "category", "subcategory"},
      {"cleared"}, 1, "Give one account file.");
  if (!line) return 1;
  std::optional<Transaction> t = NewTransaction(context, *line);
  if (!t) return 1;
  CliAccount account(context, line->calendar, context.settings);
  if (!account.LockForWriting(line->Word(0))) return 1;
  account.LoadReferenceLists();
  if (!account.Open(line->Word(0))) return 1;
  StoreInLists(account.Lists(), *t);
  if (!AddToRegister(account.Doc(), *t) || !account.Save()) return 1;
  return account.SaveListsAfterAccount();
}

}  // namespace kexa
