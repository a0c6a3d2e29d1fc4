#pragma once

#include <string_view>
#include <vector>

namespace kexa {

// The fields of text between separators. Empty fields between two separators are kept;
// a separator at the very end adds no empty field; an empty text has no fields.
// The views point into text.
std::vector<std::string_view> SplitFields(std::string_view text, char separator);

}  // namespace kexa
