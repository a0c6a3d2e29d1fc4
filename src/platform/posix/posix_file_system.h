#pragma once

#include "model/file_system.h"
#include "platform/posix/writer_lock.h"

namespace kexa {

// Files on the local disk, saved by SafeReplace, locked for writing by TakeWriterLock on
// behalf of the holder.
class PosixFileSystem final : public FileSystem {
 public:
  explicit PosixFileSystem(LockHolder holder = LockHolder::Program) : holder_(holder) {}

  FileBytes ReadFileBytes(const std::string& path, std::size_t limit) override;
  WriteResult ReplaceFile(const std::string& path, std::string_view text) override;
  WriteResult ReplaceFileInPieces(const std::string& path,
                                  std::span<const std::string_view> pieces) override;
  std::optional<FileStamp> Stamp(const std::string& path) override;
  std::unique_ptr<FileLock> LockForWriting(const std::string& path) override;

 private:
  LockHolder holder_;
};

}  // namespace kexa
