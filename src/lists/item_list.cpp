#include "lists/item_list.h"

#include <new>

#include "lists/list_index.h"

namespace kexa {

bool ItemList::StoreItem(std::string_view text) {
  if (FindIgnoringCase(items_, text) >= 0) return true;
  try {
    items_.emplace_back(text);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

void ItemList::DeleteItem(int index) { EraseAt(items_, index); }

}  // namespace kexa
