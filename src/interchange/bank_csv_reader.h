#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "interchange/bank_csv_layout.h"
#include "model/transaction.h"

namespace kexa {

// The transactions of a bank's CSV file read by a layout, in file order, and how many
// lines between the header and the last transaction were skipped for want of a valid
// date or amount (blank lines and the totals after the last transaction are not).
struct BankCsvRead {
  std::vector<Transaction> transactions;
  std::size_t skipped = 0;
};

// Each transaction: the date (else the value date), the amount (else the credit less the
// debit), its sign made that of a debit/credit type column's word when it has one and
// turned round for charges; the first pay name column gives the pay name and the memo
// columns (and any further pay name column) the memo, joined by blanks; the check number
// gives the item. Texts are cut at their field limits.
BankCsvRead ReadBankCsv(std::string_view text, const BankCsvLayout& layout);

// The date order that reads the whole date column of the layout (see FindDateOrder).
DateOrder FindLayoutDateOrder(std::string_view text, const BankCsvLayout& layout, DateOrder usual);

}  // namespace kexa
