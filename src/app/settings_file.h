#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/settings_text.h"

namespace kexa {

// The settings file of the program in the INI form QSettings reads and writes: values by
// key ("Section/Name"; a name outside every section is in [General]), kept in the order of
// the file. Lines it cannot read are dropped; of a key given twice the last value counts.
class SettingsFile {
 public:
  SettingsFile() = default;
  explicit SettingsFile(std::string_view text);

  // The value of the key; null when the file holds none.
  const SettingsText* Find(std::u16string_view key) const;
  // A new key goes at the end of its section, a new section at the end of the file.
  void Set(std::u16string_view key, SettingsText value);
  // Removes the key and every key below it ("Key/...").
  void Remove(std::u16string_view key);

  // The whole file: each section once, its values in order, with LF line ends.
  std::string Text() const;

 private:
  struct Entry {
    std::u16string section;
    std::u16string name;
    SettingsText value;

    std::u16string Key() const;
  };

  std::size_t IndexOf(std::u16string_view key) const;  // npos when absent
  void Add(std::u16string section, std::u16string name, SettingsText value);

  std::vector<Entry> entries_;
};

// The key of a section's value: "Section/Name", with doubled and outer slashes dropped.
std::u16string SettingsKey(std::string_view section, std::string_view name);

}  // namespace kexa
