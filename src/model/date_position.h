#pragma once

#include <vector>

#include "checks/date_value.h"
#include "model/transaction.h"

namespace kexa {

using TransactionList = std::vector<Transaction>;

// Binary search of a list in date order. When a transaction has the date, found is set
// and the result is the position just past that date's group (afterGroup) or the first
// position of the group. Otherwise the result is -1 when date is before every
// transaction, the count when it is after every one, else the first later position.
int FindDatePosition(const TransactionList& list, DateValue date, bool afterGroup, bool& found);

// Where t goes in the list: after every earlier date and, within its own date, after the
// transactions of its kind. With creditsBeforeDebits a new credit passes back over the
// debits that end the day; without it a new debit passes back over the credits.
int InsertionIndex(const TransactionList& list, const Transaction& t, bool creditsBeforeDebits);

}  // namespace kexa
