#pragma once

#include <string>
#include <string_view>

namespace kexa {

// Brings a QIF date into the short date form with the given separator: "/" and "-" (when
// the separator does not occur) and apostrophes become the separator, blanks go, and a
// run of eight digits gets separators by the year position of the short date format
// (1 year first, 4 in the middle, 7 last). False unless the result has three fields.
bool NormalizeQifDate(std::string_view value, char separator, int yearPosition, std::string& out);

}  // namespace kexa
