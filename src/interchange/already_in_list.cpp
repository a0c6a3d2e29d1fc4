#include "interchange/already_in_list.h"

#include <map>
#include <string>
#include <tuple>

#include "model/cents.h"

namespace kexa {

namespace {

using Key = std::tuple<DateValue, Cents, std::string>;

Key KeyOf(const Transaction& t) { return {t.date, ToCents(t.amount), t.payee}; }

}  // namespace

std::size_t DropAlreadyInList(std::vector<Transaction>& read,
                              const std::vector<Transaction>& list) {
  if (read.empty() || list.empty()) return 0;
  std::map<Key, std::size_t> unmatched;
  for (const Transaction& t : list) ++unmatched[KeyOf(t)];
  std::size_t kept = 0;
  for (Transaction& t : read) {
    auto found = unmatched.find(KeyOf(t));
    if (found != unmatched.end() && found->second > 0) {
      --found->second;
      continue;
    }
    if (&read[kept] != &t) read[kept] = std::move(t);
    ++kept;
  }
  const std::size_t dropped = read.size() - kept;
  read.resize(kept);
  return dropped;
}

}  // namespace kexa
