#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "model/column_id.h"
#include "model/split_list.h"
#include "values/date_value.h"
#include "values/money.h"

namespace kexa {

class Calendar;

// One entry of an account's register list or bank list. Copies are deep.
class Transaction {
 public:
  Transaction() = default;
  Transaction(const Transaction& other);
  Transaction& operator=(const Transaction& other);
  Transaction(Transaction&&) noexcept = default;
  Transaction& operator=(Transaction&&) noexcept = default;
  virtual ~Transaction() = default;

  Money amount;
  Money balance;
  DateValue date;
  DateValue actualDay;
  std::int32_t bank = 0;
  std::int32_t shown = 1;
  std::int32_t recurType = 0;
  std::int32_t weekend = 0;
  std::string payee;        // at most 63 characters
  std::string item;         // at most 23 characters
  std::string category;     // at most 31 characters
  std::string subcategory;  // at most 31 characters
  std::string memo;         // at most 79 characters
  std::int16_t prePost = 0;
  std::int16_t prefDay = 1;
  std::int16_t prefDay2 = 1;
  std::int16_t xDays = 21;
  std::array<char, 3> status{'-', '-', '-'};
  std::int16_t splitIndex = -1;

  bool IsCleared() const { return status[0] == 'X'; }
  std::string StatusText() const { return std::string(status.data(), status.size()); }

  const SplitList* Splits() const { return splits_.get(); }
  bool HasSplits() const { return splits_ != nullptr; }

  void SetCleared(bool on);
  void SetRecurType(std::int32_t type);
  bool EnsureSplits();
  void RemoveSplits(bool restore);
  bool AddSplitItem(SplitItem line);
  bool SetSplits(const SplitList& list);
  void SetSplitIndex(std::int16_t index);

  bool SameAmountAndDate(const Transaction& other) const;
  // Called on a bank transaction: same amount, dated 0 to 10 days after registerTxn.
  bool NearMatch(const Transaction& registerTxn) const;

  std::string ColumnText(ColumnId column, const Calendar& calendar) const;
  // The texts of the columns, in order, joined by TAB.
  std::string RowText(std::span<const ColumnId> columns, const Calendar& calendar) const;
  // The same, appended to text.
  void AppendRowText(std::string& text, std::span<const ColumnId> columns,
                     const Calendar& calendar) const;

 private:
  void AppendColumnText(std::string& text, ColumnId column, const Calendar& calendar) const;

  std::unique_ptr<SplitList> splits_;
};

}  // namespace kexa
