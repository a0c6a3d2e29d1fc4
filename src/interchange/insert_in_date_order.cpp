#include "interchange/insert_in_date_order.h"

#include <algorithm>
#include <iterator>
#include <numeric>

namespace kexa {

namespace {

// The positions of the added transactions by date, file order kept within a date.
std::vector<std::size_t> DateOrder(const std::vector<Transaction>& added) {
  std::vector<std::size_t> order(added.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&added](std::size_t a, std::size_t b) {
    return added[a].date < added[b].date;
  });
  return order;
}

}  // namespace

// Where a transaction goes within its own date depends on that date's transactions
// alone, so each date's transactions are put in order on a list of their own.
void InsertInDateOrder(TransactionList& list, std::vector<Transaction> added,
                       bool creditsBeforeDebits) {
  const std::vector<std::size_t> order = DateOrder(added);
  TransactionList merged;
  merged.reserve(list.size() + added.size());
  auto next = list.begin();
  TransactionList sameDay;
  for (auto day = order.begin(); day != order.end();) {
    const DateValue date = added[*day].date;
    auto earlier =
        std::find_if(next, list.end(), [date](const Transaction& t) { return t.date >= date; });
    std::move(next, earlier, std::back_inserter(merged));
    next =
        std::find_if(earlier, list.end(), [date](const Transaction& t) { return t.date != date; });
    sameDay.assign(std::make_move_iterator(earlier), std::make_move_iterator(next));
    for (; day != order.end() && added[*day].date == date; ++day) {
      Transaction& t = added[*day];
      sameDay.insert(sameDay.begin() + InsertionIndex(sameDay, t, creditsBeforeDebits),
                     std::move(t));
    }
    std::move(sameDay.begin(), sameDay.end(), std::back_inserter(merged));
  }
  std::move(next, list.end(), std::back_inserter(merged));
  list = std::move(merged);
}

}  // namespace kexa
