#include "interchange/category_summary.h"

#include <map>

#include "interchange/summary_figures.h"
#include "interchange/summary_texts.h"
#include "model/field_limits.h"
#include "values/case_fold.h"
#include "values/utf8.h"

namespace kexa {

namespace {

struct CategoryLine {
  SummaryFigures figures;
  std::string category;
  std::string subcategory;  // empty on the line of the whole category
};

// Keyed by the folded names, so both maps keep the order of names without regard to case.
struct CategoryGroup {
  CategoryLine whole;
  std::map<std::string, CategoryLine> subcategories;
};

class CategoryCounter {
 public:
  void Add(Money amount, std::string_view category, std::string_view subcategory) {
    category = Utf8Prefix(category, kCategoryLimit);
    auto [group, isNew] = groups_.try_emplace(FoldCase(category));
    if (isNew) group->second.whole.category = category;
    group->second.whole.figures.Add(amount);
    subcategory = subcategory.empty() ? kNoSubcategory : Utf8Prefix(subcategory, kSubcategoryLimit);
    auto [line, isNewLine] = group->second.subcategories.try_emplace(FoldCase(subcategory));
    if (isNewLine) line->second = CategoryLine{{}, std::string(category), std::string(subcategory)};
    line->second.figures.Add(amount);
  }

  void Count(const Transaction& transaction, bool splitsExpanded) {
    if (splitsExpanded || !transaction.HasSplits()) {
      if (transaction.category.empty()) return;
      Add(Abs(transaction.amount), transaction.category, transaction.subcategory);
      return;
    }
    for (const SplitItem& line : transaction.Splits()->items) {
      Add(Abs(line.amount), line.category, line.subcategory);
    }
  }

  std::string Text() const {
    std::string text;
    for (const auto& [key, group] : groups_) {
      if (!text.empty()) text += "\r\n";
      // Every amount counts in the whole category and in one subcategory, so a category
      // with one subcategory has the same figures twice; it shows once.
      if (group.subcategories.size() > 1) AppendLine(text, group.whole);
      for (const auto& [subkey, line] : group.subcategories) AppendLine(text, line);
    }
    return text;
  }

 private:
  static void AppendLine(std::string& text, const CategoryLine& line) {
    text += line.category;
    text += ':';
    text += line.subcategory;
    AppendFigures(text, line.figures);
  }

  std::map<std::string, CategoryGroup> groups_;
};

}  // namespace

std::string CategorySummaryText(std::span<const Transaction* const> rows,
                                const SummaryOptions& options) {
  CategoryCounter counter;
  for (const Transaction* transaction : rows) {
    if (CountsInSummary(*transaction, options)) counter.Count(*transaction, options.splitsExpanded);
  }
  return counter.Text();
}

}  // namespace kexa
