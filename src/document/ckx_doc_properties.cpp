// The account properties command.
#include "contracts/ui.h"
#include "document/ckx_doc.h"

namespace kexa {

namespace {

template <typename Value>
bool Store(Value& member, const Value& value) {
  if (member == value) return false;
  member = value;
  return true;
}

}  // namespace

void CKXDoc::EditProperties() {
  if (!view_) return;
  AccountProperties edited = properties_;
  if (!context_.ui.EditAccountProperties(edited)) return;
  bool stored = false;
  if (Store(properties_.startBal, edited.startBal)) {
    RecomputeBalances(kRegisterList);
    stored = true;
  }
  stored |= Store(properties_.accNum, edited.accNum);
  stored |= Store(properties_.inst, edited.inst);
  stored |= Store(properties_.comments, edited.comments);
  stored |= Store(properties_.minBal, edited.minBal);
  stored |= Store(properties_.nextImport, edited.nextImport);
  if (!stored) return;
  Update(UpdateCode::BalancesChanged, Hint::At(kRegisterList, 0));
  SetModifiedFlag();
}

}  // namespace kexa
