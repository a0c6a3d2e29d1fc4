#include "values/cents.h"

#include <cmath>

namespace kexa {

Cents ToCents(double amount) {
  if (std::isnan(amount)) return 0;
  constexpr double kLimit = static_cast<double>(kCentsLimit);
  const double product = amount * 100.0;
  if (product >= kLimit) return kCentsLimit;
  if (product <= -kLimit) return -kCentsLimit;
  // product + error is the exact value; the error only matters when product is a half.
  const double error = std::fma(amount, 100.0, -product);
  const double whole = std::floor(product);
  const double fraction = product - whole;
  bool up = fraction > 0.5;
  if (fraction == 0.5) {
    up = error > 0 || (error == 0 && std::fmod(whole, 2.0) != 0);
  }
  return static_cast<Cents>(whole) + (up ? 1 : 0);
}

bool IsAmountInRange(double amount) {
  return std::isfinite(amount) && std::fabs(amount) * 100.0 < static_cast<double>(kCentsLimit);
}

double FromCents(Cents cents) { return static_cast<double>(cents) / 100.0; }

}  // namespace kexa
