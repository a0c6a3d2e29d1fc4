#pragma once

#include <vector>

#include "interchange/import_selection.h"
#include "model/transaction.h"

namespace kexa {

class CKXDoc;
class PayNameList;

// What an import into the target list of the document takes (see SelectImports).
ImportSelection SelectDocumentImports(const CKXDoc& doc, int target, std::vector<Transaction> read);

// The last steps of QIF and CSV import: the transactions a file gave that the import
// takes (see SelectImports) go into the target list at their date positions, their pay
// names are offered to the list without changing a known one, the next import date moves
// past the newest, the list's balances are recomputed and the view refills its grid. When
// none is taken, the message says why and nothing changes.
void ImportIntoDocument(CKXDoc& doc, int target, std::vector<Transaction> read,
                        PayNameList& payNames);

}  // namespace kexa
