#pragma once

#include <cstddef>
#include <vector>

#include "checks/date_value.h"
#include "model/transaction.h"

namespace kexa {

// What an import takes of the transactions a QIF or CSV file gave.
struct ImportSelection {
  std::vector<Transaction> taken;  // in file order
  DateValue nextImport = 0;        // the account's next import date after the import
  bool listFull = false;           // a transaction to take found no room
};

// Takes, in file order, the transactions dated from nextImport to the last valid date
// until room (the free places of the target list) runs out, each marked for the target
// list (1 the bank list, any other the register list) and with its texts made safe. The
// next import date moves to the day after the newest one taken, at most to the last
// valid date, and stays when none is taken.
ImportSelection SelectImports(std::vector<Transaction> read, DateValue nextImport, std::size_t room,
                              int target);

}  // namespace kexa
