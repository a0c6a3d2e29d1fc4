// Reads arbitrary bytes as the settings file, writes it again, and stores a value under a
// key made of the first line: the text written reads back the same, and so does the value.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/settings_file.h"
#include "app/settings_value.h"
#include "values/utf16.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  kexa::SettingsFile file(text);
  const std::string written = file.Text();
  if (kexa::SettingsFile(written).Text() != written) __builtin_trap();

  const std::string_view firstLine = text.substr(0, text.find('\n'));
  const std::u16string key = kexa::SettingsKey(firstLine, "Key");
  file.Set(key, kexa::StoredSettingsString(text));
  const kexa::SettingsFile again(file.Text());
  const kexa::SettingsText* value = again.Find(key);
  if (!value || kexa::SettingsString(*value) != kexa::Utf8FromUtf16(kexa::Utf16FromUtf8(text))) {
    __builtin_trap();
  }
  file.Remove(key);
  if (kexa::SettingsFile(file.Text()).Find(key) != nullptr) __builtin_trap();
  return 0;
}
