#pragma once

#include <optional>
#include <string>

#include "contracts/register_dialogs.h"
#include "dialogs/category_box.h"
#include "dialogs/list_control.h"

namespace kexa {

class CategoryList;
class Ui;

// The fields of the split dialog; edits of the last four are committed when they lose
// the focus.
enum class SplitField { None, Lines, Amount, Category, Subcategory, Memo };

// The split dialog's rules on its own copy of a split list: one line per split and a
// last line for the amount no split covers yet; the fields show the selected split, or
// that remainder; an edited field is committed when it loses the focus.
class SplitForm {
 public:
  static constexpr int kMaximumSplits = 30;
  // The two messages about the number of splits, shown after the event that caused them.
  enum class LimitMessage { Reached = 0, AmountLocked = 1 };

  SplitForm(const SplitDialogRequest& request, CategoryList& categories, Ui& ui);

  // "Split Transaction [-125.00]" with the signed total.
  std::string Title() const;
  const SplitList& Splits() const { return splits_; }
  bool Modified() const { return modified_; }
  ListControl& Lines() { return lines_; }
  CategoryBox& Categories() { return categories_; }
  const std::string& AmountText() const { return amountText_; }
  const std::string& Memo() const { return memo_; }
  // Memo and Remove work on a split only.
  bool SplitSelected() const { return CurrentSplit() != -1; }
  SplitField InitialFocus() const;

  // The amount no split covers, rounded to cents.
  Money Unassigned() const;

  // The person's edits.
  void SelectLine(int line);
  void EditAmount(std::string text);
  void EditMemo(std::string text);
  void Edited(SplitField field);
  void Commit();
  void DropPending() { pending_ = SplitField::None; }
  void Remove();
  // Ctrl+D in the category or subcategory box; elsewhere a beep.
  void DeleteListEntry(SplitField field);

  // A message about the number of splits waiting to be shown, taken once.
  std::optional<LimitMessage> TakeLimitMessage();
  void ShowLimitMessage(LimitMessage message);

  // OK: the remainder becomes a split and equal splits are merged; false when the
  // remainder found no room.
  bool Accept();

 private:
  int CurrentSplit() const;
  void CommitAmount();
  void CommitCategory();
  void AddSplit(Money amount, const std::string& category, const std::string& subcategory,
                const std::string& memo);
  void FillLines(int select);
  void ShowSelection();
  void SetAmountText(Money amount);
  void MergeEqualSplits();

  SplitList splits_;
  Ui& ui_;
  CategoryBox categories_;
  ListControl lines_{false};
  bool negative_;
  bool modified_ = false;
  SplitField pending_ = SplitField::None;
  std::string amountText_;
  std::string memo_;
  std::optional<LimitMessage> limitMessage_;
};

}  // namespace kexa
