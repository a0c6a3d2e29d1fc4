#include "model/stored_text.h"

#include <algorithm>

#include "model/record_text.h"
#include "values/utf8.h"
#include "values/white_space.h"

namespace kexa {

std::string StoredText(std::string_view text, std::size_t characters) {
  std::string safe;
  AppendRecordSafe(safe, TrimWhiteSpace(text));
  return std::string(TrimWhiteSpace(Utf8Prefix(safe, characters)));
}

std::string CleanCategoryName(std::string_view text) {
  std::string cleaned(text);
  std::erase(cleaned, ':');
  return std::string(TrimWhiteSpace(cleaned));
}

}  // namespace kexa
