#pragma once

#include <memory>
#include <string>

#include "app/profile_store.h"

class QSettings;

namespace kexa {

// The settings of the user through QSettings, organisation "Norvane" and application
// "Kexa": on Linux the file Norvane/Kexa.conf in $XDG_CONFIG_HOME (~/.config), on
// Windows the registry key of the same names. A section is a QSettings group. Changes
// reach the disk at the latest when the store is destroyed.
class QtProfileStore final : public ProfileStore {
 public:
  QtProfileStore();
  // The same over another file in the same form.
  explicit QtProfileStore(const std::string& iniFile);
  ~QtProfileStore() override;

  std::optional<std::string> ReadString(std::string_view section,
                                        std::string_view key) const override;
  std::optional<int> ReadInteger(std::string_view section, std::string_view key) const override;
  void WriteString(std::string_view section, std::string_view key, std::string_view value) override;
  void WriteInteger(std::string_view section, std::string_view key, int value) override;
  void DeleteKey(std::string_view section, std::string_view key) override;
  void DeleteSection(std::string_view section) override;

 private:
  std::unique_ptr<QSettings> settings_;
};

}  // namespace kexa
