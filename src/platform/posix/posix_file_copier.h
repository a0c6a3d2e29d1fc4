#pragma once

#include "contracts/file_copier.h"

namespace kexa {

class PosixFileCopier final : public FileCopier {
 public:
  std::vector<std::string> FilesMatching(const std::string& folder,
                                         std::string_view extension) override;
  CopyResult CopyFile(const std::string& source, const std::string& target, bool replace) override;
  bool RemoveFile(const std::string& path) override;
};

}  // namespace kexa
