#include "operations/add_to_register.h"

#include <limits>

#include "contracts/ui.h"
#include "document/ckx_doc.h"
#include "model/document_messages.h"
#include "speech/app_services.h"
#include "values/c_numbers.h"

namespace kexa {

bool RegisterHasRoom(CKXDoc& doc) {
  if (doc.HasRoom(kRegisterList)) return true;
  doc.Context().ui.ShowMessage(kDocumentFull);
  return false;
}

bool AddToRegister(CKXDoc& doc, const Transaction& t) {
  if (!RegisterHasRoom(doc)) return false;
  doc.Update(UpdateCode::LeaveRestricted);
  const int index = doc.InsertWhole(t);
  doc.RecomputeBalances(kRegisterList);
  doc.Update(UpdateCode::Inserted, Hint::At(kRegisterList, index));
  doc.Update(UpdateCode::EndBatch);
  doc.Update(UpdateCode::BalancesChanged, Hint::At(kRegisterList, 0));
  doc.Context().services.PlaySoundFile("ching.wav", false);
  doc.SetModifiedFlag();
  return true;
}

int NextItemNumber(const CKXDoc& doc) {
  for (int i = doc.Count(kRegisterList) - 1; i >= 0; --i) {
    const Transaction& t = doc.At(i, kRegisterList);
    const int n = LeadingInt(t.item);
    if (n == 0 || t.amount > Money()) continue;
    return n == std::numeric_limits<int>::max() ? n : n + 1;
  }
  return 101;
}

}  // namespace kexa
