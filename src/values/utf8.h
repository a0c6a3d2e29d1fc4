#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kexa {

bool IsValidUtf8(std::string_view text);

// Characters in UTF-8 text (a byte that does not begin a character counts as one).
std::size_t Utf8Length(std::string_view text);

// Utf8Prefix of a text longer than `characters` bytes.
std::string_view Utf8PrefixOfLonger(std::string_view text, std::size_t characters);

// The first `characters` characters of UTF-8 text; a cut never splits a character.
inline std::string_view Utf8Prefix(std::string_view text, std::size_t characters) {
  return text.size() <= characters ? text : Utf8PrefixOfLonger(text, characters);
}

// The code point at text[i], moving i past it. A byte that does not begin a valid
// sequence is returned as U+DC00 plus the byte (a value no valid text holds) and skipped.
char32_t NextCodePoint(std::string_view text, std::size_t& i);

void AppendUtf8(std::string& out, char32_t code);

}  // namespace kexa
