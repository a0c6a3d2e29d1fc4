#pragma once

#include <string_view>

#include "values/money.h"

namespace kexa {

// Reads an amount the way QIF files write it: from the first digit, "-" or "." on, with
// every "," and "$" dropped and the rest read as the C library's atof reads it. "$-1,234.50"
// is -1234.5 and "(25.00)" is 25. False, and out untouched, when the text has no such
// character or the number is not finite.
bool ParseAmount(std::string_view text, double& out);

// The same, as the cents "%.2f" writes of that number (see ToCents). The common
// "[-]digits[.dd]" is read straight to cents, every other text through ParseAmount.
bool ParseMoney(std::string_view text, Money& out);

}  // namespace kexa
