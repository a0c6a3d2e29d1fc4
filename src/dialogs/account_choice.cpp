#include "dialogs/account_choice.h"

#include <algorithm>
#include <numeric>

#include "values/case_fold.h"

namespace kexa {

std::vector<std::size_t> ListedAccountOrder(const std::vector<std::string>& accounts) {
  std::vector<std::size_t> order(accounts.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return CompareIgnoringCase(accounts[a], accounts[b]) < 0;
  });
  return order;
}

}  // namespace kexa
