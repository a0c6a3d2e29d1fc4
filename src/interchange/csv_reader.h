#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/transaction.h"
#include "values/date_value.h"

namespace kexa {

class Calendar;

// The most of a CSV file that is read; a larger file is refused.
inline constexpr std::size_t kCsvReadLimit = 8 * 1024 * 1024;

// The text of a CSV file's bytes, as UTF-8 (see DecodeFileText), with line ends brought
// to LF.
std::string CsvFileText(std::string bytes);

// What a CSV file gives an import.
struct CsvStatement {
  std::vector<Transaction> transactions;
  // Set when the last line has no line end and its amount may have been cut (it is the
  // line's last field, or missing): that line's date, 0 when it has none. The line is
  // not among the transactions.
  std::optional<DateValue> cutDate;
};

// The transactions of the data lines that have an amount, a pay name and a date, in file
// order. None when the text has no header line with the columns Amount, Pay Name and Date.
std::optional<CsvStatement> ReadCsvStatement(std::string_view text, const Calendar& calendar);

// The transactions of ReadCsvStatement.
std::optional<std::vector<Transaction>> ReadCsvTransactions(std::string_view text,
                                                            const Calendar& calendar);

}  // namespace kexa
