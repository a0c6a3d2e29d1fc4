#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/file_result.h"
#include "model/file_system.h"
#include "model/record_writer.h"
#include "model/transaction.h"

namespace kexa {

class Calendar;

// A QIF file: a type line such as "!Type:Bank", then one record per transaction, each a
// line per field and a "^" line. Other file formats built on QIF records derive from it
// and replace the five steps that write and read the header and the records.
class QifFile {
 public:
  explicit QifFile(const Calendar& calendar);
  virtual ~QifFile();

  std::vector<Transaction> transactions;
  std::string typeLine;  // as found in the file; empty until a header is read
  // Records the last read left out: those without a valid date or amount, and a last
  // record cut short (one without its "^" line, which may have lost lines or digits).
  int unreadRecords = 0;
  // Set when the last record was cut short: its date, or 0 when none could be read.
  std::optional<DateValue> cutRecordDate;

  // Reading fills the object; a failure gives its message (it may have none) and leaves
  // the object as it was.
  FileResult Load(const std::string& path, FileSystem& files);
  FileResult LoadText(std::string_view bytes);
  // Writes the header and every transaction; a failure leaves the old file as it was.
  FileResult Save(const std::string& path, FileSystem& files) const;
  std::string SaveText() const;

  virtual void WriteHeader(RecordWriter& text) const;
  // Reads the header at the start of text and removes it from text.
  virtual bool ReadHeader(std::string_view& text, std::string& message);
  // The value of a D line in the form of the date format with this separator, written in
  // work when it has to change; none when it cannot be brought to that form.
  virtual std::optional<std::string_view> NormalizeDate(std::string_view value, char separator,
                                                        std::string& work) const;
  // The record of a transaction; full writes every item, not only check numbers. No
  // dateFormat means the short date format.
  virtual void WriteRecord(RecordWriter& text, const Transaction& transaction, bool full,
                           std::optional<std::string_view> dateFormat) const;
  // Fills the transaction from one record; false when it has no valid date or amount.
  virtual bool ReadRecord(std::string_view recordText, Transaction& transaction,
                          std::optional<std::string_view> dateFormat) const;

  // The records after the header, up to a section of another type, become transactions.
  void ParseRecords(std::string_view text);

 protected:
  // What a derived reader does with a line whose letter QIF does not use.
  using OtherLine = void (*)(Transaction& transaction, std::string_view line);

  // ReadRecord in dateFormat, handing each line whose letter QIF does not use to
  // otherLine, when there is one. On false the transaction is to be dropped.
  bool ReadRecordLines(std::string_view recordText, Transaction& transaction,
                       std::string_view dateFormat, OtherLine otherLine) const;

 private:
  // The header and every transaction.
  void WriteText(RecordWriter& text) const;
  FileResult LoadBytes(std::string bytes);
  // Reads the header; where the records after it begin.
  std::optional<std::size_t> ReadHeaderOf(std::string_view text, std::string& message);
  // A line of a record as the decoded text has it: without a CR its line end dropped.
  std::string_view LineAsRead(std::string_view line) const;
  // A D line's value into date; work holds the normalised text.
  bool ReadDate(std::string_view value, std::string_view format, std::string& work,
                DateValue& date) const;
  std::optional<DateValue> ParsedDate(std::string_view value, std::string_view format,
                                      std::string& work) const;
  bool StartsOtherSection(std::string_view field) const;

  // What reading one part of the records found.
  struct PartRead;
  // Reads the fields of part into the slots from first on, each slot's keep set.
  PartRead ReadPart(std::string_view part, std::string_view text, Transaction* first,
                    char* keep) const;

  const Calendar& calendar_;
  // Set while a text whose CRs are part of CR LF line ends is read.
  bool dropsLineEndCrs_ = false;
};

}  // namespace kexa
