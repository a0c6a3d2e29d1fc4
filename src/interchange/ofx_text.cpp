#include "interchange/ofx_text.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "model/file_text.h"
#include "values/utf8.h"

namespace kexa {

namespace {

constexpr bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsControl(char32_t code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }

bool IsPlain(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7F || c == '&') return false;
  }
  return true;
}

struct Entity {
  char32_t code = 0;
  std::size_t length = 0;  // from the "&" to the ";"
};

std::optional<char32_t> NumericEntity(std::string_view digits) {
  const bool hex = !digits.empty() && (digits[0] == 'x' || digits[0] == 'X');
  if (hex) digits.remove_prefix(1);
  std::uint32_t code = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
    return std::nullopt;
  }
  if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
  return static_cast<char32_t>(code);
}

// The entity at the "&" that begins the text, if it is one.
std::optional<Entity> EntityAt(std::string_view text) {
  const std::size_t end = text.find(';');
  if (end == std::string_view::npos || end > 10) return std::nullopt;
  const std::string_view name = text.substr(1, end - 1);
  constexpr std::pair<std::string_view, char32_t> kNamed[] = {
      {"amp", U'&'}, {"lt", U'<'}, {"gt", U'>'}, {"quot", U'"'}, {"apos", U'\''}};
  for (const auto& [word, code] : kNamed) {
    if (name == word) return Entity{code, end + 1};
  }
  if (!name.starts_with('#')) return std::nullopt;
  std::optional<char32_t> code = NumericEntity(name.substr(1));
  if (!code) return std::nullopt;
  return Entity{*code, end + 1};
}

void AppendCharacter(std::string& out, char32_t code) {
  AppendUtf8(out, IsControl(code) ? U' ' : code);
}

std::string Decoded(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '&') {
      if (std::optional<Entity> entity = EntityAt(text.substr(i))) {
        AppendCharacter(out, entity->code);
        i += entity->length;
        continue;
      }
    }
    const std::size_t start = i;
    const char32_t code = NextCodePoint(text, i);
    if (code >= 0xDC80 && code <= 0xDCFF) {
      // Not UTF-8: a Windows-1252 byte.
      const std::string character = Windows1252ToUtf8(text.substr(start, 1));
      std::size_t k = 0;
      AppendCharacter(out, NextCodePoint(character, k));
    } else {
      AppendCharacter(out, code);
    }
  }
  return out;
}

}  // namespace

std::string OfxText(std::string_view value) {
  value = Trimmed(value);
  if (IsPlain(value)) return std::string(value);
  const std::string decoded = Decoded(value);
  return std::string(Trimmed(decoded));
}

}  // namespace kexa
