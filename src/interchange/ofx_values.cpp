#include "interchange/ofx_values.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace kexa {

namespace {

// Beyond this an amount cannot be added to a balance exactly.
constexpr double kLargestAmount = 1e12;

// Where the decimal mark of an amount is, or npos when it has none.
std::size_t DecimalMark(std::string_view value) {
  const std::size_t lastDot = value.rfind('.');
  const std::size_t lastComma = value.rfind(',');
  if (lastDot != std::string_view::npos && lastComma != std::string_view::npos) {
    return std::max(lastDot, lastComma);
  }
  const std::size_t last = std::min(lastDot, lastComma);
  if (last == std::string_view::npos) return last;
  return value.find(value[last]) == last ? last : std::string_view::npos;
}

}  // namespace

std::optional<DateValue> OfxDate(std::string_view value) {
  if (value.size() < 8) return std::nullopt;
  int number[3] = {0, 0, 0};
  for (std::size_t i = 0; i < 8; ++i) {
    const char c = value[i];
    if (c < '0' || c > '9') return std::nullopt;
    int& part = number[i < 4 ? 0 : i < 6 ? 1 : 2];
    part = part * 10 + (c - '0');
  }
  const std::int64_t seconds = SecondsOfDate(number[0], number[1], number[2]);
  if (seconds <= 0 || seconds > kLastValidDate.Seconds()) return std::nullopt;
  const CivilDate civil = CivilOfDate(seconds);
  if (civil.year != number[0] || civil.month != number[1] || civil.day != number[2]) {
    return std::nullopt;
  }
  return static_cast<DateValue>(seconds);
}

std::optional<double> OfxAmount(std::string_view value) {
  const std::size_t decimal = DecimalMark(value);
  std::string plain;
  plain.reserve(value.size());
  bool digits = false;
  bool negative = false;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (c >= '0' && c <= '9') {
      plain += c;
      digits = true;
    } else if (i == decimal) {
      plain += '.';
    } else if (i == 0 && (c == '-' || c == '+')) {
      negative = c == '-';
    } else if (c != '.' && c != ',' && c != ' ' && c != '\'') {
      return std::nullopt;
    }
  }
  if (!digits) return std::nullopt;
  double amount = 0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), amount);
  if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(amount) ||
      amount >= kLargestAmount) {
    return std::nullopt;
  }
  return negative ? -amount : amount;
}

}  // namespace kexa
