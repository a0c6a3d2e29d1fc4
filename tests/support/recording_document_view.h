#pragma once

#include <string>
#include <vector>

#include "view/windowless_document_view.h"

namespace kexa {

// A stand-in for the register view when a test looks at the document alone: it writes
// down each update, "3 (0, 5)" for a code with Hint::At and "7 (0, 2..4)" for one with a
// range, and answers the document's questions from its fields.
class RecordingDocumentView final : public WindowlessDocumentView {
 public:
  std::vector<std::string> updates;
  ListKind activeList = kRegisterList;
  int selectionFirst = -1;
  int selectionLast = -1;
  int rowCount = 0;

  void OnUpdate(UpdateCode code, const Hint* hint) override {
    std::string line = std::to_string(static_cast<int>(code));
    if (hint && (code == UpdateCode::RowsChanged || code == UpdateCode::RowsRemoved)) {
      line += " (" + std::to_string(ListNumber(hint->list)) + ", " + std::to_string(hint->first) +
              ".." + std::to_string(hint->last) + ")";
    } else if (hint) {
      line +=
          " (" + std::to_string(ListNumber(hint->list)) + ", " + std::to_string(hint->index) + ")";
    }
    updates.push_back(line);
  }
  int GetRowOffset(ListKind) override { return 0; }
  ListKind GetActiveList() override { return activeList; }
  int GetCurrentTransaction(ListKind) override { return selectionFirst; }
  int GetSelectionFirst(ListKind) override { return selectionFirst; }
  int GetSelectionLast(ListKind) override { return selectionLast; }
  // Offsets are indexes: the full view.
  int GetTransactionAt(ListKind, int offset) override { return offset; }
  int GetOffsetOf(ListKind, int index) override { return index; }
  int GetRowCount(ListKind) override { return rowCount; }
  Money GetClearedBalance() override { return Money(); }
};

}  // namespace kexa
