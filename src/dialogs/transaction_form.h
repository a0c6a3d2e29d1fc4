#pragma once

#include <optional>
#include <string>

#include "contracts/register_dialogs.h"
#include "dialogs/category_box.h"
#include "dialogs/entry_lists.h"
#include "dialogs/list_control.h"

namespace kexa {

class Calendar;
class Ui;

// The fields of the transaction dialog, in the order of its layout.
enum class TransactionField {
  Debit,
  Credit,
  Payee,
  Amount,
  Date,
  Item,
  Memo,
  Category,
  Subcategory
};

// The transaction dialog's rules: what its fields show on opening, the debit or credit
// choice, a pay name chosen from the list, Ctrl+D on the lists, and the checks on OK.
// The payee and item boxes list the pay names and items sorted, each line carrying its
// entry's index; the check-number suggestion at the top of the items carries -1.
class TransactionForm {
 public:
  static constexpr int kDebit = 0;
  static constexpr int kCredit = 1;

  TransactionForm(const TransactionDialogRequest& request, EntryLists lists,
                  const Calendar& calendar, Ui& ui);

  const std::string& Title() const { return title_; }
  ListControl& PayeeBox() { return payees_; }
  ListControl& ItemBox() { return items_; }
  CategoryBox& Categories() { return categories_; }
  std::string& AmountText() { return amountText_; }
  std::string& DateText() { return dateText_; }
  std::string& Memo() { return memo_; }

  int Kind() const { return kind_; }
  // "&Payee:" for a debit, "&Payer:" for a credit.
  const char* PayeeLabel() const;
  // Amount and kind stay as they are when an existing split transaction is edited.
  bool AmountAndKindEnabled() const { return !(editing_ && hasSplits_); }
  TransactionField InitialFocus() const;

  // The person chose Debit or Credit: the category is emptied.
  void ChooseKind(int kind);
  // The person chose a line of the payee list: a new transaction takes its amount and
  // categories.
  void PayeeSelectionChanged();
  // Ctrl+D in `field`: deletes the chosen pay name, item, category or subcategory.
  void DeleteListEntry(TransactionField field);

  // OK: the accepted fields, or none after a message about the field named by
  // ProblemField(), which should get the focus.
  std::optional<TransactionEntry> Accept();
  TransactionField ProblemField() const { return problem_; }

 private:
  void FillPayees();
  void ApplyKind();
  bool Fails(TransactionField field, const std::string& message);
  bool FieldsTooLong();
  std::optional<Money> ReadAmount();
  std::optional<DateValue> ReadDate();
  std::string ReadItem();
  void DeletePayName();
  void DeleteItem();

  EntryLists lists_;
  const Calendar& calendar_;
  Ui& ui_;
  std::string title_;
  bool editing_;
  bool hasSplits_;
  int suggestedCheckNumber_;
  ColumnId focus_;
  int kind_;
  std::string amountText_;
  std::string dateText_;
  std::string memo_;
  ListControl payees_{true};
  ListControl items_{true};
  CategoryBox categories_;
  TransactionField problem_ = TransactionField::Payee;
};

// "Check 105" and the like as the item of a check: the number only.
std::string ItemWithoutCheckWord(std::string item);

}  // namespace kexa
