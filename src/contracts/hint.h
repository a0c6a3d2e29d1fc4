#pragma once

#include "contracts/list_kind.h"

namespace kexa {

// What changed in a document, as the document tells its view.
enum class UpdateCode : int {
  Reloaded = 0,         // document opened or rebuilt
  Cleared = 1,          // one or more transactions were cleared
  Uncleared = 2,        // a transaction was uncleared
  Inserted = 3,         // Hint(list, index)
  Changed = 4,          // Hint(list, index)
  BalancesChanged = 5,  // Hint(list, 0)
  RowsChanged = 6,      // Hint(list, first, last), row offsets
  RowsRemoved = 7,      // Hint(list, first, last), row offsets
  DeleteDone = 8,       // Hint(list, 0)
  LeaveRestricted = 9,  // a new transaction is about to be added
  ListReplaced = 10,    // Hint(list, 0), after an import
  Rebuild = 11,         // Hint(0, index to select, -1 keeps the current one)
  EndBatch = 12,
  StartBatch = 13,
};

// The list and rows an update concerns.
struct Hint {
  ListKind list = kRegisterList;
  int index = 0;
  int first = 0;
  int last = 0;

  static Hint At(ListKind list, int index) { return Hint{list, index, 0, 0}; }
  static Hint Range(ListKind list, int first, int last) { return Hint{list, 0, first, last}; }
};

}  // namespace kexa
