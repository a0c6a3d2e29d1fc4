#pragma once

#include "contracts/document_view.h"

namespace kexa {

// A document view shown in no window: telling it to select, move, edit or speak does
// nothing, nothing is restricted and the current column is the first. The views built
// on it answer what it shows.
class WindowlessDocumentView : public DocumentView {
 public:
  void SelectTransaction(ListKind, int) override {}
  void Busy(bool) override {}
  bool IsRestricted() override { return false; }
  void SelectOffset(ListKind, int) override {}
  void EditNewAccount() override {}
  int GetColumn(ListKind) override { return 0; }
  void SetColumn(ListKind, int) override {}
  void AnnounceMatches() override {}
  void SayAccountName() override {}
  void SelectRange(ListKind, int, int) override {}
  void RefreshCursor() override {}
};

}  // namespace kexa
