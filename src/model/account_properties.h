#pragma once

#include <string>

#include "values/date_value.h"
#include "values/money.h"

namespace kexa {

// 1 January 1980: imports take everything dated on or after it.
inline constexpr DateValue kDefaultNextImport{315532800};

// What the account properties dialog shows and hands back.
struct AccountProperties {
  Money startBal;
  Money minBal;
  std::string accNum;    // at most 31 characters
  std::string inst;      // at most 63 characters
  std::string comments;  // at most 255 characters
  DateValue nextImport = kDefaultNextImport;

  friend bool operator==(const AccountProperties&, const AccountProperties&) = default;
};

}  // namespace kexa
