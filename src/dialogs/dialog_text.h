#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kexa {

// A typed text as a stored value takes it: blanks cut from both ends, "^", CR and LF
// made blanks, at most `characters` characters.
std::string StoredText(std::string_view text, std::size_t characters);

// A typed category or subcategory name: blanks cut from both ends and every ":" removed,
// since ":" joins a category to its subcategory in the files.
std::string CleanCategoryName(std::string_view text);

}  // namespace kexa
