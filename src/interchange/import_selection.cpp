#include "interchange/import_selection.h"

#include <algorithm>

#include "interchange/imported_text.h"

namespace kexa {

ImportSelection SelectImports(std::vector<Transaction> read, DateValue nextImport, std::size_t room,
                              int target) {
  ImportSelection selection;
  DateValue latest = nextImport;
  for (Transaction& transaction : read) {
    if (transaction.date < nextImport) continue;
    if (selection.taken.size() == room) {
      selection.listFull = true;
      break;
    }
    transaction.bank = target == 1 ? 1 : 0;
    MakeImportedTextsSafe(transaction);
    latest = std::max(latest, transaction.date);
    selection.taken.push_back(std::move(transaction));
  }
  selection.nextImport = selection.taken.empty() ? nextImport : NextDay(latest);
  return selection;
}

}  // namespace kexa
