#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kexa {

// A byte as it may stand in a stored text value: "^", CR and LF, which would end a
// record or a line of the program's files, and the control characters but TAB (ESC, BEL,
// DEL and the like), which a terminal or a braille display would act on, become a blank.
inline constexpr std::array<char, 256> kRecordSafeBytes = [] {
  std::array<char, 256> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    bytes[i] = (i < 0x20 && i != '\t') || i == 0x7F ? ' ' : static_cast<char>(i);
  }
  bytes['^'] = ' ';
  return bytes;
}();

inline char RecordSafeByte(char c) { return kRecordSafeBytes[static_cast<unsigned char>(c)]; }

// Appends the value, made safe.
void AppendRecordSafe(std::string& out, std::string_view value);

}  // namespace kexa
