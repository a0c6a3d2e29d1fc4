#pragma once

#include "contracts/list_kind.h"
#include "values/date_value.h"

namespace kexa {

class CKXDoc;
struct SharedValues;

// Searches the shown transactions of a list in date order. Without last: the first
// shown transaction dated on or after date; with last: the position just past the last
// shown one dated on or before it. -1 when no shown transaction is dated before date,
// the count when every one is. found tells whether one has exactly that date.
int FindShownByDate(const CKXDoc& doc, ListKind list, DateValue date, bool last, bool& found);

// Moves the cursor of the active grid to the first transaction dated on or after date;
// without moveAnyway only when one has exactly that date. Returns whether one has.
bool GoToDate(CKXDoc& doc, DateValue date, bool moveAnyway);

// Ctrl+D: to the date the find-date dialog accepts (offering the last one, or today);
// a beep when no transaction has that date.
void FindDateCommand(CKXDoc& doc, SharedValues& shared);
// Ctrl+E: to the first transaction dated today; a beep when there is none.
void FirstTransactionToday(CKXDoc& doc);

}  // namespace kexa
