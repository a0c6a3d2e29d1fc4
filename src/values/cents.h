#pragma once

#include <cstdint>

namespace kexa {

// Money as a whole number of cents.
using Cents = std::int64_t;

// The amounts an account holds are below a billion, so that a balance, the sum of a
// starting balance and a full list of them, stays below 2^53 cents, where every cent is
// still held exactly and written back as it was. Larger amounts are refused where they
// come in; ToCents holds what is beyond at the bound.
inline constexpr Cents kCentsLimit = 100'000'000'000;

// Whether an amount is one an account holds: a number below the bound either way.
bool IsAmountInRange(double amount);

// The cents an amount is written with: rounded as "%.2f" rounds its exact binary value
// (to the nearest, a true half to even), so ToCents(0.125) is 12 and ToCents(2.675) is
// 267. Not a number gives 0.
Cents ToCents(double amount);

// The amount of a number of cents, which "%.2f" writes back as those cents.
double FromCents(Cents cents);

}  // namespace kexa
