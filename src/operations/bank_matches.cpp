#include "operations/bank_matches.h"

#include "document/ckx_doc.h"
#include "operations/shown_flags.h"

namespace kexa {

int FindMatches(const CKXDoc& doc, int bankIndex, std::vector<int>& out) {
  out.clear();
  if (doc.Count(kRegisterList) == 0 || doc.Count(kBankList) == 0) return 0;
  const Transaction& bank = doc.At(bankIndex, kBankList);
  for (int i = 0; i < doc.Count(kRegisterList); ++i) {
    const Transaction& r = doc.At(i, kRegisterList);
    if (r.IsCleared()) continue;
    if (bank.SameAmountAndDate(r) || bank.NearMatch(r)) out.push_back(i);
  }
  return static_cast<int>(out.size());
}

void RestrictToMatches(CKXDoc& doc, const std::vector<int>& indexes) {
  for (int i = 0; i < doc.Count(kRegisterList); ++i) HideTransaction(doc, i);
  for (int index : indexes) ShowTransaction(doc, index);
  doc.RecomputeBalances(kRegisterList);
  doc.Update(UpdateCode::Rebuild, Hint::At(kRegisterList, indexes.empty() ? -1 : indexes[0]));
}

}  // namespace kexa
