#pragma once

#include <string>
#include <string_view>

namespace kexa {

// The UTF-8 text of a file's bytes: a UTF-8 byte-order mark is dropped, and bytes that
// are not valid UTF-8 are read as Windows-1252 (what Windows programs write) and converted,
// and control characters other than TAB, CR and LF become blanks.
std::string DecodeFileText(std::string bytes);

// DecodeFileText with the line ends brought to LF as NormalizeLineEnds brings them.
std::string DecodeFileLines(std::string bytes);

std::string Windows1252ToUtf8(std::string_view bytes);

}  // namespace kexa
