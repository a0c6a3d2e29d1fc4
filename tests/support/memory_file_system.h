#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "model/file_system.h"

namespace kexa {

// Files held in memory. Paths in unreadable cannot be read and paths in unwritable
// cannot be written; a failed write leaves the file as it was.
class MemoryFileSystem final : public FileSystem {
 public:
  std::map<std::string, std::string> files;
  std::set<std::string> unreadable;
  std::set<std::string> unwritable;

  std::optional<std::string> ReadFile(const std::string& path) override {
    auto found = files.find(path);
    if (found == files.end() || unreadable.count(path) != 0) return std::nullopt;
    return found->second;
  }

  bool ReplaceFile(const std::string& path, std::string_view text) override {
    if (unwritable.count(path) != 0) return false;
    files[path] = std::string(text);
    return true;
  }
};

}  // namespace kexa
