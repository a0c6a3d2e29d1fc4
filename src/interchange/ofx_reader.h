#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "values/date_value.h"

namespace kexa {

// One transaction of an OFX statement as the file gives it (texts in UTF-8).
struct OfxRecord {
  DateValue date;     // the date posted
  double amount = 0;  // as signed in the file
  std::string name;   // NAME, or the name of the PAYEE aggregate
  std::string memo;
  std::string checkNumber;
  std::string fitId;  // the bank's id of the transaction; may be empty
};

// One statement of an OFX, QFX or OFC file: a bank account's or a credit card's.
struct OfxStatement {
  std::string accountId;  // as the file names the account
  bool creditCard = false;
  std::vector<OfxRecord> records;  // in file order
};

// What a file gave: its statements in file order, and how many of its transactions had
// no valid date or amount and were left out.
struct OfxStatements {
  std::vector<OfxStatement> statements;
  std::size_t skipped = 0;
};

// Reads the bytes of an OFX, QFX or OFC file; none when they are not one.
class OfxReader {
 public:
  virtual ~OfxReader() = default;
  virtual std::optional<OfxStatements> Read(std::string_view bytes) = 0;
};

}  // namespace kexa
