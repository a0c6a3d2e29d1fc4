#pragma once

#include "model/transaction.h"

namespace kexa {

// What decides which amounts of the summarised rows a summary counts.
struct SummaryOptions {
  bool includeUncleared = false;  // the setting; otherwise only cleared transactions count
  bool splitsExpanded = false;    // each split line is a row of its own
};

inline bool CountsInSummary(const Transaction& transaction, const SummaryOptions& options) {
  return options.includeUncleared || transaction.IsCleared();
}

}  // namespace kexa
