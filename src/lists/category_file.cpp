#include "lists/category_file.h"

#include "lists/numbered_keys.h"

namespace kexa {

namespace {

constexpr std::string_view kCategoriesSection = "Categories";
constexpr std::size_t kSubcategoryLimit = 32;

}  // namespace

std::optional<CategoryList> ReadCategoryFile(const ProfileFile& file) {
  CategoryList list;
  for (const std::string& name : NumberedValues(file, kCategoriesSection, kCategoryNameLimit)) {
    int index = list.AddCategory(name);
    if (index < 0) return std::nullopt;
    std::vector<std::string>& subcategories = list.Subcategories(index);
    const std::size_t occurrence = EntrySectionOccurrence(name, kCategoriesSection);
    for (std::string& subcategory : NumberedValues(file, name, kSubcategoryLimit, occurrence)) {
      subcategories.push_back(std::move(subcategory));
    }
  }
  return list;
}

std::string CategoryFileText(const CategoryList& list) {
  std::vector<std::string> names;
  for (const CategoryEntry& entry : list.Entries()) names.push_back(entry.name);
  std::string text = ProfileSectionText(kCategoriesSection, NumberedEntries(names));
  for (const CategoryEntry& entry : list.Entries()) {
    std::vector<ProfileEntry> subcategories = NumberedEntries(entry.subcategories);
    if (ReadsBack(entry.name) && !subcategories.empty()) {
      text += ProfileSectionText(entry.name, subcategories);
    }
  }
  return text;
}

}  // namespace kexa
