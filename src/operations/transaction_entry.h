#pragma once

#include "model/column_id.h"

namespace kexa {

class CKXDoc;
struct SharedValues;

// The commands that open the transaction dialog.

// Ctrl+T: a new transaction on the date last entered, the next check number offered.
void NewTransaction(CKXDoc& doc, SharedValues& shared);
// Edit, and Enter on a cell, with the field of that column: the split dialog instead for
// an expanded split line, and for a split transaction's amount.
void EditTransaction(CKXDoc& doc, int index, ColumnId column);
// Ctrl+U: a copy dated today, uncleared and not split, with the next check number when it
// is a numbered debit.
void DuplicateTransaction(CKXDoc& doc, int index, ColumnId column);

}  // namespace kexa
