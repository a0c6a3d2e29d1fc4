#pragma once

#include <cstddef>
#include <string_view>

namespace kexa {

bool IsValidUtf8(std::string_view text);

// Characters in UTF-8 text (a byte that does not begin a character counts as one).
std::size_t Utf8Length(std::string_view text);

// The first `characters` characters of UTF-8 text; a cut never splits a character.
std::string_view Utf8Prefix(std::string_view text, std::size_t characters);

}  // namespace kexa
