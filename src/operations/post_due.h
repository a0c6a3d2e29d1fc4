#pragma once

#include "values/date_value.h"

namespace kexa {

class CKXDoc;
class MainFramePost;

// Posts, in date order, every occurrence of the register's recurring series whose date
// less its advance days is not after through (0: today; never after 31 December 2037).
// Only the new transactions stay shown; with announce the view rebuilds the register on
// the first of them. Returns how many were posted.
int PostDue(CKXDoc& doc, bool announce, DateValue through, MainFramePost& frame);
// The same; track keeps pointing at the same register transaction.
int PostDue(CKXDoc& doc, bool announce, DateValue through, MainFramePost& frame, int& track);

// Opening an account's file posts what is due through the date (0: today), without an
// update of the view.
void PostDueWhenOpened(CKXDoc& doc, MainFramePost& frame, DateValue through = DateValue());

}  // namespace kexa
