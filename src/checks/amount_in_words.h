#pragma once

#include <string>

namespace kexa {

// The amount as it is written on a check, sign ignored: "One Thousand Two Hundred
// Thirty-Four and 56/100". The words always name the amount FormatAmount writes. An
// amount that is not finite, or of 10^24 or more, has no words: the text is empty.
std::string AmountInWords(double amount);

}  // namespace kexa
