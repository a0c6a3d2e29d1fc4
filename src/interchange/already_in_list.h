#pragma once

#include <cstddef>
#include <vector>

#include "model/transaction.h"

namespace kexa {

// For each read transaction, whether the list already holds it: the same date, the same
// amount to the cent and the same pay name. Each transaction of the list answers for one
// read transaction only, so of two equal payments of one day in a file only one is
// flagged when the list holds one of them.
std::vector<bool> AlreadyInListFlags(const std::vector<Transaction>& read,
                                     const std::vector<Transaction>& list);

// Takes out of `read` every transaction flagged by AlreadyInListFlags. Returns how many
// were taken out; the others keep their order.
std::size_t DropAlreadyInList(std::vector<Transaction>& read, const std::vector<Transaction>& list);

}  // namespace kexa
