#include "interchange/imported_text.h"

#include <string>

#include "model/record_text.h"

namespace kexa {

namespace {

// True when a byte had to change.
bool MakeSafe(std::string& text) {
  bool changed = false;
  for (char& c : text) {
    const char safe = RecordSafeByte(c);
    changed |= safe != c;
    c = safe;
  }
  return changed;
}

void MakeSafe(Transaction& transaction) {
  for (std::string* text : {&transaction.payee, &transaction.item, &transaction.memo,
                            &transaction.category, &transaction.subcategory}) {
    MakeSafe(*text);
  }
  // A list of fewer than two lines is not copied with the transaction, so it never lands.
  if (!transaction.HasSplits() || transaction.Splits()->items.size() < 2) return;
  SplitList splits = *transaction.Splits();
  bool changed = false;
  for (std::string* text : {&splits.category, &splits.subcategory, &splits.memo}) {
    changed |= MakeSafe(*text);
  }
  for (SplitItem& line : splits.items) {
    for (std::string* text : {&line.memo, &line.category, &line.subcategory}) {
      changed |= MakeSafe(*text);
    }
  }
  if (changed) transaction.SetSplits(splits);
}

}  // namespace

void MakeImportedTextsSafe(std::span<Transaction> transactions) {
  for (Transaction& transaction : transactions) MakeSafe(transaction);
}

}  // namespace kexa
