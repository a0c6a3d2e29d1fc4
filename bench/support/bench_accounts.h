#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model/transaction.h"

namespace kexa {

class Calendar;

// A realistic account of count transactions, the same on every call: dated from 2000 on,
// a few a day, with varied pay names, items, memos and categories, every 16th split over
// two to four categories, every 25th recurring, the newest 5 percent in the bank list.
std::vector<Transaction> MakeBenchTransactions(std::size_t count);

// The account file text of MakeBenchTransactions(count).
std::string MakeBenchAccountText(std::size_t count, const Calendar& calendar);
// The account file text of these transactions, with the header of the others.
std::string MakeBenchAccountText(std::vector<Transaction> transactions, const Calendar& calendar);

}  // namespace kexa
