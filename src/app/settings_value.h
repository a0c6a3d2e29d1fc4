#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/settings_text.h"

namespace kexa {

// A value of the settings file read as a string: none for "@Invalid()"; the text within
// "@String(...)" or "@ByteArray(...)"; a leading "@@" read as "@"; the empty text for a
// list and for the other typed forms ("@Rect(...)", "@Variant(...)" and the like).
std::optional<std::string> SettingsString(const SettingsText& value);
// A value read as a whole number: decimal digits with an optional sign and blanks around
// them, taken modulo 2^32 as long as they fit in 64 bits; none otherwise.
std::optional<int> SettingsInteger(const SettingsText& value);

// The value the file stores for a string ("@" doubled at its start, a text holding a NUL
// character within "@String(...)") and for an integer.
SettingsText StoredSettingsString(std::string_view text);
SettingsText StoredSettingsInteger(int number);

}  // namespace kexa
