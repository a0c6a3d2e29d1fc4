#include "interchange/csv_reader.h"

#include <algorithm>

#include "checks/split_fields.h"
#include "interchange/csv_fields.h"
#include "interchange/csv_header.h"
#include "interchange/csv_row.h"
#include "model/file_text.h"
#include "model/line_ends.h"
#include "model/utf8.h"

namespace kexa {

namespace {

// Drops the start of a UTF-8 character that the cut at the end of bytes split, so that a
// UTF-8 file cut short is still read as UTF-8.
void DropSplitCharacter(std::string& bytes) {
  std::size_t start = bytes.size();
  for (int back = 0; back < 3 && start > 0; ++back) {
    auto byte = static_cast<unsigned char>(bytes[start - 1]);
    if ((byte & 0xC0) != 0x80) {
      if (byte >= 0xC0 && !IsValidUtf8(std::string_view(bytes).substr(start - 1))) {
        bytes.resize(start - 1);
      }
      return;
    }
    --start;
  }
}

}  // namespace

std::string CsvFileText(std::string bytes) {
  if (bytes.size() > kCsvReadLimit) {
    bytes.resize(kCsvReadLimit);
    DropSplitCharacter(bytes);
  }
  std::string text = DecodeFileText(std::move(bytes));
  NormalizeLineEnds(text);
  return text;
}

std::optional<std::vector<Transaction>> ReadCsvTransactions(std::string_view text,
                                                            const Calendar& calendar) {
  std::optional<CsvHeader> header = FindCsvHeader(text);
  if (!header) return std::nullopt;
  std::vector<Transaction> transactions;
  transactions.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
  std::string line;
  std::vector<std::string_view> fields;
  ForEachField(header->data, '\n', [&](std::string_view data) {
    line.assign(data);
    SplitCsvLine(line, fields);
    CsvRow row = ReadCsvRow(fields, header->columns, calendar);
    if (row.Complete()) transactions.push_back(std::move(row.transaction));
    return true;
  });
  return transactions;
}

}  // namespace kexa
