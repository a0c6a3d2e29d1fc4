#include "operations/expanded_splits.h"

#include "app/ui.h"
#include "model/ckx_doc.h"
#include "model/split_folding.h"

namespace kexa {

namespace {

constexpr int kNoTrack = -1;

void TakeSplitLine(Transaction& t, const SplitItem& line, std::int16_t index) {
  t.amount = line.amount;
  t.category = line.category;
  t.subcategory = line.subcategory;
  t.memo = line.memo;
  t.SetSplitIndex(index);
}

// Expands the split transaction at index into its lines; returns how many were added.
int ExpandAt(TransactionList& list, int index) {
  const std::vector<SplitItem> lines = list[index].Splits()->items;
  TakeSplitLine(list[index], lines[0], 0);
  for (std::size_t j = 1; j < lines.size(); ++j) {
    Transaction line = list[index];
    line.RemoveSplits(false);
    TakeSplitLine(line, lines[j], static_cast<std::int16_t>(j));
    list.insert(list.begin() + index + static_cast<int>(j), std::move(line));
  }
  return static_cast<int>(lines.size()) - 1;
}

}  // namespace

bool ExpandAll(CKXDoc& doc, int& track) {
  TransactionList& list = doc.List(kRegisterList);
  for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
    const Transaction& t = list[i];
    if (!t.HasSplits() || t.splitIndex != -1 || t.Splits()->items.empty()) continue;
    const int added = static_cast<int>(t.Splits()->items.size()) - 1;
    if (kListCapacity - static_cast<int>(list.size()) < added) {
      int none = kNoTrack;
      FoldAll(list, none);
      return false;
    }
    ExpandAt(list, i);
    if (i < track) track += added;
  }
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
    doc.Context().ui.ShowMessage("This document contains too many transactions to expand splits.");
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
