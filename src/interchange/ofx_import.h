#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "contracts/list_kind.h"
#include "interchange/ofx_reader.h"
#include "model/transaction.h"

namespace kexa {

class CKXDoc;
class PayNameList;

// What the OFX import works with beside the document.
struct OfxImportParts {
  OfxReader* reader = nullptr;   // none: OFX import is not available
  std::string seenIdsPath;       // the file of the FITIDs imported; empty keeps none
  std::string accountId;         // the statement to import; empty: see ImportOfx
  bool askForStatement = false;  // without an account id, the person chooses
};

// The record as a transaction, as a QIF record gives one: the date posted, the amount as
// signed, the pay name from NAME (or MEMO when NAME is empty), the memo from MEMO, the
// item from CHECKNUM, each cut to its field's length; no pay name at all is "<no pay name>".
Transaction OfxTransaction(const OfxRecord& record);

// The statement with the account id; with no id, the first statement with transactions
// (else the first). None when the id names no statement or there is none.
std::optional<std::size_t> FindStatement(const OfxStatements& file, std::string_view accountId);

// The import of one statement, the step that follows the choice of a statement: its
// transactions whose FITID an earlier import of this account's list took, or that the
// list holds already (same date, amount and pay name), are skipped and counted; the rest
// are imported as a QIF file's are, and their FITIDs kept. Returns how many were taken.
std::size_t ImportOfxStatement(CKXDoc& doc, ListKind target, const OfxStatement& statement,
                               PayNameList& payNames, const std::string& seenIdsPath);

// File, Import, the OFX import into the register (target 0) or the bank list (target 1):
// the chosen file read, its statement chosen and imported. The statement is the one the
// parts name, else the one the person chooses when several have transactions and the
// parts ask, else the first with transactions.
void ImportOfx(CKXDoc& doc, ListKind target, PayNameList& payNames, const OfxImportParts& parts);

}  // namespace kexa
