#include "interchange/already_in_list.h"

#include <map>
#include <string>
#include <tuple>

#include "values/money.h"

namespace kexa {

namespace {

using Key = std::tuple<DateValue, Money, std::string>;

Key KeyOf(const Transaction& t) { return {t.date, t.amount, t.payee}; }

}  // namespace

std::vector<bool> AlreadyInListFlags(const std::vector<Transaction>& read,
                                     const std::vector<Transaction>& list) {
  std::vector<bool> flags(read.size(), false);
  if (read.empty() || list.empty()) return flags;
  std::map<Key, std::size_t> unmatched;
  for (const Transaction& t : list) ++unmatched[KeyOf(t)];
  for (std::size_t i = 0; i < read.size(); ++i) {
    auto found = unmatched.find(KeyOf(read[i]));
    if (found == unmatched.end() || found->second == 0) continue;
    --found->second;
    flags[i] = true;
  }
  return flags;
}

std::size_t DropAlreadyInList(std::vector<Transaction>& read,
                              const std::vector<Transaction>& list) {
  const std::vector<bool> flags = AlreadyInListFlags(read, list);
  std::size_t kept = 0;
  for (std::size_t i = 0; i < read.size(); ++i) {
    if (flags[i]) continue;
    if (kept != i) read[kept] = std::move(read[i]);
    ++kept;
  }
  const std::size_t dropped = read.size() - kept;
  read.resize(kept);
  return dropped;
}

}  // namespace kexa
