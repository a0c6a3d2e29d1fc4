#include "operations/shown_flags.h"

#include "document/ckx_doc.h"

namespace kexa {

void HideTransaction(CKXDoc& doc, int index) {
  doc.At(index, kRegisterList).shown = 0;
  doc.SetRestricted(true);
}

void ShowTransaction(CKXDoc& doc, int index) { doc.At(index, kRegisterList).shown = 1; }

void ShowAll(CKXDoc& doc) {
  for (Transaction& t : doc.List(kRegisterList)) t.shown = 1;
  doc.SetRestricted(false);
}

void RebuildRestricted(CKXDoc& doc) {
  doc.RecomputeBalances(kRegisterList);
  doc.Update(UpdateCode::Rebuild, Hint::At(kRegisterList, -1));
}

}  // namespace kexa
