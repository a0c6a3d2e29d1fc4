#include "interchange/imported_text.h"

#include "model/record_text.h"
#include "model/transaction.h"
#include "model/utf8.h"

namespace kexa {

namespace {

std::string SafeText(std::string_view value) {
  std::string text;
  text.reserve(value.size());
  AppendRecordSafe(text, value);
  return text;
}

void MakeSafe(std::string& text) { text = SafeText(text); }

void MakeSplitsSafe(SplitList& splits) {
  for (std::string* text : {&splits.category, &splits.subcategory, &splits.memo}) MakeSafe(*text);
  for (SplitItem& line : splits.items) {
    for (std::string* text : {&line.memo, &line.category, &line.subcategory}) MakeSafe(*text);
  }
}

}  // namespace

std::string ImportedText(std::string_view value, std::size_t limit) {
  return SafeText(Utf8Prefix(value, limit));
}

void MakeImportedTextsSafe(Transaction& transaction) {
  for (std::string* text : {&transaction.payee, &transaction.item, &transaction.memo,
                            &transaction.category, &transaction.subcategory}) {
    MakeSafe(*text);
  }
  // A list of fewer than two lines is not copied with the transaction, so it never lands.
  if (!transaction.HasSplits() || transaction.Splits()->items.size() < 2) return;
  SplitList splits = *transaction.Splits();
  MakeSplitsSafe(splits);
  if (splits != *transaction.Splits()) transaction.SetSplits(splits);
}

}  // namespace kexa
