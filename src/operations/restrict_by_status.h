#pragma once

namespace kexa {

class CKXDoc;

// Restrictions of the register by status marks. Each only hides: it looks at the shown
// transactions, and returns false, doing nothing, when none of them has the mark asked
// for. When it ran the view is rebuilt (code 11, keeping the current transaction).
bool RestrictToRecurring(CKXDoc& doc);
bool RestrictToCleared(CKXDoc& doc, bool cleared);
// The lines of an expanded split stay with the split transactions.
bool RestrictToSplit(CKXDoc& doc);

}  // namespace kexa
