#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kexa {

// The most of a file that a reader takes in, far beyond a full account; a larger file is
// refused rather than read into memory.
inline constexpr std::size_t kFileReadLimit = 256 * 1024 * 1024;

// Why a file's bytes were not read.
enum class ReadFailure { None, Unreadable, NotAFile, TooLarge };

struct FileBytes {
  std::optional<std::string> bytes;  // none on failure
  ReadFailure failure = ReadFailure::None;
};

// The files the program reads and writes. Writing replaces a file whole: a failed write
// leaves the old file as it was.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // The bytes of the regular file at path when it holds at most limit bytes. A folder,
  // device or pipe is refused at once, without waiting on it.
  virtual FileBytes ReadFileBytes(const std::string& path, std::size_t limit) = 0;
  // The whole file of at most kFileReadLimit bytes, or none when it cannot be read.
  std::optional<std::string> ReadFile(const std::string& path) {
    return ReadFileBytes(path, kFileReadLimit).bytes;
  }
  // Writes text as the new content of path; false when the file could not be written.
  virtual bool ReplaceFile(const std::string& path, std::string_view text) = 0;
};

}  // namespace kexa
