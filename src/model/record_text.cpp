#include "model/record_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace kexa {

namespace {

bool BreaksRecord(char c) { return c == '^' || c == '\r' || c == '\n'; }

constexpr std::uint64_t kEveryByte = 0x0101010101010101ULL;

// Whether one of the eight bytes of word is "^", CR or LF.
bool WordBreaksRecord(std::uint64_t word) {
  auto hasByte = [word](char c) {
    std::uint64_t x = word ^ (kEveryByte * static_cast<unsigned char>(c));
    return (x - kEveryByte) & ~x & (kEveryByte << 7);
  };
  return (hasByte('^') | hasByte('\r') | hasByte('\n')) != 0;
}

// Most values have no byte to replace; this looks a word at a time.
bool HasBreakingByte(std::string_view value) {
  std::size_t i = 0;
  for (std::uint64_t word = 0; i + sizeof word <= value.size(); i += sizeof word) {
    std::memcpy(&word, value.data() + i, sizeof word);
    if (WordBreaksRecord(word)) return true;
  }
  return std::any_of(value.begin() + static_cast<std::ptrdiff_t>(i), value.end(),
                     [](char c) { return BreaksRecord(c); });
}

}  // namespace

void AppendRecordSafe(std::string& out, std::string_view value) {
  if (!HasBreakingByte(value)) {
    out.append(value);
    return;
  }
  for (char c : value) out += BreaksRecord(c) ? ' ' : c;
}

void AppendRecordLine(std::string& out, std::string_view prefix, std::string_view value) {
  out.append(prefix);
  AppendRecordSafe(out, value);
  out.append("\r\n", 2);
}

void AppendRecordLine(std::string& out, std::string_view prefix, std::string_view first,
                      char separator, std::string_view second) {
  out.append(prefix);
  AppendRecordSafe(out, first);
  out += separator;
  AppendRecordSafe(out, second);
  out.append("\r\n", 2);
}

}  // namespace kexa
