#pragma once

#include <string>
#include <vector>

#include "values/money.h"

namespace kexa {

// One line of a split transaction; its amount has the sign of the transaction's.
struct SplitItem {
  std::string memo;  // at most 79 characters
  Money amount;
  std::string category;     // at most 31 characters
  std::string subcategory;  // at most 31 characters
  friend bool operator==(const SplitItem&, const SplitItem&) = default;
};

// The split lines of one transaction, with the values the transaction had when it was
// split, which come back when the split is removed or folded.
struct SplitList {
  std::string category;
  std::string subcategory;
  std::string memo;
  Money total;
  std::vector<SplitItem> items;
  friend bool operator==(const SplitList&, const SplitList&) = default;
};

}  // namespace kexa
