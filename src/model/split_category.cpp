#include "model/split_category.h"

#include "model/field_limits.h"
#include "values/utf8.h"
#include "values/white_space.h"

namespace kexa {

void SplitCategory(std::string_view text, std::string& category, std::string& subcategory) {
  std::size_t colon = text.find(':');
  category = Utf8Prefix(text.substr(0, colon), kCategoryLimit);
  if (colon == std::string_view::npos || colon + 1 == text.size()) return;
  subcategory = Utf8Prefix(TrimLeadingWhiteSpace(text.substr(colon + 1)), kSubcategoryLimit);
}

}  // namespace kexa
