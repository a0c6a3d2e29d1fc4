#include "operations/toggle_cleared.h"

#include "contracts/ui.h"
#include "document/ckx_doc.h"

namespace kexa {

void ToggleCleared(CKXDoc& doc, int index) {
  Transaction& t = doc.At(index, kRegisterList);
  if (t.splitIndex != -1) {
    doc.Context().ui.Beep();
    return;
  }
  const bool cleared = !t.IsCleared();
  t.SetCleared(cleared);
  doc.Update(UpdateCode::Changed, Hint::At(kRegisterList, index));
  doc.Update(cleared ? UpdateCode::Cleared : UpdateCode::Uncleared);
  doc.SetModifiedFlag();
}

}  // namespace kexa
