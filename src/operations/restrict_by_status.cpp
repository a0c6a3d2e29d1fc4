#include "operations/restrict_by_status.h"

#include <algorithm>
#include <functional>

#include "document/ckx_doc.h"
#include "operations/shown_flags.h"

namespace kexa {

namespace {

using Keep = std::function<bool(const Transaction&)>;

bool AnyShown(const CKXDoc& doc, const Keep& keep) {
  const TransactionList& list = doc.List(kRegisterList);
  return std::any_of(list.begin(), list.end(),
                     [&keep](const Transaction& t) { return t.shown == 1 && keep(t); });
}

// Hides every shown transaction that keep refuses; true when one was hidden.
bool HideShownUnless(CKXDoc& doc, const Keep& keep) {
  bool hid = false;
  for (int i = 0; i < doc.Count(kRegisterList); ++i) {
    const Transaction& t = doc.At(i, kRegisterList);
    if (t.shown != 1 || keep(t)) continue;
    HideTransaction(doc, i);
    hid = true;
  }
  return hid;
}

bool IsSplit(const Transaction& t) { return t.HasSplits(); }
bool IsSplitOrLine(const Transaction& t) { return t.HasSplits() || t.splitIndex != -1; }

}  // namespace

bool RestrictToRecurring(CKXDoc& doc) {
  const Keep recurring = [](const Transaction& t) { return t.recurType != 0; };
  if (!AnyShown(doc, recurring)) return false;
  HideShownUnless(doc, recurring);
  RebuildRestricted(doc);
  return true;
}

bool RestrictToCleared(CKXDoc& doc, bool cleared) {
  const Keep same = [cleared](const Transaction& t) { return t.IsCleared() == cleared; };
  if (doc.Count(kRegisterList) == 0 || !AnyShown(doc, same)) return false;
  if (HideShownUnless(doc, same)) RebuildRestricted(doc);
  return true;
}

bool RestrictToSplit(CKXDoc& doc) {
  if (!AnyShown(doc, IsSplit)) return false;
  if (HideShownUnless(doc, IsSplitOrLine)) RebuildRestricted(doc);
  return true;
}

}  // namespace kexa
