#include "interchange/imported_text.h"

#include <algorithm>
#include <string>

#include "model/field_limits.h"
#include "model/stored_text.h"

namespace kexa {

namespace {

std::string PayeeText(std::string_view text) {
  std::string payee = StoredText(text, kPayeeLimit);
  std::replace(payee.begin(), payee.end(), '[', '(');
  std::replace(payee.begin(), payee.end(), ']', ')');
  return payee.empty() ? std::string("<no pay name>") : payee;
}

std::string CategoryText(std::string_view text, std::size_t limit) {
  return CleanCategoryName(StoredText(text, limit));
}

// A category and its subcategory, which stands only with a category.
void CleanCategory(std::string& category, std::string& subcategory) {
  category = CategoryText(category, kCategoryLimit);
  subcategory = category.empty() ? std::string() : CategoryText(subcategory, kSubcategoryLimit);
}

void CleanOwnTexts(Transaction& t) {
  t.payee = PayeeText(t.payee);
  t.item = StoredText(t.item, kItemLimit);
  t.memo = StoredText(t.memo, kMemoLimit);
  CleanCategory(t.category, t.subcategory);
}

// The values kept with the split lines become the transaction's own, which is what
// the account file writes for them.
void CleanSplits(Transaction& t) {
  if (!t.HasSplits()) return;
  SplitList splits = *t.Splits();
  splits.category = t.category;
  splits.subcategory = t.subcategory;
  splits.memo = t.memo;
  splits.total = t.amount;
  for (SplitItem& line : splits.items) {
    line.memo = StoredText(line.memo, kMemoLimit);
    CleanCategory(line.category, line.subcategory);
  }
  if (splits != *t.Splits()) t.SetSplits(splits);
}

}  // namespace

void CleanImportedTexts(std::span<Transaction> transactions) {
  for (Transaction& transaction : transactions) {
    if (transaction.HasSplits() && transaction.Splits()->items.size() < 2) {
      transaction.RemoveSplits(true);
    }
    CleanOwnTexts(transaction);
    CleanSplits(transaction);
  }
}

}  // namespace kexa
