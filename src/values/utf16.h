#pragma once

#include <string>
#include <string_view>

namespace kexa {

// UTF-8 text as UTF-16; a byte that does not begin a valid sequence becomes U+FFFD.
std::u16string Utf16FromUtf8(std::string_view text);

// UTF-16 text as UTF-8; a surrogate without its partner becomes "?".
std::string Utf8FromUtf16(std::u16string_view text);

}  // namespace kexa
