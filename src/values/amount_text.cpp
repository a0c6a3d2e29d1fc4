#include "values/amount_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace kexa {

namespace {

// "%.2f" of the amount at out; returns the end. Room for the widest double is 400.
char* WriteFixed(char* out, char* end, double amount) {
  if (std::isnan(amount)) {
    const std::string_view text = std::signbit(amount) ? "-nan" : "nan";
    return std::copy(text.begin(), text.end(), out);
  }
  return std::to_chars(out, end, amount, std::chars_format::fixed, 2).ptr;
}

}  // namespace

std::string AmountText(double amount) {
  std::array<char, 400> buffer;
  char* end = WriteFixed(buffer.data(), buffer.data() + buffer.size(), amount);
  return std::string(buffer.data(), end);
}

std::string SignedAmountText(double amount) {
  std::array<char, 401> buffer;
  buffer[0] = '+';
  char* end = WriteFixed(buffer.data() + 1, buffer.data() + buffer.size(), amount);
  char* start = buffer[1] == '-' ? buffer.data() + 1 : buffer.data();
  return std::string(start, end);
}

}  // namespace kexa
