#pragma once

#include "contracts/document_view.h"

namespace kexa {

// A document view shown in no window: telling it to select, move, edit or speak does
// nothing, nothing is restricted and the current column is the first. The views built
// on it answer what it shows.
class WindowlessDocumentView : public DocumentView {
 public:
  void SelectTransaction(int, int) override {}
  void Busy(bool) override {}
  bool IsRestricted() override { return false; }
  void SelectOffset(int, int) override {}
  void EditNewAccount() override {}
  int GetColumn(int) override { return 0; }
  void SetColumn(int, int) override {}
  void AnnounceMatches() override {}
  void SayAccountName() override {}
  void SelectRange(int, int, int) override {}
  void RefreshCursor() override {}
};

}  // namespace kexa
