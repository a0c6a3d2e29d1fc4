#include "values/parse_amount.h"

#include <cmath>
#include <string>

#include "values/c_numbers.h"

namespace kexa {

namespace {

// Digits of whole dollars read straight: fewer than ten stay below the bound.
constexpr std::size_t kPlainDollarDigits = 9;

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The cents of "[-]digits[.d[d]]" with at most nine digits before the point, or false.
bool ReadPlainCents(std::string_view text, Cents& out) {
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) text.remove_prefix(1);
  std::size_t digits = 0;
  Cents cents = 0;
  for (; digits < text.size() && IsDigit(text[digits]); ++digits) {
    if (digits == kPlainDollarDigits) return false;
    cents = cents * 10 + (text[digits] - '0');
  }
  if (digits == 0) return false;
  text.remove_prefix(digits);
  std::size_t decimals = 0;
  if (!text.empty() && text[0] == '.') {
    text.remove_prefix(1);
    for (; decimals < text.size(); ++decimals) {
      if (decimals == 2 || !IsDigit(text[decimals])) return false;
      cents = cents * 10 + (text[decimals] - '0');
    }
  } else if (!text.empty()) {
    return false;
  }
  for (; decimals < 2; ++decimals) cents *= 10;
  out = negative ? -cents : cents;
  return true;
}

}  // namespace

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

bool ParseMoney(std::string_view text, Money& out) {
  Cents cents = 0;
  if (ReadPlainCents(text, cents)) {
    out = Money(cents);
    return true;
  }
  double amount = 0.0;
  if (!ParseAmount(text, amount)) return false;
  out = MoneyOf(amount);
  return true;
}

}  // namespace kexa
