#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "model/column_id.h"

namespace kexa {

// The header line of a CSV file: the column of each of its fields (none for a field that
// names no column the importer reads) and the text that follows it.
struct CsvHeader {
  std::vector<std::optional<ColumnId>> columns;
  std::string_view data;
};

// The first line of the first 2,048 characters that holds a comma outside quotes; the
// last line there is never taken, since it may be cut. None when there is no such line
// or it lacks one of the columns Amount, Pay Name and Date. Lines end in LF.
std::optional<CsvHeader> FindCsvHeader(std::string_view text);

}  // namespace kexa
