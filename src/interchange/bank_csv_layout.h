#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interchange/bank_date.h"

namespace kexa {

// What a column of a bank's CSV file is taken as.
enum class BankColumnRole {
  Ignored,
  Date,
  ValueDate,
  PayName,
  Memo,
  Amount,
  Debit,
  Credit,
  CheckNumber,
  DebitCreditType,
  Balance,
};

// "date", "value date", "pay name", "memo", "amount", "debit", "credit", "check number",
// "type", "balance", "ignored".
std::string_view RoleText(BankColumnRole role);
// The role of its word in RoleText, with "-" or "_" for the blank ("value-date"); none
// for another word.
std::optional<BankColumnRole> RoleFromWord(std::string_view word);
// The role of a header field's name in English, French, German or Spanish; Ignored for
// a name none of them gives.
BankColumnRole RoleOfColumnName(std::string_view name);

// How a bank's CSV file is read: the separator, the header line and the role of each of
// its columns, the date order, and whether the amounts are charges (a card statement's,
// taken with the opposite sign).
struct BankCsvLayout {
  char separator = ',';
  std::size_t headerLine = 0;  // counted from 0
  std::vector<std::string> names;
  std::vector<BankColumnRole> roles;
  DateOrder dateOrder = DateOrder::MonthDayYear;
  bool charges = false;

  // A date column and an amount, debit or credit column.
  bool Readable() const;
};

// The layout found in the text (UTF-8, lines ended by LF): of the first lines, the one
// whose fields, split by a comma, a semicolon or a tab, name the most roles; the date
// order is left as `usual`. When no line names a date and an amount, `names` holds the
// fields of the line with the most fields and the layout is not Readable.
BankCsvLayout FindBankCsvLayout(std::string_view text, DateOrder usual);

}  // namespace kexa
