#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/profile_store.h"
#include "app/settings_file.h"
#include "model/file_system.h"

namespace kexa {

// The settings kept in the program's settings file (see SettingsFile), read when the store
// is made. What is written is kept in memory and saved by Save (or when the store goes):
// under the file's lock the file is read afresh, only the keys written or deleted here are
// changed in it, and it is replaced whole, so the values that others wrote meanwhile and
// keys this store does not know stay as they are.
class SettingsFileStore final : public ProfileStore {
 public:
  // The lock that keeps the file's other writers off while it is saved; null when it
  // cannot be had.
  using LockTaker = std::function<std::unique_ptr<FileLock>()>;

  SettingsFileStore(FileSystem& files, std::string path, LockTaker lock);
  ~SettingsFileStore() override;

  std::optional<std::string> ReadString(std::string_view section,
                                        std::string_view key) const override;
  std::optional<int> ReadInteger(std::string_view section, std::string_view key) const override;
  void WriteString(std::string_view section, std::string_view key, std::string_view value) override;
  void WriteInteger(std::string_view section, std::string_view key, int value) override;
  void DeleteKey(std::string_view section, std::string_view key) override;
  void DeleteSection(std::string_view section) override;

  // Saves the changes made since the last save. False when the file could not be locked,
  // read or written; the changes are then kept for the next try.
  bool Save();

 private:
  struct Change {
    std::u16string key;
    std::optional<SettingsText> value;  // none: the key and the keys below it are removed
  };

  static void Apply(const Change& change, SettingsFile& file);
  void Record(std::u16string key, std::optional<SettingsText> value);

  FileSystem& files_;
  std::string path_;
  LockTaker lock_;
  SettingsFile file_;
  std::vector<Change> changes_;
};

}  // namespace kexa
