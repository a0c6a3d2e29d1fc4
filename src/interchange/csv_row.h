#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "model/column_id.h"
#include "model/transaction.h"

namespace kexa {

class Calendar;

// One data line of a CSV file read into a transaction, with which of the three fields an
// import needs it had.
struct CsvRow {
  Transaction transaction;
  bool hasAmount = false;
  bool hasPayee = false;
  bool hasDate = false;

  bool Complete() const { return hasAmount && hasPayee && hasDate; }
};

// The row of a line's fields, each read by the column of the header field at its place;
// fields beyond the header and empty fields are left out.
CsvRow ReadCsvRow(std::span<const std::string_view> fields,
                  std::span<const std::optional<ColumnId>> columns, const Calendar& calendar);

// An amount as banks write it: "$12.50", "-$12.50", "1,234.50". False when the text holds
// no digit, so a "Total" or "n/a" cell gives no amount.
bool ReadCsvAmount(std::string_view text, Money& amount);

}  // namespace kexa
