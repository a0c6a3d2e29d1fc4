#pragma once

#include <string>

namespace kexa {

// "%.2f" and "%+.2f" of an amount, with "." as the decimal point in every locale.
std::string AmountText(double amount);
std::string SignedAmountText(double amount);

}  // namespace kexa
