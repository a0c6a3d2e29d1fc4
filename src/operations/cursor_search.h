#pragma once

#include "values/date_value.h"

namespace kexa {

class CKXDoc;

// Moves the active grid's cursor to the next (or previous) shown transaction that is not
// cleared; false, with the cursor left, when there is none before the end.
bool FindUncleared(CKXDoc& doc, bool forward);

// Moves the active grid's cursor to the lowest running balance among the selected rows,
// or from the current row to the end when one row is selected; the first of equal ones.
void LowestRunningBalance(CKXDoc& doc);

// Selects the rows of the active grid dated from..to; "There are no transactions with
// dates in the specified range." when there are none.
void SelectByDate(CKXDoc& doc, DateValue from, DateValue to);
// Select By Date: the range the date range dialog accepts.
void SelectByDateCommand(CKXDoc& doc);

}  // namespace kexa
