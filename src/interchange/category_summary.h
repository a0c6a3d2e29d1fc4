#pragma once

#include <span>
#include <string>

#include "interchange/summary_options.h"
#include "model/transaction.h"

namespace kexa {

// The category summary of the summarised rows: per category and per subcategory within
// it, in order of name without regard to letter case, the total, lowest, highest and
// average of the absolute amounts and how many there are. A category whose amounts all
// have one subcategory shows as that one line. Lines end in CR LF; empty when no amount
// was counted.
std::string CategorySummaryText(std::span<const Transaction* const> rows,
                                const SummaryOptions& options);

}  // namespace kexa
