#pragma once

#include <span>
#include <string>

#include "model/transaction.h"

namespace kexa {

class Calendar;

// The CSV text of transactions: the header Amount,Pay Name,Date,Item,Memo,Category,
// Subcategory,Status and one line per transaction, each ending in CR LF. Texts are quoted
// with every double quote inside doubled; splits give their transaction's total only.
std::string CsvText(std::span<const Transaction> transactions, const Calendar& calendar);

}  // namespace kexa
