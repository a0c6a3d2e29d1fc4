#pragma once

#include <string>
#include <string_view>

namespace kexa {

// Text values are written with every "^", CR and LF replaced by a blank, so that no value
// can end a record or a line of the files the program writes.

// Appends the value, made safe.
void AppendRecordSafe(std::string& out, std::string_view value);

// Appends a line: the prefix as it is, the value made safe, CR LF.
void AppendRecordLine(std::string& out, std::string_view prefix, std::string_view value);

// Appends a line of two values joined by a separator: prefix, first, separator, second.
void AppendRecordLine(std::string& out, std::string_view prefix, std::string_view first,
                      char separator, std::string_view second);

}  // namespace kexa
