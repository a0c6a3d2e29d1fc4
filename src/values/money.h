#pragma once

#include <compare>
#include <iosfwd>

#include "values/cents.h"

namespace kexa {

// An amount of money as a whole number of cents. It never mixes with a double: a double
// becomes money through MoneyOf and money a double through AmountOf, each at the edge
// where the text or the arithmetic of doubles is.
class Money {
 public:
  constexpr Money() = default;
  constexpr explicit Money(Cents cents) : cents_(cents) {}

  constexpr Cents InCents() const { return cents_; }
  constexpr bool IsZero() const { return cents_ == 0; }
  constexpr bool IsNegative() const { return cents_ < 0; }

  constexpr Money operator-() const { return Money(-cents_); }
  constexpr Money& operator+=(Money other) {
    cents_ += other.cents_;
    return *this;
  }
  constexpr Money& operator-=(Money other) {
    cents_ -= other.cents_;
    return *this;
  }
  friend constexpr Money operator+(Money a, Money b) { return a += b; }
  friend constexpr Money operator-(Money a, Money b) { return a -= b; }
  friend constexpr auto operator<=>(Money, Money) = default;

 private:
  Cents cents_ = 0;
};

constexpr Money Abs(Money money) { return money.IsNegative() ? -money : money; }

// Written as AmountText writes it, "-12.34".
std::ostream& operator<<(std::ostream& out, Money money);

// Whether the money is an amount an account holds: below the bound either way.
constexpr bool IsAmountInRange(Money money) {
  return money.InCents() > -kCentsLimit && money.InCents() < kCentsLimit;
}

// The money "%.2f" writes the amount as (see ToCents).
inline Money MoneyOf(double amount) { return Money(ToCents(amount)); }
// The amount of the money, which "%.2f" writes back as the same cents.
inline double AmountOf(Money money) { return FromCents(money.InCents()); }

namespace detail {
consteval Cents LiteralCents(const char* text) {
  Cents cents = 0;
  int decimals = -1;
  for (; *text != '\0'; ++text) {
    if (*text == '\'') continue;
    if (*text == '.') {
      decimals = 0;
      continue;
    }
    if (*text < '0' || *text > '9' || decimals == 2) throw "not an amount in cents";
    cents = cents * 10 + (*text - '0');
    if (decimals >= 0) ++decimals;
  }
  for (decimals = decimals < 0 ? 0 : decimals; decimals < 2; ++decimals) cents *= 10;
  return cents;
}
}  // namespace detail

// 12.34_money is 1234 cents; -12.34_money is its negative.
consteval Money operator""_money(const char* text) { return Money(detail::LiteralCents(text)); }

}  // namespace kexa
