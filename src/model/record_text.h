#pragma once

#include <string>
#include <string_view>

namespace kexa {

// Appends a text value with every "^", CR and LF replaced by a blank, so that no value
// can end a record or a line of the files the program writes.
void AppendRecordSafe(std::string& out, std::string_view value);

}  // namespace kexa
