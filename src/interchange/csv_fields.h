#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kexa {

// Comma-separated fields of one line (or fields split by another separator). A double quote toggles
// an in-quotes state; a comma outside quotes ends a field; a line that ends inside quotes loses its
// last field, and a comma at the end of the line starts no empty field.

bool HasCommaOutsideQuotes(std::string_view line);

// Replaces fields by the fields of line, each with its blanks at both ends removed. A
// quoted field loses its opening and closing quotes and has each doubled quote inside
// turned back into one, in place in line, which the fields point into; an unquoted field
// loses the quotes at its end.
void SplitCsvLine(std::string& line, std::vector<std::string_view>& fields, char separator = ',');

}  // namespace kexa
