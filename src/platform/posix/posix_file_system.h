#pragma once

#include "model/file_system.h"

namespace kexa {

// Files on the local disk. A file is replaced by writing a temporary file beside it,
// flushing it to disk and renaming it over the target, keeping the target's permissions.
class PosixFileSystem final : public FileSystem {
 public:
  FileBytes ReadFileBytes(const std::string& path, std::size_t limit) override;
  bool ReplaceFile(const std::string& path, std::string_view text) override;
};

}  // namespace kexa
