#include "model/split_category.h"

#include "model/field_limits.h"
#include "values/utf8.h"
#include "values/white_space.h"

namespace kexa {

void SplitCategory(std::string_view text, std::string& category, std::string& subcategory) {
  std::size_t colon = text.find(':');
  // A new string moved in costs less than an assignment into the old one.
  category = std::string(Utf8Prefix(text.substr(0, colon), kCategoryLimit));
  if (colon == std::string_view::npos || colon + 1 == text.size()) return;
  subcategory =
      std::string(Utf8Prefix(TrimLeadingWhiteSpace(text.substr(colon + 1)), kSubcategoryLimit));
}

}  // namespace kexa
