#include "operations/split_transaction.h"

#include "contracts/ui.h"
#include "document/ckx_doc.h"
#include "model/document_messages.h"
#include "model/split_folding.h"
#include "operations/expanded_splits.h"
#include "speech/app_services.h"

namespace kexa {

namespace {

// A copy of the transaction's split list, or a new one made from the transaction.
SplitList SplitsOf(const Transaction& t) {
  if (t.HasSplits()) return *t.Splits();
  return SplitList{t.category, t.subcategory, t.memo, t.amount, {}};
}

}  // namespace

void SplitTransaction(CKXDoc& doc, int index) {
  if (index < 0 || index >= doc.Count(kRegisterList)) return;
  const int line = doc.At(index, kRegisterList).splitIndex;
  int group = line > 0 ? index - line : index;
  Ui& ui = doc.Context().ui;
  const std::optional<SplitDialogResult> result =
      ui.ShowSplitDialog(SplitDialogRequest{SplitsOf(doc.At(group, kRegisterList)), line});
  if (!result || !result->modified) return;
  const bool expanded = doc.SplitsExpanded();
  if (expanded) FoldAll(doc.List(kRegisterList), group);
  if (!doc.At(group, kRegisterList).SetSplits(result->splits)) ui.ShowMessage("Out of memory.");
  if (expanded) {
    if (!ExpandAll(doc, group)) {
      ui.ShowMessage(kTooManyToExpand);
      doc.SetSplitsExpanded(false);
    }
    doc.Update(UpdateCode::Rebuild, Hint::At(kRegisterList, group));
  } else {
    doc.TransactionChanged(group, false, false);
  }
  doc.Context().services.PlaySoundFile("ching.wav", false);
  doc.SetModifiedFlag();
}

}  // namespace kexa
