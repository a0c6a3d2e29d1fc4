#pragma once

#include <vector>

#include "model/transaction.h"
#include "values/date_value.h"

namespace kexa {

using TransactionList = std::vector<Transaction>;

// A list holds at most this many transactions.
inline constexpr int kListCapacity = 34500;

// Binary search of a list in date order. When a transaction has the date, found is set
// and the result is the position just past that date's group (afterGroup) or the first
// position of the group. Otherwise the result is -1 when date is before every
// transaction, the count when it is after every one, else the first later position.
int FindDatePosition(const TransactionList& list, DateValue date, bool afterGroup, bool& found);

// Where t goes in the list: after every earlier date and, within its own date, after the
// transactions of its kind. With creditsBeforeDebits a new credit passes back over the
// debits that end the day; without it a new debit passes back over the credits.
int InsertionIndex(const TransactionList& list, const Transaction& t, bool creditsBeforeDebits);

// The same two over any sequence of count transactions whose date and amount at a
// position dateAt(i) and amountAt(i) give.
template <class DateAt>
int EdgeOfDateGroup(int count, int mid, bool afterGroup, const DateAt& dateAt) {
  const DateValue date = dateAt(mid);
  if (afterGroup) {
    int n = mid + 1;
    while (n < count && dateAt(n) <= date) ++n;
    return n;
  }
  int n = mid - 1;
  while (n >= 0 && dateAt(n) >= date) --n;
  return n + 1;
}

template <class DateAt>
int FindDatePositionIn(int count, DateValue date, bool afterGroup, bool& found,
                       const DateAt& dateAt) {
  found = false;
  if (count == 0) return -1;
  int lo = 0;
  int hi = count - 1;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    const DateValue at = dateAt(mid);
    if (date == at) {
      found = true;
      return EdgeOfDateGroup(count, mid, afterGroup, dateAt);
    }
    if (date < at) {
      hi = mid - 1;
    } else {
      lo = mid + 1;
    }
  }
  if (hi < 0) return -1;
  return lo >= count ? count : lo;
}

template <class DateAt, class AmountAt>
int InsertionIndexIn(int count, DateValue date, Money amount, bool creditsBeforeDebits,
                     const DateAt& dateAt, const AmountAt& amountAt) {
  if (count == 0) return 0;
  bool found = false;
  const int idx = FindDatePositionIn(count, date, true, found, dateAt);
  if (!found) return idx < 0 ? 0 : idx;
  const bool credit = !amount.IsNegative();
  if (credit != creditsBeforeDebits) return idx;
  // Pass back over the run of the other kind that ends the day.
  auto otherKind = [&](int n) { return creditsBeforeDebits == amountAt(n).IsNegative(); };
  int n = idx - 1;
  while (n >= 0 && dateAt(n) == date && otherKind(n)) --n;
  return n + 1;
}

}  // namespace kexa
