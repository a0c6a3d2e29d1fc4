#pragma once

#include <vector>

#include "model/date_position.h"

namespace kexa {

// Inserts the added transactions into a list in date order, leaving the list as
// inserting each in turn at its InsertionIndex would, but in one pass over the list, so
// that a file in reverse date order costs no more than one in date order.
void InsertInDateOrder(TransactionList& list, std::vector<Transaction> added,
                       bool creditsBeforeDebits);

}  // namespace kexa
