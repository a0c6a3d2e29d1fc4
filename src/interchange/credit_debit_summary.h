#pragma once

#include <span>
#include <string>

#include "interchange/summary_options.h"
#include "model/transaction.h"

namespace kexa {

// The credit/debit summary of the summarised rows: the credits per payer and the debits
// per payee, in order of name without regard to letter case, each with the total, lowest,
// highest and average of the absolute amounts and how many there are, then the two grand
// totals. Rows without a pay name are left out. Lines end in CR LF; empty when no
// transaction was counted.
std::string CreditDebitSummaryText(std::span<const Transaction* const> rows,
                                   const SummaryOptions& options);

}  // namespace kexa
