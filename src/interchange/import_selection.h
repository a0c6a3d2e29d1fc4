#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "contracts/list_kind.h"
#include "model/transaction.h"
#include "values/date_value.h"

namespace kexa {

// What an import takes of the transactions a QIF or CSV file gave.
struct ImportSelection {
  std::vector<Transaction> taken;  // in file order
  DateValue nextImport;            // the account's next import date after the import
  bool listFull = false;           // some transactions to take found no room
  std::size_t left = 0;            // transactions dated to be taken that were not
  bool cut = false;                // the file's last record was cut short
};

// Takes, in file order, the transactions dated from nextImport to the last valid date,
// each marked for the target list (1 the bank list, any other the register list) and
// with its texts cleaned (see CleanImportedTexts). The next import date moves to the day
// after the newest one taken, at most to the last valid date, and stays when none is
// taken. It never moves past a transaction left out, so the same file imported again
// takes exactly what this import left: when the file was cut short (cutDate: the date of
// its cut record, 0 when unknown) only what is dated before that record is taken, and
// when the room (the free places of the target list) does not hold them all only the
// earliest days that fit whole are.
ImportSelection SelectImports(std::vector<Transaction> read, DateValue nextImport, std::size_t room,
                              ListKind target, std::optional<DateValue> cutDate = std::nullopt);

}  // namespace kexa
