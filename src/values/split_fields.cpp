#include "values/split_fields.h"

namespace kexa {

std::vector<std::string_view> SplitFields(std::string_view text, char separator) {
  std::vector<std::string_view> fields;
  ForEachField(text, separator, [&](std::string_view field) {
    fields.push_back(field);
    return true;
  });
  return fields;
}

}  // namespace kexa
