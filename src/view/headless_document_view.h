#pragma once

#include "document/ckx_doc.h"
#include "view/windowless_document_view.h"

namespace kexa {

// The view of a document shown in no window, as kexa-cli opens it: every transaction of
// both lists is a row, in list order, nothing is selected and no row is current.
class HeadlessDocumentView final : public WindowlessDocumentView {
 public:
  explicit HeadlessDocumentView(const CKXDoc& doc) : doc_(doc) {}

  void OnUpdate(UpdateCode, const Hint*) override {}
  int GetRowOffset(ListKind) override { return -1; }
  ListKind GetActiveList() override { return kRegisterList; }
  int GetCurrentTransaction(ListKind) override { return -1; }
  int GetSelectionFirst(ListKind) override { return -1; }
  int GetSelectionLast(ListKind) override { return -1; }
  int GetTransactionAt(ListKind list, int offset) override {
    return offset >= 0 && offset < doc_.Count(list) ? offset : -1;
  }
  int GetOffsetOf(ListKind list, int index) override { return GetTransactionAt(list, index); }
  int GetRowCount(ListKind list) override { return doc_.Count(list); }
  Money GetClearedBalance() override { return doc_.ClearedAndTotal().cleared; }

 private:
  const CKXDoc& doc_;
};

}  // namespace kexa
