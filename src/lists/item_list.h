#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/field_limits.h"

namespace kexa {

// The texts typed in the item field that are not check numbers, in file order and then
// in order of addition; never sorted.
class ItemList {
 public:
  ItemList() = default;
  explicit ItemList(std::vector<std::string> items) : items_(std::move(items)) {}

  const std::vector<std::string>& Items() const { return items_; }

  // Appends the text unless an item equal to it in any letter case is there; false only
  // when memory runs out (the caller shows "Out of memory.").
  bool StoreItem(std::string_view text);
  void DeleteItem(int index);

 private:
  std::vector<std::string> items_;
};

}  // namespace kexa
