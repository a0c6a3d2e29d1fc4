#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "values/money.h"

namespace kexa {

// A payer or payee with the amount, category and subcategory of its last use.
struct PayName {
  Money amount;             // below zero for a payment
  std::string name;         // at most 63 characters
  std::string category;     // at most 31 characters
  std::string subcategory;  // at most 31 characters
};

inline constexpr std::size_t kPayNameLimit = 63;
inline constexpr std::size_t kPayNameCategoryLimit = 31;

// The pay names in ascending order of name without regard to letter case; names are
// unique in that sense.
class PayNameList {
 public:
  int PayNameCount() const { return static_cast<int>(names_.size()); }
  const PayName& PayNameAt(int index) const { return names_[index]; }

  // Index of the record in the list. A known name is overwritten by the record when
  // update is true (its letter case then wins) and left as it is otherwise; a new one is
  // inserted in order. Texts longer than a record holds are cut. -1 when memory runs out.
  int StorePayName(const PayName& record, bool update);
  void DeletePayName(int index);

 private:
  std::vector<PayName> names_;
};

}  // namespace kexa
