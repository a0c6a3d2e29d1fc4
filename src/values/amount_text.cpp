#include "values/amount_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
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

// The cents at the end of the buffer ending at end, "-" first when below zero; returns
// where the text begins. Room for the widest is 23.
char* WriteCents(char* end, Cents cents) {
  const bool negative = cents < 0;
  // Held unsigned, so the most negative cents have their digits too.
  std::uint64_t rest =
      negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
  char* out = end;
  for (int digit = 0; digit < 3 || rest != 0; ++digit) {
    if (digit == 2) *--out = '.';
    *--out = static_cast<char>('0' + rest % 10);
    rest /= 10;
  }
  if (negative) *--out = '-';
  return out;
}

}  // namespace

std::string AmountText(Money money) {
  std::array<char, 24> buffer;
  char* end = buffer.data() + buffer.size();
  return std::string(WriteCents(end, money.InCents()), end);
}

std::string SignedAmountText(Money money) {
  std::array<char, 24> buffer;
  char* end = buffer.data() + buffer.size();
  char* start = WriteCents(end, money.InCents());
  if (!money.IsNegative()) *--start = '+';
  return std::string(start, end);
}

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
