#include "interchange/imported_text.h"

#include <string>

#include "model/record_text.h"

namespace kexa {

namespace {

// Makes texts safe through one scratch text, so safe texts cost no allocation.
class SafeTexts {
 public:
  void Make(std::string& text) {
    scratch_.clear();
    AppendRecordSafe(scratch_, text);
    if (scratch_ != text) text.swap(scratch_);
  }

  void Make(Transaction& transaction) {
    for (std::string* text : {&transaction.payee, &transaction.item, &transaction.memo,
                              &transaction.category, &transaction.subcategory}) {
      Make(*text);
    }
    // A list of fewer than two lines is not copied with the transaction, so it never lands.
    if (!transaction.HasSplits() || transaction.Splits()->items.size() < 2) return;
    SplitList splits = *transaction.Splits();
    for (std::string* text : {&splits.category, &splits.subcategory, &splits.memo}) Make(*text);
    for (SplitItem& line : splits.items) {
      for (std::string* text : {&line.memo, &line.category, &line.subcategory}) Make(*text);
    }
    if (splits != *transaction.Splits()) transaction.SetSplits(splits);
  }

 private:
  std::string scratch_;
};

}  // namespace

void MakeImportedTextsSafe(std::span<Transaction> transactions) {
  SafeTexts texts;
  for (Transaction& transaction : transactions) texts.Make(transaction);
}

}  // namespace kexa
