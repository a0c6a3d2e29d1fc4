#include "operations/post_occurrence.h"

#include "document/ckx_doc.h"
#include "model/recurrence.h"
#include "model/transaction.h"
#include "operations/recurrence_dates.h"
#include "values/c_numbers.h"

namespace kexa {

Transaction MakeOccurrence(Transaction& t, DateValue date) {
  Transaction c = t;
  c.RemoveSplits(true);
  c.memo.clear();
  c.date = date;
  c.SetCleared(false);
  t.SetRecurType(kRecurOff);
  if (c.amount.IsNegative() && LeadingWholeNumber(c.item) != 0) c.item.clear();
  // The next occurrence counts from the unshifted date; from t's own date while it has none.
  if (c.recurType == kRecurEveryXDays) c.actualDay = static_cast<DateValue>(NextUnshiftedDay(t));
  return c;
}

int PostOccurrence(CKXDoc& doc, int index, DateValue date) {
  return doc.Insert(kRegisterList, MakeOccurrence(doc.At(index, kRegisterList), date));
}

}  // namespace kexa
