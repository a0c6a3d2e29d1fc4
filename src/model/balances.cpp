#include "model/balances.h"

namespace kexa {

void WriteRunningBalances(TransactionList& list, Cents start) {
  Cents sum = start;
  for (Transaction& t : list) {
    if (t.shown != 1) continue;
    sum += t.amount.InCents();
    t.balance = Money(sum);
  }
}

BalanceSums SumBalances(const TransactionList& list) {
  BalanceSums sums;
  for (const Transaction& t : list) {
    const Cents cents = t.amount.InCents();
    sums.total += cents;
    if (t.IsCleared()) sums.cleared += cents;
  }
  return sums;
}

}  // namespace kexa
