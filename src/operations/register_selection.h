#pragma once

#include "contracts/list_kind.h"

namespace kexa {

class CKXDoc;
class Transaction;

// What the commands ask the view about the register grid. Without a view there is no
// current transaction and no selection.

// The register transaction of the current row; -1 on a blank row.
int CurrentRegisterTransaction(CKXDoc& doc);
// The transaction of a row offset of a list's grid; -1 for a row without one.
int TransactionAtRow(CKXDoc& doc, ListKind list, int offset);
// The register grid is active and its selection is one row, at offset row.
bool SingleRegisterRow(CKXDoc& doc, int& row);
// A line of an expanded split transaction.
bool IsExpandedLine(const Transaction& t);

}  // namespace kexa
