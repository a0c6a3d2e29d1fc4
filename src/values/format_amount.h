#pragma once

#include <string>

#include "values/money.h"

namespace kexa {

// The amount with two decimals and a comma between each group of three digits, placed
// from the rounded figures: 1234567.891 is "1,234,567.89".
std::string FormatAmount(double amount);
std::string FormatAmount(Money money);

}  // namespace kexa
