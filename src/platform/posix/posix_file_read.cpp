// Reading a file whole, bounded: only a regular file is opened, and no more than its
// limit is read, so a pipe, a device or a file that grows cannot hold the reader.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/posix/posix_file_system.h"

namespace kexa {

namespace {

bool IsRegularFile(const struct stat& info) { return S_ISREG(info.st_mode); }

// Reads up to limit + 1 bytes, so that a file longer than its limit is seen to be.
FileBytes ReadOpened(int fd, std::size_t limit) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return {std::nullopt, ReadFailure::Unreadable};
  if (!IsRegularFile(info)) return {std::nullopt, ReadFailure::NotAFile};
  if (static_cast<std::size_t>(info.st_size) > limit) return {std::nullopt, ReadFailure::TooLarge};
  std::string bytes(static_cast<std::size_t>(info.st_size) + 1, '\0');
  std::size_t filled = 0;
  for (;;) {
    if (filled == bytes.size()) {
      if (bytes.size() > limit) return {std::nullopt, ReadFailure::TooLarge};
      bytes.resize(std::min(limit + 1, bytes.size() * 2));
    }
    ssize_t count = ::read(fd, bytes.data() + filled, bytes.size() - filled);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return {std::nullopt, ReadFailure::Unreadable};
    if (count == 0) break;
    filled += static_cast<std::size_t>(count);
  }
  bytes.resize(filled);
  return {std::move(bytes), ReadFailure::None};
}

}  // namespace

FileBytes PosixFileSystem::ReadFileBytes(const std::string& path, std::size_t limit) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && !IsRegularFile(info)) {
    return {std::nullopt, ReadFailure::NotAFile};
  }
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return {std::nullopt, ReadFailure::Unreadable};
  FileBytes read = ReadOpened(fd, limit);
  ::close(fd);
  return read;
}

}  // namespace kexa
