#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kexa {

// The files the program reads and writes. Writing replaces a file whole: a failed write
// leaves the old file as it was.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // The whole file, or none when it cannot be opened or read.
  virtual std::optional<std::string> ReadFile(const std::string& path) = 0;
  // Writes text as the new content of path; false when the file could not be written.
  virtual bool ReplaceFile(const std::string& path, std::string_view text) = 0;
};

}  // namespace kexa
