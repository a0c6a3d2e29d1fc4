#include "values/parse_amount.h"

#include <cmath>
#include <string>

#include "values/c_numbers.h"

namespace kexa {

bool ParseAmount(std::string_view text, double& out) {
  std::size_t start = text.find_first_of("0123456789-.");
  if (start == std::string_view::npos) return false;
  text.remove_prefix(start);
  double value = 0.0;
  if (text.find_first_of(",$") == std::string_view::npos) {
    value = LeadingNumber(text);
  } else {
    std::string number;
    number.reserve(text.size());
    for (char c : text) {
      if (c != ',' && c != '$') number += c;
    }
    value = LeadingNumber(number);
  }
  if (!std::isfinite(value)) return false;
  out = value;
  return true;
}

}  // namespace kexa
