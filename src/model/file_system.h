#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kexa {

// How a write ended: done, or the system's reason it was not ("Permission denied").
struct WriteResult {
  bool ok = false;
  std::string reason;

  static WriteResult Done() { return {true, {}}; }
  static WriteResult Refused(std::string reason) { return {false, std::move(reason)}; }
  explicit operator bool() const { return ok; }
};

// One version of a file on disk: any write or replacement of the file changes it.
struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t modified = 0;

  bool operator==(const FileStamp&) const = default;
};

// The advisory lock that keeps this program's other writers off one file, held while
// the object lives; it goes with the process that holds it.
class FileLock {
 public:
  virtual ~FileLock() = default;
};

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
  // Writes text as the new content of path, or says why it could not.
  virtual WriteResult ReplaceFile(const std::string& path, std::string_view text) = 0;
  // The same with the text in pieces that follow one another.
  virtual WriteResult ReplaceFileInPieces(const std::string& path,
                                          std::span<const std::string_view> pieces);
  // The file's present version; none when nothing is there.
  virtual std::optional<FileStamp> Stamp(const std::string& path) = 0;
  // The writer lock of path; none when another program holds it.
  virtual std::unique_ptr<FileLock> LockForWriting(const std::string& path) = 0;
};

}  // namespace kexa
