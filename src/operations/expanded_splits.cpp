#include "operations/expanded_splits.h"

#include "contracts/ui.h"
#include "document/ckx_doc.h"
#include "model/document_messages.h"
#include "model/split_folding.h"

namespace kexa {

bool ExpandAll(CKXDoc& doc, std::span<int> tracks) {
  if (!ExpandAll(doc.List(kRegisterList), tracks)) return false;
  doc.RecomputeBalances(kRegisterList);
  return true;
}

int GroupStart(const CKXDoc& doc, int index) {
  if (index < 0 || index >= doc.Count(kRegisterList)) return index;
  const int line = doc.At(index, kRegisterList).splitIndex;
  return line > 0 ? index - line : index;
}

void ExpandSplits(CKXDoc& doc, int current) {
  int track = current;
  if (!ExpandAll(doc, track)) {
    doc.Context().ui.ShowMessage(kTooManyToExpand);
    return;
  }
  doc.SetSplitsExpanded(true);
  doc.Update(UpdateCode::Rebuild, Hint::At(kRegisterList, track));
}

void FoldSplits(CKXDoc& doc, int current) {
  int track = GroupStart(doc, current);
  if (FoldAll(doc.List(kRegisterList), track)) doc.RecomputeBalances(kRegisterList);
  doc.SetSplitsExpanded(false);
  doc.Update(UpdateCode::Rebuild, Hint::At(kRegisterList, track));
}

}  // namespace kexa
