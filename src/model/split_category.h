#pragma once

#include <string>
#include <string_view>

namespace kexa {

// Reads "Category:Subcategory": the category is the text before the first ":", the
// subcategory the text after it without leading blanks, each cut to 31 characters. With
// no ":" or nothing after it, the subcategory is left as it was.
void SplitCategory(std::string_view text, std::string& category, std::string& subcategory);

}  // namespace kexa
