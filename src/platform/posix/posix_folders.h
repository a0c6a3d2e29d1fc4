#pragma once

#include "contracts/folders.h"

namespace kexa {

// Folders on the local disk; new ones are made readable by their owner only.
class PosixFolders final : public Folders {
 public:
  PathKind KindOf(const std::string& path) override;
  bool CreateFolder(const std::string& path) override;
};

}  // namespace kexa
