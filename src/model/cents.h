#pragma once

#include <cstdint>

namespace kexa {

// Money as a whole number of cents.
using Cents = std::int64_t;

// Amounts beyond a trillion are held at that bound, so that the sum of two full lists
// cannot overflow.
inline constexpr Cents kCentsLimit = 100'000'000'000'000;

// The cents an amount is written with: rounded as "%.2f" rounds its exact binary value
// (to the nearest, a true half to even), so ToCents(0.125) is 12 and ToCents(2.675) is
// 267. Not a number gives 0.
Cents ToCents(double amount);

// The amount of a number of cents, which "%.2f" writes back as those cents.
double FromCents(Cents cents);

}  // namespace kexa
