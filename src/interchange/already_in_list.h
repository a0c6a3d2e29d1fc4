#pragma once

#include <cstddef>
#include <vector>

#include "model/transaction.h"

namespace kexa {

// Takes out of `read` every transaction that the list already holds: the same date, the
// same amount to the cent and the same pay name. Each transaction of the list answers for
// one read transaction only, so two equal payments of one day in a file are both kept
// when the list holds only one of them. Returns how many were taken out; the others keep
// their order.
std::size_t DropAlreadyInList(std::vector<Transaction>& read, const std::vector<Transaction>& list);

}  // namespace kexa
