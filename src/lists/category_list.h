#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kexa {

inline constexpr std::size_t kCategoryNameLimit = 31;  // as read from the file

struct CategoryEntry {
  std::string name;
  std::vector<std::string> subcategories;  // in file order, then in order of addition
};

// The categories with their subcategories, in file order and then in order of addition;
// never sorted. Names added here are unique without regard to letter case.
class CategoryList {
 public:
  int CategoryCount() const { return static_cast<int>(entries_.size()); }
  const std::string& CategoryName(int index) const { return entries_[index].name; }
  std::vector<std::string>& Subcategories(int index) { return entries_[index].subcategories; }
  const std::vector<std::string>& Subcategories(int index) const {
    return entries_[index].subcategories;
  }

  // Index of the entry named name in any letter case, or -1.
  int FindCategory(std::string_view name) const;
  // Index of the entry of that name, or of a new one added at the end; -1 when memory
  // runs out.
  int AddCategory(std::string_view name);
  void DeleteCategory(int index);

  int FindSubcategory(int category, std::string_view name) const;
  // -1 for a negative category or when memory runs out (the caller shows "Out of memory.").
  int AddSubcategory(int category, std::string_view name);
  void DeleteSubcategory(int category, int subcategory);

  const std::vector<CategoryEntry>& Entries() const { return entries_; }

 private:
  std::vector<CategoryEntry> entries_;
};

}  // namespace kexa
