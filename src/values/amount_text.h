#pragma once

#include <string>

#include "values/money.h"

namespace kexa {

// "%.2f" and "%+.2f" of an amount, with "." as the decimal point in every locale.
std::string AmountText(double amount);
std::string SignedAmountText(double amount);

// The same of money, written from its cents: "-12.34", "+0.05".
std::string AmountText(Money money);
std::string SignedAmountText(Money money);

}  // namespace kexa
