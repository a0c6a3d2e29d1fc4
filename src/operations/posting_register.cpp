#include "operations/posting_register.h"

#include <utility>

namespace kexa {

PostingRegister::PostingRegister(TransactionList& list, bool creditsBeforeDebits)
    : list_(list), creditsBeforeDebits_(creditsBeforeDebits) {}

int PostingRegister::SlotsBefore(int position) const {
  int lo = 0;
  int hi = static_cast<int>(slots_.size());
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    if (PositionOfSlot(mid) < position) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return lo;
}

Transaction& PostingRegister::At(int position) {
  const int slot = SlotsBefore(position);
  if (slot < PlacedCount() && PositionOfSlot(slot) == position) {
    return placed_[static_cast<std::size_t>(slots_[slot].placed)];
  }
  return list_[static_cast<std::size_t>(position - slot)];
}

int PostingRegister::Insert(Transaction t) {
  const int position = InsertionIndexIn(
      Count(), t.date, t.amount, creditsBeforeDebits_, [this](int i) { return At(i).date; },
      [this](int i) { return At(i).amount; });
  const int slot = SlotsBefore(position);
  slots_.insert(slots_.begin() + slot, Slot{position - slot, PlacedCount()});
  placed_.push_back(std::move(t));
  return position;
}

void PostingRegister::Commit() {
  if (slots_.empty()) return;
  TransactionList merged;
  merged.reserve(static_cast<std::size_t>(Count()));
  std::size_t next = 0;
  for (const Slot& slot : slots_) {
    while (next < static_cast<std::size_t>(slot.before)) merged.push_back(std::move(list_[next++]));
    merged.push_back(std::move(placed_[static_cast<std::size_t>(slot.placed)]));
  }
  while (next < list_.size()) merged.push_back(std::move(list_[next++]));
  list_ = std::move(merged);
  slots_.clear();
  placed_.clear();
}

}  // namespace kexa
