#pragma once

#include <string_view>

namespace kexa {

// Reads an amount the way QIF files write it: from the first digit, "-" or "." on, with
// every "," and "$" dropped and the rest read as the C library's atof reads it. "$-1,234.50"
// is -1234.5 and "(25.00)" is 25. False, and out untouched, when the text has no such
// character or the number is not finite.
bool ParseAmount(std::string_view text, double& out);

}  // namespace kexa
