#pragma once

#include <string_view>
#include <vector>

namespace kexa {

// The fields of text between separators. Empty fields between two separators are kept;
// a separator at the very end adds no empty field; an empty text has no fields.
// The views point into text.
std::vector<std::string_view> SplitFields(std::string_view text, char separator);

// Calls visit with each field SplitFields gives, in order, without making a list; a
// visit that returns false stops there.
template <class Visit>
void ForEachField(std::string_view text, char separator, Visit&& visit) {
  std::size_t position = 0;
  while (position < text.size()) {
    std::size_t next = text.find(separator, position);
    if (next == std::string_view::npos) {
      visit(text.substr(position));
      return;
    }
    if (!visit(text.substr(position, next - position))) return;
    position = next + 1;
  }
}

}  // namespace kexa
