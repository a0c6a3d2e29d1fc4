#pragma once

#include <string>
#include <string_view>

namespace kexa {

// Letter case of the ASCII letters only; other bytes are left as they are.
std::string AsciiLower(std::string_view text);

// Position of the first occurrence of word in text, ignoring ASCII letter case; npos when
// there is none.
std::size_t FindIgnoringCase(std::string_view text, std::string_view word);

}  // namespace kexa
