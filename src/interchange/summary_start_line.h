#pragma once

#include <optional>
#include <string_view>

#include "model/transaction.h"

namespace kexa {

// The line a summary opens on: the line of the current transaction's category group in
// the category summary, of its payee in the credit/debit summary. None when there is no
// current transaction (a null one), it has no category or payee, or its line is not in
// the text. Names are found in their exact letter case.
std::optional<int> CategoryStartingLine(std::string_view text, const Transaction* current);
std::optional<int> PayeeStartingLine(std::string_view text, const Transaction* current);

}  // namespace kexa
