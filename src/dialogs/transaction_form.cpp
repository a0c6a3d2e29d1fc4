#include "dialogs/transaction_form.h"

#include <cmath>
#include <cstdlib>

#include "contracts/ui.h"
#include "dialogs/account_properties_form.h"
#include "dialogs/amount_field.h"
#include "lists/category_list.h"
#include "lists/item_list.h"
#include "lists/pay_name_list.h"
#include "model/stored_text.h"
#include "values/amount_text.h"
#include "values/c_numbers.h"
#include "values/calendar.h"
#include "values/invalid_amount.h"
#include "values/utf8.h"
#include "values/white_space.h"

namespace kexa {

namespace {

constexpr std::size_t kDateTextLimit = 10;
constexpr std::string_view kCheckWord = "Check ";

std::string PayeeOfText(const std::string& text) {
  std::string payee = StoredText(text, kPayeeLimit);
  for (char& c : payee) {
    if (c == '[') c = '(';
    if (c == ']') c = ')';
  }
  return payee;
}

}  // namespace

std::string ItemWithoutCheckWord(std::string item) {
  if (item.size() > kCheckWord.size() && item.starts_with(kCheckWord) &&
      item.find_first_of("0123456789", kCheckWord.size()) != std::string::npos) {
    item.erase(0, kCheckWord.size());
  }
  return item;
}

TransactionForm::TransactionForm(const TransactionDialogRequest& request, EntryLists lists,
                                 const Calendar& calendar, Ui& ui)
    : lists_(lists),
      calendar_(calendar),
      ui_(ui),
      title_(request.title.empty() ? "New Transaction" : request.title),
      editing_(request.editing),
      hasSplits_(request.source.HasSplits()),
      suggestedCheckNumber_(request.suggestedCheckNumber),
      focus_(request.focus),
      kind_(kDebit),
      dateText_(request.dateText),
      categories_(lists.categories, ui) {
  const Transaction& source = request.source;
  categories_.AttachSubcategoryBox();
  payees_.LimitText(kPayeeLimit);
  items_.LimitText(kItemLimit);
  if (editing_) {
    amountText_ = kexa::AmountText(Abs(source.amount));
    kind_ = source.amount.IsNegative() ? kDebit : kCredit;
    dateText_ = calendar.FormatDate(source.date);
    memo_ = source.memo;
    categories_.SetCategoryText(source.category);
    categories_.SetSubcategory(source.subcategory);
  }
  FillPayees();
  const auto& known = lists.items.Items();
  for (std::size_t i = 0; i < known.size(); ++i) items_.Add(known[i], static_cast<int>(i));
  items_.SetEditText(source.item);
  payees_.SetEditText(source.payee);
  if (editing_) {
    int same = payees_.FindExact(source.payee);
    if (same != -1) payees_.Select(same);
  }
  ApplyKind();
}

void TransactionForm::FillPayees() {
  payees_.Reset();
  for (int i = 0; i < lists_.payNames.PayNameCount(); ++i) {
    payees_.Add(lists_.payNames.PayNameAt(i).name, i);
  }
}

const char* TransactionForm::PayeeLabel() const { return kind_ == kDebit ? "&Payee:" : "&Payer:"; }

TransactionField TransactionForm::InitialFocus() const {
  using F = TransactionField;
  if (!editing_) return F::Payee;
  switch (focus_) {
    case ColumnId::Amount:
      return AmountAndKindEnabled() ? F::Amount : F::Payee;
    case ColumnId::Date:
      return F::Date;
    case ColumnId::Item:
      return F::Item;
    case ColumnId::Memo:
      return F::Memo;
    case ColumnId::Category:
      return F::Category;
    case ColumnId::Subcategory:
      return F::Subcategory;
    default:
      return F::Payee;
  }
}

void TransactionForm::ApplyKind() {
  bool suggested = items_.Count() > 0 && items_.Items()[0].data == -1;
  if (kind_ == kDebit) {
    if (!editing_ && !suggested) {
      items_.Insert(0, "Check " + std::to_string(std::abs(suggestedCheckNumber_)), -1);
    }
  } else if (suggested) {
    items_.Delete(0);
  }
}

void TransactionForm::ChooseKind(int kind) {
  kind_ = kind;
  ApplyKind();
  categories_.ClearCategory();
}

void TransactionForm::PayeeSelectionChanged() {
  if (editing_) return;
  int index = payees_.SelectedData();
  if (index < 0 || index >= lists_.payNames.PayNameCount()) return;
  const PayName& chosen = lists_.payNames.PayNameAt(index);
  kind_ = chosen.amount.IsNegative() ? kDebit : kCredit;
  ApplyKind();
  amountText_ = kexa::AmountText(Abs(chosen.amount));
  categories_.SetCategoryText(chosen.category);
  categories_.SetSubcategory(chosen.subcategory);
}

void TransactionForm::DeleteListEntry(TransactionField field) {
  switch (field) {
    case TransactionField::Payee:
      return DeletePayName();
    case TransactionField::Item:
      return DeleteItem();
    case TransactionField::Category:
      return categories_.DeleteCategory();
    case TransactionField::Subcategory:
      return categories_.DeleteSubcategory();
    default:
      ui_.Beep();
  }
}

void TransactionForm::DeletePayName() {
  if (payees_.Count() == 0) return;
  int position = payees_.Selected();
  if (position < 0) {
    ui_.Beep();
    return;
  }
  lists_.payNames.DeletePayName(payees_.SelectedData());
  FillPayees();
  if (payees_.Count() == 0) return;
  payees_.Select(position < payees_.Count() ? position : payees_.Count() - 1);
  PayeeSelectionChanged();
}

void TransactionForm::DeleteItem() {
  if (items_.Count() == 0) return;
  int index = items_.SelectedData();
  if (index < 0) {
    ui_.Beep();
    return;
  }
  lists_.items.DeleteItem(index);
  RemoveListedEntry(items_, items_.Selected(), index);
}

bool TransactionForm::Fails(TransactionField field, const std::string& message) {
  ui_.ShowMessage(message);
  problem_ = field;
  return true;
}

bool TransactionForm::FieldsTooLong() {
  const struct {
    const std::string& text;
    std::size_t limit;
    TransactionField field;
  } texts[] = {{memo_, kMemoLimit, TransactionField::Memo},
               {items_.EditText(), kItemLimit, TransactionField::Item},
               {payees_.EditText(), kPayeeLimit, TransactionField::Payee},
               {dateText_, kDateTextLimit, TransactionField::Date}};
  for (const auto& t : texts) {
    if (Utf8Length(t.text) > t.limit) return Fails(t.field, TooLongMessage(t.limit));
  }
  return false;
}

std::optional<Money> TransactionForm::ReadAmount() {
  std::optional<double> amount = ReadAmountField(amountText_);
  if (!amount || (*amount != 0.0 && *amount < 0.01)) {
    Fails(TransactionField::Amount, std::string(kInvalidAmount));
    return std::nullopt;
  }
  const Money money = MoneyOf(*amount);
  return kind_ == kDebit ? -money : money;
}

std::optional<DateValue> TransactionForm::ReadDate() {
  std::string_view text = TrimWhiteSpace(dateText_);
  DateValue date = text.empty() ? calendar_.Today() : calendar_.ParseDate(text);
  if (date.IsNone()) {
    Fails(TransactionField::Date, "The date entered is invalid.");
    return std::nullopt;
  }
  return date;
}

std::string TransactionForm::ReadItem() {
  std::string item = ItemWithoutCheckWord(StoredText(items_.EditText(), kItemLimit));
  bool checkNumber = LeadingInt(item) > 0;
  if (!checkNumber && !editing_ && !item.empty() && !lists_.items.StoreItem(item)) {
    ui_.ShowMessage("Out of memory.");
  }
  return item;
}

std::optional<TransactionEntry> TransactionForm::Accept() {
  if (FieldsTooLong()) return std::nullopt;
  std::optional<Money> amount = ReadAmount();
  if (!amount) return std::nullopt;
  std::optional<DateValue> date = ReadDate();
  if (!date) return std::nullopt;
  std::string payee = PayeeOfText(payees_.EditText());
  if (payee.empty()) {
    Fails(TransactionField::Payee, "Payer/payee cannot be blank.");
    return std::nullopt;
  }
  TransactionEntry entry;
  entry.amount = *amount;
  entry.date = *date;
  entry.payee = payee;
  entry.memo = StoredText(memo_, kMemoLimit);
  categories_.CommitCategory();
  entry.category = CleanCategoryName(StoredText(categories_.Box().EditText(), kCategoryLimit));
  entry.subcategory =
      CleanCategoryName(StoredText(categories_.SubcategoryBox().EditText(), kSubcategoryLimit));
  entry.item = ReadItem();
  lists_.payNames.StorePayName(PayName{*amount, payee, entry.category, entry.subcategory}, true);
  return entry;
}

}  // namespace kexa
