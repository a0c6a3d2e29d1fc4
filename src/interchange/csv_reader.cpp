#include "interchange/csv_reader.h"

#include <algorithm>

#include "interchange/csv_fields.h"
#include "interchange/csv_header.h"
#include "interchange/csv_row.h"
#include "model/fields_in_parts.h"
#include "model/file_text.h"
#include "values/split_fields.h"
#include "values/white_space.h"

namespace kexa {

namespace {

// Whether the amount of a line that has no line end may have been cut: it is the line's
// last field, or the line stops before it.
bool AmountMayBeCut(const std::vector<std::string_view>& fields, const CsvHeader& header) {
  const std::size_t used = std::min(fields.size(), header.columns.size());
  for (std::size_t i = 0; i < header.columns.size(); ++i) {
    if (header.columns[i] == ColumnId::Amount) return i + 1 >= used;
  }
  return true;
}

}  // namespace

std::string CsvFileText(std::string bytes) { return DecodeFileLines(std::move(bytes)); }

// What reading a part of the data lines found.
struct CsvPart {
  std::optional<std::size_t> stop;  // never set: every line is read
  std::optional<DateValue> cutDate;
};

// The data lines are read in parts, each on a thread of its own.
std::optional<CsvStatement> ReadCsvStatement(std::string_view text, const Calendar& calendar) {
  std::optional<CsvHeader> header = FindCsvHeader(text);
  if (!header) return std::nullopt;
  const std::string_view data = header->data;
  auto readPart = [&](std::string_view part, Transaction* slots, char* keep) {
    CsvPart found;
    std::string line;
    std::vector<std::string_view> fields;
    std::size_t slot = 0;
    ForEachField(part, '\n', [&](std::string_view dataLine) {
      line.assign(dataLine);
      SplitCsvLine(line, fields);
      CsvRow row = ReadCsvRow(fields, header->columns, calendar);
      const bool unended = !data.ends_with('\n') && dataLine.data() + dataLine.size() == data.end();
      if (unended && !TrimWhiteSpace(dataLine).empty() && AmountMayBeCut(fields, *header)) {
        found.cutDate = row.hasDate ? row.transaction.date : DateValue();
      } else if (row.Complete()) {
        slots[slot] = std::move(row.transaction);
        keep[slot] = 1;
      }
      ++slot;
      return true;
    });
    return found;
  };
  auto read = ReadFieldsInParts<Transaction, CsvPart>(data, '\n', readPart);
  CsvStatement statement;
  statement.transactions = std::move(read.items);
  for (const CsvPart& part : read.parts) {
    if (part.cutDate) statement.cutDate = part.cutDate;
  }
  return statement;
}

std::optional<std::vector<Transaction>> ReadCsvTransactions(std::string_view text,
                                                            const Calendar& calendar) {
  std::optional<CsvStatement> statement = ReadCsvStatement(text, calendar);
  if (!statement) return std::nullopt;
  return std::move(statement->transactions);
}

}  // namespace kexa
