#include "interchange/csv_reader.h"

#include <algorithm>

#include "interchange/csv_fields.h"
#include "interchange/csv_header.h"
#include "interchange/csv_row.h"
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

std::optional<CsvStatement> ReadCsvStatement(std::string_view text, const Calendar& calendar) {
  std::optional<CsvHeader> header = FindCsvHeader(text);
  if (!header) return std::nullopt;
  CsvStatement statement;
  std::vector<Transaction>& transactions = statement.transactions;
  transactions.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
  const std::string_view data = header->data;
  std::string line;
  std::vector<std::string_view> fields;
  ForEachField(data, '\n', [&](std::string_view dataLine) {
    line.assign(dataLine);
    SplitCsvLine(line, fields);
    CsvRow row = ReadCsvRow(fields, header->columns, calendar);
    const bool unended = !data.ends_with('\n') && dataLine.data() + dataLine.size() == data.end();
    if (unended && !TrimWhiteSpace(dataLine).empty() && AmountMayBeCut(fields, *header)) {
      statement.cutDate = row.hasDate ? row.transaction.date : DateValue();
    } else if (row.Complete()) {
      transactions.push_back(std::move(row.transaction));
    }
    return true;
  });
  return statement;
}

std::optional<std::vector<Transaction>> ReadCsvTransactions(std::string_view text,
                                                            const Calendar& calendar) {
  std::optional<CsvStatement> statement = ReadCsvStatement(text, calendar);
  if (!statement) return std::nullopt;
  return std::move(statement->transactions);
}

}  // namespace kexa
