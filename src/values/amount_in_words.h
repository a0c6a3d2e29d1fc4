#pragma once

#include <string>
#include <string_view>

#include "values/money.h"

namespace kexa {

// The amount as it is written on a check, sign ignored: "One Thousand Two Hundred
// Thirty-Four and 56/100". The words always name the amount FormatAmount writes. An
// amount that is not finite, or of 10^24 or more, has no words: the text is empty.
std::string AmountInWords(double amount);
std::string AmountInWords(Money money);

// A whole number written in decimal digits, in the words of a check: "Two Hundred Five",
// "zero" for 0. Empty when it has more groups of three digits than the words name.
std::string WholeNumberInWords(std::string_view digits);

}  // namespace kexa
