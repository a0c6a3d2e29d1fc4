#pragma once

#include "model/date_position.h"
#include "values/cents.h"

namespace kexa {

// Writes the running balance of every shown transaction, in list order, from start;
// hidden transactions keep theirs. Summed in cents, so each balance is the exact sum of
// the amounts as they are written.
void WriteRunningBalances(TransactionList& list, Cents start);

struct BalanceSums {
  Cents cleared = 0;
  Cents total = 0;
};

// The sums of every amount and of the cleared ones, shown or not.
BalanceSums SumBalances(const TransactionList& list);

}  // namespace kexa
