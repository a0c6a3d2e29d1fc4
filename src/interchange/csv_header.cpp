#include "interchange/csv_header.h"

#include <algorithm>
#include <string>

#include "interchange/csv_fields.h"
#include "values/case_fold.h"
#include "values/split_fields.h"
#include "values/utf8.h"

namespace kexa {

namespace {

constexpr std::size_t kHeaderSearchLimit = 2048;
constexpr int kCsvColumnCount = 8;  // Amount to Status

std::optional<ColumnId> ColumnNamed(std::string_view name) {
  for (int id = 0; id < kCsvColumnCount; ++id) {
    if (EqualIgnoringCase(name, kColumnNames[id])) return static_cast<ColumnId>(id);
  }
  return std::nullopt;
}

std::optional<std::string_view> HeaderLine(std::string_view text) {
  std::vector<std::string_view> lines = SplitFields(Utf8Prefix(text, kHeaderSearchLimit), '\n');
  if (lines.empty()) return std::nullopt;
  lines.pop_back();
  for (std::string_view line : lines) {
    if (HasCommaOutsideQuotes(line)) return line;
  }
  return std::nullopt;
}

bool HasColumn(const CsvHeader& header, ColumnId column) {
  return std::find(header.columns.begin(), header.columns.end(), column) != header.columns.end();
}

}  // namespace

std::optional<CsvHeader> FindCsvHeader(std::string_view text) {
  std::optional<std::string_view> line = HeaderLine(text);
  if (!line) return std::nullopt;
  CsvHeader header;
  std::string names(*line);
  std::vector<std::string_view> fields;
  SplitCsvLine(names, fields);
  for (std::string_view name : fields) header.columns.push_back(ColumnNamed(name));
  if (!HasColumn(header, ColumnId::Amount) || !HasColumn(header, ColumnId::PayName) ||
      !HasColumn(header, ColumnId::Date)) {
    return std::nullopt;
  }
  std::size_t lineEnd = static_cast<std::size_t>(line->data() - text.data()) + line->size();
  header.data = text.substr(lineEnd + 1);
  return header;
}

}  // namespace kexa
