#include "platform/posix/posix_folders.h"

#include <sys/stat.h>

namespace kexa {

PathKind PosixFolders::KindOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return PathKind::Missing;
  if (S_ISREG(info.st_mode)) return PathKind::File;
  return S_ISDIR(info.st_mode) ? PathKind::Folder : PathKind::Other;
}

bool PosixFolders::CreateFolder(const std::string& path) {
  return ::mkdir(path.c_str(), 0700) == 0;
}

}  // namespace kexa
