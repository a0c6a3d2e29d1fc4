#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "contracts/list_kind.h"
#include "interchange/import_selection.h"
#include "model/transaction.h"
#include "values/date_value.h"

namespace kexa {

class CKXDoc;
class PayNameList;

// What an import into the target list of the document takes (see SelectImports).
ImportSelection SelectDocumentImports(const CKXDoc& doc, ListKind target,
                                      std::vector<Transaction> read);

// Transactions an import leaves out because the target list holds them already.
struct AlreadyInList {
  // Leave out those the list holds with the same date, amount and pay name.
  bool dropMatches = false;
  // How many the caller has left out already.
  std::size_t skipped = 0;
};

// Takes out of `read` what an import that leaves out those already in the target list
// (AlreadyInList::dropMatches) would not take: those dated before the next import date
// or past the last valid date, and, with their texts cleaned as they would be stored,
// those the list holds already. Returns how many the list held.
std::size_t DropAlreadyInDocument(const CKXDoc& doc, ListKind list, std::vector<Transaction>& read);

// "1 transaction already in the list was skipped." and its plural.
std::string AlreadyInListText(std::size_t count);

// The last steps of QIF, CSV and OFX import: the transactions a file gave that the
// import takes (see SelectImports), less those already in the list, go into the target
// list at their date positions, their pay names are offered to the list without changing
// a known one, the next import date moves past the newest, the list's balances are
// recomputed and the view refills its grid. When none is taken, the message says why and
// nothing changes; what a file cut short (cutDate, see SelectImports) or a list without
// room left out is said too, and a count of those already in the list either way. A file
// with an amount an account cannot hold is refused whole with "The amount entered is
// invalid.". Returns how many were taken.
std::size_t ImportIntoDocument(CKXDoc& doc, ListKind target, std::vector<Transaction> read,
                               PayNameList& payNames, AlreadyInList already = {},
                               std::optional<DateValue> cutDate = std::nullopt);

}  // namespace kexa
