#include "model/split_folding.h"

namespace kexa {

namespace {

void TakeSplitLine(Transaction& t, const SplitItem& line, std::int16_t index) {
  t.amount = line.amount;
  t.category = line.category;
  t.subcategory = line.subcategory;
  t.memo = line.memo;
  t.SetSplitIndex(index);
}

// Expands the split transaction at index into its lines.
void ExpandAt(TransactionList& list, int index) {
  const std::vector<SplitItem> lines = list[index].Splits()->items;
  TakeSplitLine(list[index], lines[0], 0);
  for (std::size_t j = 1; j < lines.size(); ++j) {
    Transaction line = list[index];
    line.RemoveSplits(false);
    TakeSplitLine(line, lines[j], static_cast<std::int16_t>(j));
    list.insert(list.begin() + index + static_cast<int>(j), std::move(line));
  }
}

bool IsLine(const Transaction& t) { return t.splitIndex > 0 && !t.HasSplits(); }

// What a shown line holds goes back into its split, so that an edit made on it while
// expanded stays when the group is folded.
void KeepLineValues(SplitList& splits, const Transaction& line) {
  if (line.splitIndex < 0 || static_cast<std::size_t>(line.splitIndex) >= splits.items.size()) {
    return;
  }
  SplitItem& split = splits.items[static_cast<std::size_t>(line.splitIndex)];
  split.amount = line.amount;
  split.category = line.category;
  split.subcategory = line.subcategory;
  split.memo = line.memo;
}

// Folds the group whose transaction is at index: removes its lines, which follow it
// with its date.
void FoldAt(TransactionList& list, int index, std::span<int> tracks) {
  SplitList splits = *list[index].Splits();
  int lines = static_cast<int>(splits.items.size()) - 1;
  KeepLineValues(splits, list[index]);
  const DateValue date = list[index].date;
  int k = index + 1;
  while (lines > 0 && k < static_cast<int>(list.size()) && list[k].date == date) {
    if (!IsLine(list[k])) {
      ++k;
      continue;
    }
    KeepLineValues(splits, list[k]);
    list.erase(list.begin() + k);
    --lines;
    for (int& track : tracks) {
      if (k < track) {
        --track;
      } else if (k == track) {
        track = index;
      }
    }
  }
  // A list of one split is kept as it is: SetSplits would take it away.
  if (splits.items.size() >= 2) list[index].SetSplits(splits);
  list[index].SetSplitIndex(-1);
}

}  // namespace

bool ExpandAll(TransactionList& list, std::span<int> tracks) {
  for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
    const Transaction& t = list[i];
    if (!t.HasSplits() || t.splitIndex != -1 || t.Splits()->items.empty()) continue;
    const int added = static_cast<int>(t.Splits()->items.size()) - 1;
    if (kListCapacity - static_cast<int>(list.size()) < added) {
      FoldAll(list, tracks);
      return false;
    }
    ExpandAt(list, i);
    for (int& track : tracks) {
      if (i < track) track += added;
    }
  }
  return true;
}

bool FoldAll(TransactionList& list, std::span<int> tracks) {
  bool folded = false;
  for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
    if (!list[i].HasSplits() || list[i].splitIndex == -1) continue;
    FoldAt(list, i, tracks);
    folded = true;
  }
  return folded;
}

}  // namespace kexa
