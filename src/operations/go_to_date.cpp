#include "operations/go_to_date.h"

#include "contracts/document_view.h"
#include "contracts/shared_values.h"
#include "contracts/ui.h"
#include "document/ckx_doc.h"
#include "values/calendar.h"

namespace kexa {

namespace {

// Just past the last shown transaction of the date group that starts at first.
int PastShownGroup(const TransactionList& list, int first) {
  int end = first;
  while (end < static_cast<int>(list.size()) && list[end].date == list[first].date) ++end;
  int shown = end - 1;
  while (shown >= 0 && list[shown].shown != 1) --shown;
  return shown + 1;
}

int FirstShownFrom(const TransactionList& list, int from) {
  for (int i = from; i < static_cast<int>(list.size()); ++i) {
    if (list[i].shown == 1) return i;
  }
  return from;
}

}  // namespace

int FindShownByDate(const CKXDoc& doc, ListKind list, DateValue date, bool last, bool& found) {
  found = false;
  const TransactionList& transactions = doc.List(list);
  const int count = static_cast<int>(transactions.size());
  int after = -1;
  for (int i = 0; i < count; ++i) {
    const Transaction& t = transactions[i];
    if (t.shown != 1) continue;
    if (t.date > date) break;
    if (t.date < date) {
      after = i + 1;
      continue;
    }
    found = true;
    return last ? PastShownGroup(transactions, i) : i;
  }
  if (after == -1) return -1;
  if (after == count) return count;
  return FirstShownFrom(transactions, after);
}

bool GoToDate(CKXDoc& doc, DateValue date, bool moveAnyway) {
  DocumentView* view = doc.View();
  if (!view) return false;
  const ListKind list = view->GetActiveList();
  if (doc.Count(list) == 0) return false;
  bool found = false;
  const int index = FindShownByDate(doc, list, date, false, found);
  if (!found && !moveAnyway) return false;
  if (index == -1) {
    view->SelectOffset(list, 0);
  } else if (index == doc.Count(list)) {
    const int rows = view->GetRowCount(list);
    if (rows == 0) return found;
    view->SelectOffset(list, rows - 1);
  } else {
    view->SelectTransaction(list, index);
  }
  return found;
}

void FindDateCommand(CKXDoc& doc, SharedValues& shared) {
  const Calendar& calendar = doc.Context().calendar;
  const DateValue offered = !shared.lastGoToDate.IsNone() ? shared.lastGoToDate : calendar.Today();
  const std::optional<std::string> text =
      doc.Context().ui.ShowFindDateDialog(FindDateRequest{calendar.FormatDate(offered), ""});
  if (!text) return;
  const DateValue date = calendar.ParseDate(*text);
  if (!GoToDate(doc, date, true)) doc.Context().ui.Beep();
  shared.lastGoToDate = date;
}

void FirstTransactionToday(CKXDoc& doc) {
  if (!GoToDate(doc, doc.Context().calendar.Today(), true)) doc.Context().ui.Beep();
}

}  // namespace kexa
