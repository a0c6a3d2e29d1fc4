#include "model/split_folding.h"

namespace kexa {

namespace {

bool IsLine(const Transaction& t) { return t.splitIndex > 0 && !t.HasSplits(); }

// Folds the group whose transaction is at index: removes its lines, which follow it
// with its date.
void FoldAt(TransactionList& list, int index, int& track) {
  int lines = static_cast<int>(list[index].Splits()->items.size()) - 1;
  list[index].SetSplitIndex(-1);
  const DateValue date = list[index].date;
  int k = index + 1;
  while (lines > 0 && k < static_cast<int>(list.size()) && list[k].date == date) {
    if (!IsLine(list[k])) {
      ++k;
      continue;
    }
    list.erase(list.begin() + k);
    --lines;
    if (k < track) {
      --track;
    } else if (k == track) {
      track = index;
    }
  }
}

}  // namespace

bool FoldAll(TransactionList& list, int& track) {
  bool folded = false;
  for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
    if (!list[i].HasSplits() || list[i].splitIndex == -1) continue;
    FoldAt(list, i, track);
    folded = true;
  }
  return folded;
}

}  // namespace kexa
