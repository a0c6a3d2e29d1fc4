#pragma once

#include "values/date_value.h"

namespace kexa {

class CKXDoc;

// Hides the shown register transactions dated outside from..to and rebuilds the view;
// "There are no transactions with dates in the specified range." and false when no
// shown transaction is dated inside it.
bool RestrictByDate(CKXDoc& doc, DateValue from, DateValue to);
// The year y (1970 to 2038), and the month k months from the current one.
bool RestrictToYear(CKXDoc& doc, int year);
bool RestrictToMonth(CKXDoc& doc, int k);
// By Date: the range the date range dialog accepts.
void RestrictByDateCommand(CKXDoc& doc);

// The date range dialog; false when it was cancelled.
bool AskDateRange(CKXDoc& doc, DateValue& from, DateValue& to);

}  // namespace kexa
