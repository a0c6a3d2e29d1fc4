#pragma once

#include "model/ckx_doc.h"
#include "view/document_view.h"

namespace kexa {

// The view of a document shown in no window, as kexa-cli opens it: every transaction of
// both lists is a row, in list order, nothing is selected and no row is current.
class HeadlessDocumentView final : public DocumentView {
 public:
  explicit HeadlessDocumentView(const CKXDoc& doc) : doc_(doc) {}

  void OnUpdate(UpdateCode, const Hint*) override {}
  int GetRowOffset(int) override { return -1; }
  void SelectTransaction(int, int) override {}
  int GetActiveList() override { return kRegisterList; }
  int GetCurrentTransaction(int) override { return -1; }
  int GetSelectionFirst(int) override { return -1; }
  int GetSelectionLast(int) override { return -1; }
  void Busy(bool) override {}
  int GetTransactionAt(int list, int offset) override {
    return offset >= 0 && offset < doc_.Count(list) ? offset : -1;
  }
  int GetOffsetOf(int list, int index) override { return GetTransactionAt(list, index); }
  bool IsRestricted() override { return false; }
  void SelectOffset(int, int) override {}
  int GetRowCount(int list) override { return doc_.Count(list); }
  double GetClearedBalance() override { return doc_.ClearedAndTotal().cleared; }
  void EditNewAccount() override {}
  int GetColumn(int) override { return 0; }
  void SetColumn(int, int) override {}
  void AnnounceMatches() override {}
  void SayAccountName() override {}
  void SelectRange(int, int, int) override {}
  void RefreshCursor() override {}

 private:
  const CKXDoc& doc_;
};

}  // namespace kexa
