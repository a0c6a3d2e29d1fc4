#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kexa {

// One value of the settings file as its text reads: a single text, or a list when the
// text holds commas outside double quotes ("a, b").
struct SettingsText {
  std::u16string text;
  std::vector<std::u16string> list;
  bool isList = false;

  bool operator==(const SettingsText&) const = default;
};

// A section or key name as the file writes it: ASCII letters, digits, "_", "-" and "."
// as they are, "/" as "\" (but at the end, where "\=" would hide the "="), other
// characters as %XX or %UXXXX (hexadecimal).
std::string EscapedSettingsKey(std::u16string_view key);
// A name read from the file: its bytes as Latin-1 with the escapes above undone.
std::u16string UnescapedSettingsKey(std::string_view text);

// A value as the file writes it: UTF-8, control characters, "\" and double quotes
// escaped with a backslash, and the whole in double quotes when it holds ",", ";" or
// "=" or begins or ends with a space.
std::string EscapedSettingsText(const SettingsText& value);
// A value read from the file: blanks around it dropped, quotes and escapes undone.
SettingsText UnescapedSettingsText(std::string_view text);

}  // namespace kexa
