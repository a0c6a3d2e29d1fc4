#include "checks/split_fields.h"

namespace kexa {

std::vector<std::string_view> SplitFields(std::string_view text, char separator) {
  std::vector<std::string_view> fields;
  std::size_t position = 0;
  while (position < text.size()) {
    std::size_t next = text.find(separator, position);
    if (next == std::string_view::npos) {
      fields.push_back(text.substr(position));
      break;
    }
    fields.push_back(text.substr(position, next - position));
    position = next + 1;
  }
  return fields;
}

}  // namespace kexa
