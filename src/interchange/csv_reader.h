#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/transaction.h"

namespace kexa {

class Calendar;

// The most of a CSV file that is read; the rest is left out.
inline constexpr std::size_t kCsvReadLimit = 8 * 1024 * 1024;

// The text of a CSV file's bytes: the first kCsvReadLimit bytes (without a character the
// cut would split), as UTF-8 (see DecodeFileText), with line ends brought to LF.
std::string CsvFileText(std::string bytes);

// The transactions of the data lines that have an amount, a pay name and a date, in file
// order. None when the text has no header line with the columns Amount, Pay Name and Date.
std::optional<std::vector<Transaction>> ReadCsvTransactions(std::string_view text,
                                                            const Calendar& calendar);

}  // namespace kexa
