#include "model/date_position.h"

namespace kexa {

namespace {

int Count(const TransactionList& list) { return static_cast<int>(list.size()); }

int EdgeOfGroup(const TransactionList& list, int mid, bool afterGroup) {
  const DateValue date = list[mid].date;
  if (afterGroup) {
    int n = mid + 1;
    while (n < Count(list) && list[n].date <= date) ++n;
    return n;
  }
  int n = mid - 1;
  while (n >= 0 && list[n].date >= date) --n;
  return n + 1;
}

}  // namespace

int FindDatePosition(const TransactionList& list, DateValue date, bool afterGroup, bool& found) {
  found = false;
  if (list.empty()) return -1;
  int lo = 0;
  int hi = Count(list) - 1;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    if (date == list[mid].date) {
      found = true;
      return EdgeOfGroup(list, mid, afterGroup);
    }
    if (date < list[mid].date) {
      hi = mid - 1;
    } else {
      lo = mid + 1;
    }
  }
  if (hi < 0) return -1;
  return lo >= Count(list) ? Count(list) : lo;
}

int InsertionIndex(const TransactionList& list, const Transaction& t, bool creditsBeforeDebits) {
  if (list.empty()) return 0;
  bool found = false;
  const int idx = FindDatePosition(list, t.date, true, found);
  if (!found) return idx < 0 ? 0 : idx;
  const bool credit = t.amount >= 0;
  if (credit != creditsBeforeDebits) return idx;
  // Pass back over the run of the other kind that ends the day.
  auto otherKind = [creditsBeforeDebits](const Transaction& x) {
    return creditsBeforeDebits ? x.amount < 0 : x.amount >= 0;
  };
  int n = idx - 1;
  while (n >= 0 && list[n].date == t.date && otherKind(list[n])) --n;
  return n + 1;
}

}  // namespace kexa
