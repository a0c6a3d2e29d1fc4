#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/list_kind.h"
#include "interchange/bank_csv_layout.h"

namespace kexa {

class Calendar;
class CKXDoc;

// The import preview of a bank's CSV file: the layout found, which the person may change
// (each column's role, the date order, the charges), and what it would take.
struct BankImportReview {
  BankCsvLayout layout;
  // The preview's lines for a layout (see BankImportPreview).
  std::function<std::vector<std::string>(const BankCsvLayout&)> preview;
};

// What a layout would take, a line each, what matters most first: "3 transactions will
// be taken." (or "3 transactions will be taken; 1 already in the list will be skipped."
// when the target list holds some of them already), "2 lines without a date or an amount are
// skipped." when some are, "The first is 11/04/2009, Coffee Shop, -12.50." as it will be stored
// (its memo and check number after it when it has them), "Dates are read day month year.", "Amounts
// are charges." when they are, and "Column 1, Date, is taken as date." for each column.
std::vector<std::string> BankImportPreview(std::string_view text, const BankCsvLayout& layout,
                                           const CKXDoc& doc, ListKind target);

// "No column of this file can be a date or an amount. Its columns are: A, B."
std::string NoDateOrAmountMessage(const std::vector<std::string>& names);

}  // namespace kexa
