#pragma once

#include <string>

namespace kexa {

enum class PathKind { Missing, File, Folder, Other };

// What the disk holds at a path, and the making of folders.
class Folders {
 public:
  virtual ~Folders() = default;
  virtual PathKind KindOf(const std::string& path) = 0;
  // Makes one folder whose parent exists; false when it could not be made.
  virtual bool CreateFolder(const std::string& path) = 0;
};

}  // namespace kexa
