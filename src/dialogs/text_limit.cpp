#include "dialogs/text_limit.h"

#include "values/utf8.h"

namespace kexa {

std::string TooLongMessage(std::size_t limit) {
  return "Please enter no more than " + std::to_string(limit) + " characters.";
}

std::optional<std::string> TextLimitProblem(std::string_view text, std::size_t limit) {
  if (Utf8Length(text) <= limit) return std::nullopt;
  return TooLongMessage(limit);
}

}  // namespace kexa
