#include "dialogs/split_form.h"

#include <algorithm>

#include "contracts/ui.h"
#include "dialogs/amount_field.h"
#include "model/field_limits.h"
#include "model/stored_text.h"
#include "values/amount_text.h"
#include "values/case_fold.h"

namespace kexa {

namespace {

std::string LineText(int number, Money amount, bool remainder) {
  std::string text = std::to_string(number) + ": ";
  std::string figure = kexa::AmountText(Abs(amount));
  return remainder ? text + "[" + figure + "]" : text + figure;
}

bool SameLine(const SplitItem& a, const SplitItem& b) {
  return EqualIgnoringCase(a.category, b.category) &&
         EqualIgnoringCase(a.subcategory, b.subcategory) && EqualIgnoringCase(a.memo, b.memo);
}

}  // namespace

SplitForm::SplitForm(const SplitDialogRequest& request, CategoryList& categories, Ui& ui)
    : splits_(request.splits),
      ui_(ui),
      categories_(categories, ui),
      negative_(request.splits.total.IsNegative()) {
  categories_.AttachSubcategoryBox();
  FillLines(request.initialSelection);
  ShowSelection();
}

std::string SplitForm::Title() const {
  return "Split Transaction [" + kexa::AmountText(splits_.total) + "]";
}

SplitField SplitForm::InitialFocus() const {
  return splits_.items.empty() ? SplitField::Amount : SplitField::Lines;
}

Money SplitForm::Unassigned() const {
  Money assigned;
  for (const SplitItem& item : splits_.items) assigned += item.amount;
  return splits_.total - assigned;
}

int SplitForm::CurrentSplit() const {
  int line = lines_.Selected();
  return line < 0 || lines_.Items()[line].data == -1 ? -1 : line;
}

void SplitForm::FillLines(int select) {
  lines_.Reset();
  int number = 1;
  for (const SplitItem& item : splits_.items) lines_.Add(LineText(number++, item.amount, false), 0);
  Money unassigned = Unassigned();
  if (!unassigned.IsZero()) lines_.Add(LineText(number, unassigned, true), -1);
  lines_.Select(select < 0 ? 0 : std::min(select, lines_.Count() - 1));
}

void SplitForm::SetAmountText(Money amount) { amountText_ = kexa::AmountText(Abs(amount)); }

void SplitForm::ShowSelection() {
  int split = CurrentSplit();
  if (split == -1) {
    SetAmountText(Unassigned());
    categories_.ClearCategory();
    memo_.clear();
    return;
  }
  const SplitItem& item = splits_.items[split];
  categories_.SetCategoryText(item.category);
  categories_.SubcategoryBox().SetEditText(item.subcategory);
  SetAmountText(item.amount);
  memo_ = item.memo;
}

void SplitForm::SelectLine(int line) {
  lines_.Select(line);
  ShowSelection();
}

void SplitForm::EditAmount(std::string text) {
  amountText_ = std::move(text);
  pending_ = SplitField::Amount;
}

void SplitForm::EditMemo(std::string text) {
  memo_ = std::move(text);
  pending_ = SplitField::Memo;
}

void SplitForm::Edited(SplitField field) { pending_ = field; }

void SplitForm::Commit() {
  int split = CurrentSplit();
  switch (pending_) {
    case SplitField::None:
    case SplitField::Lines:
      return;
    case SplitField::Amount:
      CommitAmount();
      break;
    case SplitField::Category:
      CommitCategory();
      break;
    case SplitField::Subcategory:
      if (split != -1) {
        categories_.CommitSubcategory();
        splits_.items[split].subcategory = CleanCategoryName(
            StoredText(categories_.SubcategoryBox().EditText(), kSubcategoryLimit));
      }
      break;
    case SplitField::Memo:
      if (split != -1) splits_.items[split].memo = StoredText(memo_, kMemoLimit);
      break;
  }
  modified_ = true;
  pending_ = SplitField::None;
}

void SplitForm::CommitAmount() {
  int split = CurrentSplit();
  Money before = split == -1 ? Money() : splits_.items[split].amount;
  Money amount = RoundToCents(ReadAmountField(amountText_).value_or(0.0));
  if (negative_) amount = -amount;
  Money limit = before + Unassigned();
  if (negative_ ? amount <= limit : amount >= limit) amount = limit;
  if (amount.IsZero()) {
    SetAmountText(before);
    return;
  }
  SetAmountText(amount);
  if (split == -1) {
    AddSplit(amount, {}, {}, {});
  } else if (static_cast<int>(splits_.items.size()) >= kMaximumSplits) {
    limitMessage_ = LimitMessage::AmountLocked;
  } else {
    splits_.items[split].amount = amount;
  }
  FillLines(lines_.Selected());
}

void SplitForm::CommitCategory() {
  std::string category =
      CleanCategoryName(StoredText(categories_.Box().EditText(), kCategoryLimit));
  std::string subcategory;
  bool typed = !category.empty();
  if (typed) {
    subcategory =
        CleanCategoryName(StoredText(categories_.SubcategoryBox().EditText(), kSubcategoryLimit));
  } else {
    category = kUnassignedSplit;
    categories_.SetCategoryText(category);
  }
  int split = CurrentSplit();
  if (split == -1) {
    AddSplit(Unassigned(), category, {}, {});
  } else {
    splits_.items[split].category = category;
    splits_.items[split].subcategory = subcategory;
    FillLines(split);
  }
  if (typed) categories_.CommitCategory();
}

void SplitForm::AddSplit(Money amount, const std::string& category, const std::string& subcategory,
                         const std::string& memo) {
  Money unassigned = Unassigned();
  bool leavesRemainder = !unassigned.IsZero() && unassigned != amount;
  int room = leavesRemainder ? kMaximumSplits - 1 : kMaximumSplits;
  if (static_cast<int>(splits_.items.size()) >= room) {
    limitMessage_ = LimitMessage::Reached;
    return;
  }
  splits_.items.push_back(SplitItem{
      StoredText(memo, kMemoLimit), amount,
      category.empty() ? std::string(kUnassignedSplit) : StoredText(category, kCategoryLimit),
      StoredText(subcategory, kSubcategoryLimit)});
  FillLines(static_cast<int>(splits_.items.size()) - 1);
  ShowSelection();
}

void SplitForm::Remove() {
  int split = CurrentSplit();
  if (split == -1) {
    ui_.Beep();
    return;
  }
  splits_.items.erase(splits_.items.begin() + split);
  FillLines(split);
  ShowSelection();
  modified_ = true;
}

void SplitForm::DeleteListEntry(SplitField field) {
  if (field == SplitField::Category) {
    categories_.DeleteCategory();
  } else if (field == SplitField::Subcategory) {
    categories_.DeleteSubcategory();
  } else {
    ui_.Beep();
  }
}

std::optional<SplitForm::LimitMessage> SplitForm::TakeLimitMessage() {
  std::optional<LimitMessage> message = limitMessage_;
  limitMessage_.reset();
  return message;
}

void SplitForm::ShowLimitMessage(LimitMessage message) {
  ui_.ShowMessage(message == LimitMessage::Reached
                      ? "The maximum allowed number of splits has been reached."
                      : "You cannot edit a split amount when the maximum number of splits has "
                        "been reached.\nYou must delete at least one split item before editing.");
  FillLines(lines_.Selected());
  ShowSelection();
}

bool SplitForm::Accept() {
  Commit();
  Money unassigned = Unassigned();
  if (!unassigned.IsZero()) {
    std::size_t before = splits_.items.size();
    bool named = !splits_.category.empty();
    AddSplit(unassigned, splits_.category, named ? splits_.subcategory : std::string(), {});
    if (splits_.items.size() == before) return false;
  }
  MergeEqualSplits();
  return true;
}

void SplitForm::MergeEqualSplits() {
  auto& items = splits_.items;
  for (std::size_t i = 0; i < items.size(); ++i) {
    for (std::size_t j = items.size() - 1; j > i; --j) {
      if (!SameLine(items[i], items[j])) continue;
      items[i].amount += items[j].amount;
      items.erase(items.begin() + static_cast<std::ptrdiff_t>(j));
    }
  }
}

}  // namespace kexa
