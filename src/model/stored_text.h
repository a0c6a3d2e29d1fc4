#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kexa {

// A typed or imported text as a stored value takes it: blanks cut from both ends, "^"
// and control characters made blanks, at most `characters` characters.
std::string StoredText(std::string_view text, std::size_t characters);

// A category or subcategory name: blanks cut from both ends and every ":" removed,
// since ":" joins a category to its subcategory in the files.
std::string CleanCategoryName(std::string_view text);

}  // namespace kexa
