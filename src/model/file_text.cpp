#include "model/file_text.h"

#include <array>
#include <cstdint>

#include "values/utf8.h"

namespace kexa {

namespace {

// Code points of bytes 0x80 to 0x9F; the five bytes Windows-1252 leaves undefined keep
// their C1 control code.
constexpr std::array<std::uint16_t, 32> kHighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool IsC1Control(std::string_view text, std::size_t i) {
  return text[i] == '\xC2' && i + 1 < text.size() &&
         static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
         static_cast<unsigned char>(text[i + 1]) <= 0x9F;
}

constexpr bool IsBlankedControl(char c) {
  auto byte = static_cast<unsigned char>(c);
  return (byte < 0x20 && c != '\t' && c != '\n' && c != '\r') || byte == 0x7F;
}

// The bytes that are blanked or may begin a C1 control, looked up in one step.
constexpr std::array<bool, 256> kMaybeBlanked = [] {
  std::array<bool, 256> table{};
  for (int byte = 0; byte < 256; ++byte) {
    table[byte] = IsBlankedControl(static_cast<char>(byte)) || byte == 0xC2;
  }
  return table;
}();

bool IsBlanked(std::string_view text, std::size_t i) {
  return IsC1Control(text, i) || IsBlankedControl(text[i]);
}

// Where the first character to blank begins, or the size when there is none.
std::size_t FirstBlanked(std::string_view text) {
  std::size_t i = 0;
  for (const std::size_t size = text.size(); i < size; ++i) {
    if (kMaybeBlanked[static_cast<unsigned char>(text[i])] && IsBlanked(text, i)) break;
  }
  return i;
}

// Control characters other than TAB and the line ends become blanks, C1 controls
// (U+0080 to U+009F) included: stored in a value, a terminal or a braille display would
// act on them. Text before the first of them stays where it is.
std::string BlankControlCharacters(std::string text) {
  std::size_t out = FirstBlanked(text);
  for (std::size_t i = out; i < text.size(); ++i) {
    if (IsC1Control(text, i)) {
      text[out++] = ' ';
      ++i;
    } else {
      text[out++] = IsBlankedControl(text[i]) ? ' ' : text[i];
    }
  }
  text.resize(out);
  return text;
}

}  // namespace

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (char c : bytes) {
    auto byte = static_cast<unsigned char>(c);
    char32_t code = byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80] : byte;
    AppendUtf8(out, code);
  }
  return out;
}

std::string DecodeFileText(std::string bytes) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (std::string_view(bytes).substr(0, 3) == kByteOrderMark) bytes.erase(0, 3);
  if (IsValidUtf8(bytes)) return BlankControlCharacters(std::move(bytes));
  return BlankControlCharacters(Windows1252ToUtf8(bytes));
}

}  // namespace kexa
