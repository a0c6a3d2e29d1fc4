#include "interchange/summary_commands.h"

#include <optional>
#include <string>
#include <vector>

#include "contracts/document_view.h"
#include "contracts/settings.h"
#include "contracts/ui.h"
#include "contracts/wait_cursor.h"
#include "document/ckx_doc.h"
#include "interchange/category_summary.h"
#include "interchange/credit_debit_summary.h"
#include "interchange/summary_rows.h"
#include "interchange/summary_start_line.h"
#include "interchange/summary_texts.h"

namespace kexa {

namespace {

using SummaryText = std::string (*)(std::span<const Transaction* const>, const SummaryOptions&);
using StartingLine = std::optional<int> (*)(std::string_view, const Transaction*);

struct SummaryKind {
  SummaryText text;
  StartingLine startingLine;
  std::string_view title;
  std::string_view none;
};

const Transaction* RegisterTransaction(const CKXDoc& doc, int index) {
  return index >= 0 && index < doc.Count(kRegisterList) ? &doc.At(index, kRegisterList) : nullptr;
}

std::vector<const Transaction*> SummarisedRows(const CKXDoc& doc, DocumentView& view) {
  SummaryRowRange range =
      SummaryRows(view.GetSelectionFirst(kRegisterList), view.GetSelectionLast(kRegisterList),
                  view.GetRowCount(kRegisterList));
  std::vector<const Transaction*> rows;
  for (int offset = range.first; offset <= range.last; ++offset) {
    const Transaction* t = RegisterTransaction(doc, view.GetTransactionAt(kRegisterList, offset));
    if (t != nullptr) rows.push_back(t);
  }
  return rows;
}

void ShowSummary(const CKXDoc& doc, const SummaryKind& kind) {
  DocumentView* view = doc.View();
  if (view == nullptr) return;
  Ui& ui = doc.Context().ui;
  std::string text;
  {
    WaitCursor wait(ui);
    SummaryOptions options{doc.Context().settings.includeUncleared != 0, doc.SplitsExpanded()};
    text = kind.text(SummarisedRows(doc, *view), options);
  }
  if (text.empty()) {
    ui.ShowMessage(kind.none);
    return;
  }
  const Transaction* current = RegisterTransaction(doc, view->GetCurrentTransaction(kRegisterList));
  std::optional<int> line = kind.startingLine(text, current);
  ui.ShowResults(ResultsRequest{std::string(kind.title), std::move(text), line});
}

}  // namespace

void CategorySummary(const CKXDoc& doc) {
  ShowSummary(doc, {CategorySummaryText, CategoryStartingLine, kCategorySummaryTitle,
                    kNoCategorySummaryRows});
}

void CreditDebitSummary(const CKXDoc& doc) {
  ShowSummary(doc, {CreditDebitSummaryText, PayeeStartingLine, kCreditDebitSummaryTitle,
                    kNoCreditDebitSummaryRows});
}

}  // namespace kexa
