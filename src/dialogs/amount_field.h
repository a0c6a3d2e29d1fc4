#pragma once

#include <optional>
#include <string_view>

#include "values/money.h"

namespace kexa {

// Whether the amount field refuses a typed character: every printable ASCII character
// but the digits and ".". Control characters and all beyond ASCII pass.
constexpr bool AmountFieldRefuses(char32_t c) {
  return c >= 0x20 && c <= 0x7E && !(c >= '0' && c <= '9') && c != '.';
}

// The amount field's text as the dialogs read it, pasted text included: only its digits
// and "." kept and read as a C library number; an empty text is 0. None when the value
// is too large to be an amount.
std::optional<double> ReadAmountField(std::string_view text);

// An amount read from a field, rounded to cents, halves away from zero.
Money RoundToCents(double amount);

}  // namespace kexa
