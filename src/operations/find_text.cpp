#include "operations/find_text.h"

#include <algorithm>
#include <string>
#include <vector>

#include "contracts/document_view.h"
#include "contracts/settings.h"
#include "contracts/shared_values.h"
#include "contracts/ui.h"
#include "document/ckx_doc.h"
#include "operations/folded_text.h"

namespace kexa {

namespace {

// The text of one column, as the row text has it.
bool ColumnHolds(const Transaction& t, ColumnId column, const FoldedText& text,
                 const Calendar& calendar) {
  switch (column) {
    case ColumnId::PayName:
      return text.FoundIn(t.payee);
    case ColumnId::Item:
      return text.FoundIn(t.item);
    case ColumnId::Memo:
      return text.FoundIn(t.memo);
    case ColumnId::Category:
      return text.FoundIn(t.category);
    case ColumnId::Subcategory:
      return text.FoundIn(t.subcategory);
    default:
      return text.FoundIn(t.ColumnText(column, calendar));
  }
}

class TextSearch {
 public:
  TextSearch(CKXDoc& doc, std::string_view text, bool forward)
      : doc_(doc),
        view_(*doc.View()),
        list_(view_.GetActiveList()),
        columns_(doc.Context().settings.columnLayout.VisibleColumns()),
        text_(text),
        forward_(forward) {}

  bool Run() {
    const int count = doc_.Count(list_);
    const int n = static_cast<int>(columns_.size());
    int t = view_.GetCurrentTransaction(list_);
    if (t < 0) t = count;
    int c = view_.GetColumn(list_);
    if (forward_) {
      if (++c >= n) {
        t = std::min(t + 1, count);
        c = 0;
      }
    } else {
      t = std::min(t, count - 1);
      if (c > 0) {
        --c;
      } else {
        t = std::max(t - 1, -1);
        c = n - 1;
      }
    }
    for (; forward_ ? t < count : t > -1; t += forward_ ? 1 : -1) {
      if (doc_.At(t, list_).shown == 1 && FoundFrom(t, c)) return true;
      c = forward_ ? 0 : n - 1;
    }
    return false;
  }

 private:
  bool FoundFrom(int t, int c) {
    const Transaction& transaction = doc_.At(t, list_);
    const int n = static_cast<int>(columns_.size());
    for (; c >= 0 && c < n; c += forward_ ? 1 : -1) {
      if (!ColumnHolds(transaction, columns_[c], text_, doc_.Context().calendar)) continue;
      view_.SelectTransaction(list_, t);
      view_.SetColumn(list_, c);
      return true;
    }
    return false;
  }

  CKXDoc& doc_;
  DocumentView& view_;
  ListKind list_;
  const std::vector<ColumnId>& columns_;
  FoldedText text_;
  bool forward_;
};

void ReportNotFound(CKXDoc& doc, const std::string& text) {
  doc.Context().ui.ShowMessage("Unable to find '" + text + "'");
}

}  // namespace

bool FindText(CKXDoc& doc, std::string_view text, bool forward) {
  if (!doc.View()) return false;
  return TextSearch(doc, text, forward).Run();
}

void FindTextCommand(CKXDoc& doc, SharedValues& shared) {
  const FindDialogResult result = doc.Context().ui.ShowFindDialog(shared.lastFindText);
  if (result.button == FindButton::Cancel) return;
  shared.lastFindText = result.text;
  if (!FindText(doc, result.text, result.button == FindButton::FindNext)) {
    ReportNotFound(doc, result.text);
  }
}

void FindAgain(CKXDoc& doc, SharedValues& shared, bool forward) {
  if (shared.lastFindText.empty()) return FindTextCommand(doc, shared);
  if (!FindText(doc, shared.lastFindText, forward)) doc.Context().ui.Beep();
}

}  // namespace kexa
