#include "platform/posix/posix_file_system.h"

#include <sys/stat.h>

#include "platform/posix/safe_replace.h"

namespace kexa {

WriteResult PosixFileSystem::ReplaceFile(const std::string& path, std::string_view text) {
  return SafeReplace(path, text);
}

WriteResult PosixFileSystem::ReplaceFileInPieces(const std::string& path,
                                                 std::span<const std::string_view> pieces) {
  return SafeReplace(path, pieces);
}

std::optional<FileStamp> PosixFileSystem::Stamp(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return FileStamp{
      static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
      static_cast<std::uint64_t>(info.st_size),
      static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

std::unique_ptr<FileLock> PosixFileSystem::LockForWriting(const std::string& path) {
  return TakeWriterLock(path, holder_);
}

}  // namespace kexa
