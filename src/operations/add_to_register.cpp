#include "operations/add_to_register.h"

#include "app/app_services.h"
#include "app/ui.h"
#include "model/ckx_doc.h"
#include "model/document_messages.h"

namespace kexa {

bool AddToRegister(CKXDoc& doc, const Transaction& t) {
  if (!doc.HasRoom(kRegisterList)) {
    doc.Context().ui.ShowMessage(kDocumentFull);
    return false;
  }
  doc.Update(UpdateCode::LeaveRestricted);
  const int index = doc.Insert(kRegisterList, t);
  doc.RecomputeBalances(kRegisterList);
  doc.Update(UpdateCode::Inserted, Hint::At(kRegisterList, index));
  doc.Update(UpdateCode::EndBatch);
  doc.Update(UpdateCode::BalancesChanged, Hint::At(kRegisterList, 0));
  doc.Context().services.PlaySoundFile("ching.wav", false);
  doc.SetModifiedFlag();
  return true;
}

}  // namespace kexa
