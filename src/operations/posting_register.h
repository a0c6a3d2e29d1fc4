#pragma once

#include <vector>

#include "model/date_position.h"

namespace kexa {

// The register while recurring transactions are posted into it. Each new transaction is
// placed by the insertion rule among the list and those placed before it, but kept beside
// the list until Commit puts them all in at once, so that posting many occurrences into a
// long register moves it once. Positions count both, in the order the list will have.
class PostingRegister {
 public:
  PostingRegister(TransactionList& list, bool creditsBeforeDebits);

  int Count() const { return static_cast<int>(list_.size() + slots_.size()); }
  int PlacedCount() const { return static_cast<int>(slots_.size()); }
  Transaction& At(int position);
  // Places t; returns its position. Transactions at or after it move one on.
  int Insert(Transaction t);
  // The placed transactions go into the list at their positions.
  void Commit();

 private:
  // A placed transaction: `before` list transactions precede it, and the placed ones of
  // the slots before its own.
  struct Slot {
    int before = 0;
    int placed = 0;
  };
  // The number of slots whose position is below position.
  int SlotsBefore(int position) const;
  int PositionOfSlot(int slot) const { return slots_[slot].before + slot; }

  TransactionList& list_;
  bool creditsBeforeDebits_;
  std::vector<Transaction> placed_;
  std::vector<Slot> slots_;  // in position order
};

}  // namespace kexa
