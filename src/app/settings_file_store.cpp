#include "app/settings_file_store.h"

#include "app/settings_value.h"

namespace kexa {

namespace {

// The file's text; an empty text when there is no file, none when it cannot be read.
std::optional<std::string> FileText(FileSystem& files, const std::string& path) {
  FileBytes read = files.ReadFileBytes(path, kFileReadLimit);
  if (read.bytes) return std::move(read.bytes);
  if (files.Stamp(path)) return std::nullopt;
  return std::string();
}

}  // namespace

SettingsFileStore::SettingsFileStore(FileSystem& files, std::string path, LockTaker lock)
    : files_(files),
      path_(std::move(path)),
      lock_(std::move(lock)),
      file_(FileText(files_, path_).value_or(std::string())) {}

SettingsFileStore::~SettingsFileStore() { Save(); }

std::optional<std::string> SettingsFileStore::ReadString(std::string_view section,
                                                         std::string_view key) const {
  const SettingsText* value = file_.Find(SettingsKey(section, key));
  if (!value) return std::nullopt;
  return SettingsString(*value);
}

std::optional<int> SettingsFileStore::ReadInteger(std::string_view section,
                                                  std::string_view key) const {
  const SettingsText* value = file_.Find(SettingsKey(section, key));
  if (!value) return std::nullopt;
  return SettingsInteger(*value);
}

void SettingsFileStore::WriteString(std::string_view section, std::string_view key,
                                    std::string_view value) {
  Record(SettingsKey(section, key), StoredSettingsString(value));
}

void SettingsFileStore::WriteInteger(std::string_view section, std::string_view key, int value) {
  Record(SettingsKey(section, key), StoredSettingsInteger(value));
}

void SettingsFileStore::DeleteKey(std::string_view section, std::string_view key) {
  Record(SettingsKey(section, key), std::nullopt);
}

void SettingsFileStore::DeleteSection(std::string_view section) {
  Record(SettingsKey(section, ""), std::nullopt);
}

void SettingsFileStore::Record(std::u16string key, std::optional<SettingsText> value) {
  changes_.push_back({std::move(key), std::move(value)});
  Apply(changes_.back(), file_);
}

void SettingsFileStore::Apply(const Change& change, SettingsFile& file) {
  if (change.value) {
    file.Set(change.key, *change.value);
  } else {
    file.Remove(change.key);
  }
}

bool SettingsFileStore::Save() {
  if (changes_.empty()) return true;
  std::unique_ptr<FileLock> lock = lock_();
  if (!lock) return false;
  std::optional<std::string> text = FileText(files_, path_);
  if (!text) return false;
  SettingsFile fresh(*text);
  for (const Change& change : changes_) Apply(change, fresh);
  if (!files_.ReplaceFile(path_, fresh.Text())) return false;
  file_ = std::move(fresh);
  changes_.clear();
  return true;
}

}  // namespace kexa
