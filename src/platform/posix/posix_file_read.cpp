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

// std::string::resize_and_overwrite where the library has it: the characters op writes are
// not zeroed first. op(data, size) returns how many characters the text keeps.
template <typename Op>
void ResizeAndOverwrite(std::string& text, std::size_t size, Op op) {
#ifdef __cpp_lib_string_resize_and_overwrite
  text.resize_and_overwrite(size, op);
#else
  text.resize(size);
  text.resize(op(text.data(), size));
#endif
}

// Reads into bytes until it holds `room` bytes or the file ends; false when a read fails.
bool ReadInto(int fd, std::string& bytes, std::size_t room) {
  bool failed = false;
  const std::size_t held = bytes.size();
  ResizeAndOverwrite(bytes, room, [&](char* data, std::size_t size) {
    std::size_t filled = held;
    while (filled < size) {
      ssize_t count = ::read(fd, data + filled, size - filled);
      if (count < 0 && errno == EINTR) continue;
      failed = count < 0;
      if (count <= 0) break;
      filled += static_cast<std::size_t>(count);
    }
    return filled;
  });
  return !failed;
}

// Reads up to limit + 1 bytes, so that a file longer than its limit is seen to be.
FileBytes ReadOpened(int fd, std::size_t limit) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return {std::nullopt, ReadFailure::Unreadable};
  if (!IsRegularFile(info)) return {std::nullopt, ReadFailure::NotAFile};
  if (static_cast<std::size_t>(info.st_size) > limit) return {std::nullopt, ReadFailure::TooLarge};
  std::string bytes;
  for (std::size_t room = static_cast<std::size_t>(info.st_size) + 1;;
       room = std::min(limit + 1, room * 2)) {
    if (!ReadInto(fd, bytes, room)) return {std::nullopt, ReadFailure::Unreadable};
    if (bytes.size() < room) break;
    if (room > limit) return {std::nullopt, ReadFailure::TooLarge};
  }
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
