#include "model/transaction.h"

#include <algorithm>
#include <utility>

#include "values/amount_text.h"
#include "values/calendar.h"

namespace kexa {

Transaction::Transaction(const Transaction& other) { *this = other; }

Transaction& Transaction::operator=(const Transaction& other) {
  if (this == &other) return *this;
  amount = other.amount;
  balance = other.balance;
  date = other.date;
  actualDay = other.actualDay;
  bank = other.bank;
  shown = other.shown;
  recurType = other.recurType;
  weekend = other.weekend;
  payee = other.payee;
  item = other.item;
  category = other.category;
  subcategory = other.subcategory;
  memo = other.memo;
  prePost = other.prePost;
  prefDay = other.prefDay;
  prefDay2 = other.prefDay2;
  xDays = other.xDays;
  splitIndex = other.splitIndex;
  splits_.reset();
  if (other.splits_) SetSplits(*other.splits_);
  status = other.status;
  return *this;
}

void Transaction::SetCleared(bool on) { status[0] = on ? 'X' : '-'; }

void Transaction::SetRecurType(std::int32_t type) {
  recurType = type;
  status[1] = type != 0 ? 'R' : '-';
}

bool Transaction::EnsureSplits() {
  if (!splits_) {
    splits_ = std::make_unique<SplitList>(SplitList{category, subcategory, memo, amount, {}});
    status[2] = 'S';
  }
  return true;
}

void Transaction::RemoveSplits(bool restore) {
  if (!splits_) return;
  if (restore) {
    amount = splits_->total;
    category = splits_->category;
    subcategory = splits_->subcategory;
    memo = splits_->memo;
    status[2] = '-';
  }
  splits_.reset();
}

bool Transaction::AddSplitItem(SplitItem line) {
  if (!EnsureSplits()) return false;
  splits_->items.push_back(std::move(line));
  return true;
}

bool Transaction::SetSplits(const SplitList& list) {
  if (list.items.size() < 2) {
    RemoveSplits(true);
    return true;
  }
  if (!EnsureSplits()) return false;
  *splits_ = list;
  status[2] = splitIndex == -1 ? 'S' : 'D';
  return true;
}

void Transaction::SetSplitIndex(std::int16_t index) {
  if (index == -1) {
    status[2] = 'S';
    if (splits_) {
      amount = splits_->total;
      category = splits_->category;
      subcategory = splits_->subcategory;
      memo = splits_->memo;
    }
    splitIndex = -1;
    return;
  }
  splitIndex = index;
  status[2] = 'D';
}

bool Transaction::SameAmountAndDate(const Transaction& other) const {
  return amount == other.amount && date == other.date;
}

bool Transaction::NearMatch(const Transaction& registerTxn) const {
  if (amount != registerTxn.amount) return false;
  std::int64_t days = (std::int64_t{date.Seconds()} - registerTxn.date.Seconds()) / kSecondsPerDay;
  return days >= 0 && days <= 10;
}

std::string Transaction::ColumnText(ColumnId column, const Calendar& calendar) const {
  std::string text;
  AppendColumnText(text, column, calendar);
  return text;
}

std::string Transaction::RowText(std::span<const ColumnId> columns,
                                 const Calendar& calendar) const {
  std::string text;
  text.reserve(160);
  AppendRowText(text, columns, calendar);
  return text;
}

void Transaction::AppendRowText(std::string& text, std::span<const ColumnId> columns,
                                const Calendar& calendar) const {
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (i != 0) text += '\t';
    AppendColumnText(text, columns[i], calendar);
  }
}

namespace {

// A TAB inside a value would end its cell in a row, so every text of a column has a
// blank for it.
void AppendCellText(std::string& text, std::string_view value) {
  const std::size_t start = text.size();
  text += value;
  std::replace(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(), '\t', ' ');
}

}  // namespace

// The texts the record holds go straight into the text, without a copy of their own.
void Transaction::AppendColumnText(std::string& text, ColumnId column,
                                   const Calendar& calendar) const {
  switch (column) {
    case ColumnId::PayName:
      return AppendCellText(text, payee);
    case ColumnId::Item:
      return AppendCellText(text, item);
    case ColumnId::Memo:
      return AppendCellText(text, memo);
    case ColumnId::Category:
      return AppendCellText(text, category);
    case ColumnId::Subcategory:
      return AppendCellText(text, subcategory);
    case ColumnId::Status:
      text.append(status.data(), status.size());
      return;
    case ColumnId::Amount:
      text += SignedAmountText(amount);
      return;
    case ColumnId::Date:
      text += calendar.FormatDate(date);
      return;
    case ColumnId::Balance:
      text += AmountText(balance);
      return;
  }
}

}  // namespace kexa
