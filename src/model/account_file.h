#pragma once

#include "model/account_header.h"
#include "model/qif_file.h"

namespace kexa {

// An account file (".kxf"): the header block with the account's properties, then every
// transaction of both lists as a QIF record led by Z lines for the list it belongs to
// and its recurrence. Dates are always written in the form %m/%d/%y.
class AccountFile : public QifFile {
 public:
  explicit AccountFile(const Calendar& calendar);

  AccountHeader header;

  void WriteHeader(RecordWriter& text) const override;
  // Reads the header block; refuses a file without one and a version this program
  // cannot read, leaving the header as it was.
  bool ReadHeader(std::string_view& text, std::string& message) override;
  // The file's dates are already in the fixed form: the value itself.
  std::optional<std::string_view> NormalizeDate(std::string_view value, char separator,
                                                std::string& work) const override;
  // The Z lines, then the QIF record with every item; full and dateFormat are not used.
  void WriteRecord(RecordWriter& text, const Transaction& transaction, bool full,
                   std::optional<std::string_view> dateFormat) const override;
  // The QIF record in the fixed date form with its Z lines.
  bool ReadRecord(std::string_view recordText, Transaction& transaction,
                  std::optional<std::string_view> dateFormat) const override;
};

}  // namespace kexa
