#pragma once

#include <optional>
#include <vector>

#include "checks/date_value.h"
#include "model/transaction.h"

namespace kexa {

class CKXDoc;
class PayNameList;

// The last steps of QIF and CSV import: the transactions a file gave that the import
// takes (see SelectImports) go into the target list at their date positions, their pay
// names are offered to the list without changing a known one, the next import date moves
// past the newest, the list's balances are recomputed and the view refills its grid. When
// none is taken, the message says why and nothing changes; what a file cut short
// (cutDate, see SelectImports) or a list without room left out is said too. A file with
// an amount an account cannot hold is refused whole with "The amount entered is invalid.".
void ImportIntoDocument(CKXDoc& doc, int target, std::vector<Transaction> read,
                        PayNameList& payNames, std::optional<DateValue> cutDate = std::nullopt);

}  // namespace kexa
