#pragma once

#include "model/date_position.h"

namespace kexa {

// Folds every expanded group of the list back into its split transaction; returns
// whether there was one. Only the group's own lines are removed, so a transaction placed
// among them since the expansion stays. track keeps pointing at the same transaction, or
// at the group's transaction when it pointed at one of the removed lines.
bool FoldAll(TransactionList& list, int& track);

}  // namespace kexa
