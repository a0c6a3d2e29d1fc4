#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "values/case_fold.h"

namespace kexa {

// Index of the first element whose name (nameOf(element)) equals name in any letter
// case, or -1.
template <class Element, class NameOf>
int FindIgnoringCase(const std::vector<Element>& elements, std::string_view name, NameOf nameOf) {
  for (std::size_t i = 0; i < elements.size(); ++i) {
    if (EqualIgnoringCase(nameOf(elements[i]), name)) return static_cast<int>(i);
  }
  return -1;
}

inline int FindIgnoringCase(const std::vector<std::string>& texts, std::string_view name) {
  return FindIgnoringCase(texts, name,
                          [](const std::string& text) -> std::string_view { return text; });
}

// Removes the element at index; an index outside the list changes nothing.
template <class Element>
void EraseAt(std::vector<Element>& elements, int index) {
  if (index >= 0 && static_cast<std::size_t>(index) < elements.size()) {
    elements.erase(elements.begin() + index);
  }
}

}  // namespace kexa
