#include "model/date_position.h"

namespace kexa {

int FindDatePosition(const TransactionList& list, DateValue date, bool afterGroup, bool& found) {
  return FindDatePositionIn(static_cast<int>(list.size()), date, afterGroup, found,
                            [&list](int i) { return list[i].date; });
}

int InsertionIndex(const TransactionList& list, const Transaction& t, bool creditsBeforeDebits) {
  return InsertionIndexIn(
      static_cast<int>(list.size()), t.date, t.amount, creditsBeforeDebits,
      [&list](int i) { return list[i].date; }, [&list](int i) { return list[i].amount; });
}

}  // namespace kexa
