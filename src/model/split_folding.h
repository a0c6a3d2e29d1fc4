#pragma once

#include <span>

#include "model/date_position.h"

namespace kexa {

// Replaces every split transaction of the list by one line per split item, in split
// order: line 0 is the transaction itself with the first item's values, the others copies
// without a split list. Each track keeps pointing at the same transaction. When the lines
// would not fit in a list, the list is folded again and false returned.
bool ExpandAll(TransactionList& list, std::span<int> tracks);
inline bool ExpandAll(TransactionList& list, int& track) { return ExpandAll(list, {&track, 1}); }

// Folds every expanded group of the list back into its split transaction; returns
// whether there was one. Only the group's own lines are removed, so a transaction placed
// among them since the expansion stays. Each track keeps pointing at the same
// transaction, or at the group's transaction when it pointed at one of the removed lines.
bool FoldAll(TransactionList& list, std::span<int> tracks);
inline bool FoldAll(TransactionList& list, int& track) { return FoldAll(list, {&track, 1}); }

}  // namespace kexa
