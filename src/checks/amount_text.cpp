#include "checks/amount_text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace kexa {

std::string AmountText(double amount) {
  if (std::isnan(amount)) return std::signbit(amount) ? "-nan" : "nan";
  std::array<char, 400> buffer{};
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), amount,
                              std::chars_format::fixed, 2);
  return std::string(buffer.data(), result.ptr);
}

std::string SignedAmountText(double amount) {
  std::string text = AmountText(amount);
  return text[0] == '-' ? text : "+" + text;
}

}  // namespace kexa
