#pragma once

#include <array>
#include <string_view>

namespace kexa {

// The columns of the register and of every text made from a transaction.
enum class ColumnId : int {
  Amount = 0,
  PayName = 1,
  Date = 2,
  Item = 3,
  Memo = 4,
  Category = 5,
  Subcategory = 6,
  Status = 7,
  Balance = 8,
};

inline constexpr int kColumnCount = 9;

inline constexpr std::array<std::string_view, kColumnCount> kColumnNames{
    "Amount", "Pay Name", "Date", "Item", "Memo", "Category", "Subcategory", "Status", "Balance"};

inline std::string_view ColumnName(ColumnId id) { return kColumnNames[static_cast<int>(id)]; }

}  // namespace kexa
