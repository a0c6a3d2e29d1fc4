#include "interchange/import_selection.h"

#include <algorithm>

#include "interchange/imported_text.h"

namespace kexa {

ImportSelection SelectImports(std::vector<Transaction> read, DateValue nextImport, std::size_t room,
                              int target) {
  ImportSelection selection;
  std::size_t taken = 0;
  DateValue latest = nextImport;
  for (Transaction& transaction : read) {
    if (transaction.date < nextImport || transaction.date > kLastValidDate) continue;
    if (taken == room) {
      selection.listFull = true;
      break;
    }
    transaction.bank = target == 1 ? 1 : 0;
    latest = std::max(latest, transaction.date);
    if (&read[taken] != &transaction) read[taken] = std::move(transaction);
    ++taken;
  }
  read.resize(taken);
  MakeImportedTextsSafe(read);
  selection.taken = std::move(read);
  // The day after the last valid date could not be stored: the import date stays on it.
  selection.nextImport = taken == 0 ? nextImport : std::min(NextDay(latest), kLastValidDate);
  return selection;
}

}  // namespace kexa
