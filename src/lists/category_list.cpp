#include "lists/category_list.h"

#include <new>

#include "lists/list_index.h"

namespace kexa {

int CategoryList::FindCategory(std::string_view name) const {
  return FindIgnoringCase(
      entries_, name, [](const CategoryEntry& entry) -> std::string_view { return entry.name; });
}

int CategoryList::AddCategory(std::string_view name) {
  int found = FindCategory(name);
  if (found >= 0) return found;
  try {
    entries_.push_back(CategoryEntry{std::string(name), {}});
  } catch (const std::bad_alloc&) {
    return -1;
  }
  return CategoryCount() - 1;
}

void CategoryList::DeleteCategory(int index) { EraseAt(entries_, index); }

int CategoryList::FindSubcategory(int category, std::string_view name) const {
  if (category < 0 || category >= CategoryCount()) return -1;
  return FindIgnoringCase(Subcategories(category), name);
}

int CategoryList::AddSubcategory(int category, std::string_view name) {
  if (category < 0 || category >= CategoryCount()) return -1;
  int found = FindSubcategory(category, name);
  if (found >= 0) return found;
  std::vector<std::string>& subcategories = Subcategories(category);
  try {
    subcategories.emplace_back(name);
  } catch (const std::bad_alloc&) {
    return -1;
  }
  return static_cast<int>(subcategories.size()) - 1;
}

void CategoryList::DeleteSubcategory(int category, int subcategory) {
  if (category >= 0 && category < CategoryCount()) EraseAt(Subcategories(category), subcategory);
}

}  // namespace kexa
