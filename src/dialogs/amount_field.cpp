#include "dialogs/amount_field.h"

#include <cmath>
#include <string>

#include "values/c_numbers.h"

namespace kexa {

std::optional<double> ReadAmountField(std::string_view text) {
  std::string kept;
  for (char c : text) {
    if ((c >= '0' && c <= '9') || c == '.') kept += c;
  }
  double value = LeadingNumber(kept);
  if (!IsAmountInRange(value)) return std::nullopt;
  return value;
}

Money RoundToCents(double amount) {
  double cents = amount < 0 ? std::ceil(amount * 100.0 - 0.5) : std::floor(amount * 100.0 + 0.5);
  return Money(static_cast<Cents>(cents));
}

}  // namespace kexa
