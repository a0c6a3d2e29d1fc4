#include "operations/restrict_by_date.h"

#include <algorithm>
#include <limits>

#include "contracts/ui.h"
#include "document/ckx_doc.h"
#include "model/document_messages.h"
#include "operations/go_to_date.h"
#include "operations/recurrence_dates.h"
#include "operations/shown_flags.h"
#include "values/calendar.h"

namespace kexa {

namespace {

// The date value of a date; a date too late for one gives the latest value, which no
// transaction reaches.
DateValue DateOf(int year, int month, int day) {
  return static_cast<DateValue>(std::min<std::int64_t>(SecondsOfDate(year, month, day),
                                                       std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

bool RestrictByDate(CKXDoc& doc, DateValue from, DateValue to) {
  bool found = false;
  const int first = FindShownByDate(doc, kRegisterList, from, false, found);
  const int end = FindShownByDate(doc, kRegisterList, to, true, found);
  const int count = doc.Count(kRegisterList);
  if (first == count || end == 0 || first == end) {
    doc.Context().ui.ShowMessage(kNoDatesInRange);
    return false;
  }
  for (int i = 0; i < count; ++i) {
    if ((i < first || i >= end) && doc.At(i, kRegisterList).shown != 0) HideTransaction(doc, i);
  }
  RebuildRestricted(doc);
  return true;
}

bool RestrictToYear(CKXDoc& doc, int year) {
  if (year < kFirstValidYear || year > kLastValidYear + 1) return false;
  return RestrictByDate(doc, DateOf(year, 1, 1), DateOf(year, 12, 31));
}

bool RestrictToMonth(CKXDoc& doc, int k) {
  const CivilDate today = CivilOfDate(doc.Context().calendar.Today());
  int year = today.year;
  int month = today.month + k;
  if (month < 1) {
    month += 12;
    --year;
  } else if (month > 12) {
    month -= 12;
    ++year;
  }
  return RestrictByDate(doc, DateOf(year, month, 1), DateOf(year, month, DaysInMonth(month, year)));
}

void RestrictByDateCommand(CKXDoc& doc) {
  DateValue from;
  DateValue to;
  if (AskDateRange(doc, from, to)) RestrictByDate(doc, from, to);
}

bool AskDateRange(CKXDoc& doc, DateValue& from, DateValue& to) {
  const std::optional<DateRangeTexts> range = doc.Context().ui.ShowDateRangeDialog();
  if (!range) return false;
  const Calendar& calendar = doc.Context().calendar;
  from = calendar.ParseDate(range->start);
  to = calendar.ParseDate(range->end);
  return true;
}

}  // namespace kexa
