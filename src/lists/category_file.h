#pragma once

#include <optional>
#include <string>

#include "lists/category_list.h"
#include "lists/profile_file.h"

namespace kexa {

// The list of a "category.ini" file: the names of "[Categories]", each with the values of
// its own section as subcategories. None when a category cannot be added.
std::optional<CategoryList> ReadCategoryFile(const ProfileFile& file);

// The text of "category.ini" for the list: "[Categories]", then a section for each
// category that has subcategories.
std::string CategoryFileText(const CategoryList& list);

}  // namespace kexa
