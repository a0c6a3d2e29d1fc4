#include "interchange/import_selection.h"

#include <algorithm>

#include "interchange/imported_text.h"

namespace kexa {

namespace {

bool InRange(const Transaction& t, DateValue nextImport) {
  return t.date >= nextImport && t.date <= kLastValidDate;
}

// The first date not taken when only room transactions fit: the days before it hold at
// most room of those in range.
DateValue FirstDayThatDoesNotFit(const std::vector<Transaction>& read, DateValue nextImport,
                                 DateValue before, std::size_t room) {
  std::vector<DateValue> dates;
  for (const Transaction& t : read) {
    if (InRange(t, nextImport) && t.date < before) dates.push_back(t.date);
  }
  if (dates.size() <= room) return before;
  std::nth_element(dates.begin(), dates.begin() + static_cast<std::ptrdiff_t>(room), dates.end());
  return dates[room];
}

}  // namespace

ImportSelection SelectImports(std::vector<Transaction> read, DateValue nextImport, std::size_t room,
                              ListKind target, std::optional<DateValue> cutDate) {
  ImportSelection selection;
  selection.cut = cutDate.has_value();
  const DateValue noLimit = NextDay(kLastValidDate);
  const DateValue cut = cutDate.value_or(noLimit);
  const DateValue before = FirstDayThatDoesNotFit(read, nextImport, cut, room);
  selection.listFull = before < cut;
  std::size_t taken = 0;
  DateValue latest = nextImport;
  for (Transaction& transaction : read) {
    if (!InRange(transaction, nextImport)) continue;
    if (transaction.date >= before) {
      ++selection.left;
      continue;
    }
    transaction.bank = ListNumber(target);
    latest = std::max(latest, transaction.date);
    if (&read[taken] != &transaction) read[taken] = std::move(transaction);
    ++taken;
  }
  read.resize(taken);
  CleanImportedTexts(read);
  selection.taken = std::move(read);
  // The day after the last valid date could not be stored: the import date stays on it.
  selection.nextImport = taken == 0 ? nextImport : std::min(NextDay(latest), kLastValidDate);
  return selection;
}

}  // namespace kexa
